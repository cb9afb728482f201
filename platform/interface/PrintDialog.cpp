/*
 * Runs a window as a dialog that blocks its caller: Go() shows it and sleeps until an answer is
 * stored in the shared Answer. Buttons, escape and a close request all lead to _Answer(), where
 * the first answer wins.
 */
#include <interface/PrintDialog.h>

#include <app/Message.h>
#include <interface/Button.h>
#include <interface/InterfaceDefs.h>

PrintDialog::PrintDialog(BRect frame, const char* title)
	: BWindow(frame, title, B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE)
{
}

status_t PrintDialog::Go()
{
	// This copy keeps the Answer alive should the window be gone before the status is read.
	std::shared_ptr<Answer> answer = fAnswer;
	Show();
	std::unique_lock<std::mutex> guard(answer->lock);
	// The predicate also covers an answer given before the wait starts.
	answer->given.wait(guard, [&] { return answer->done; });
	return answer->status;
}

void PrintDialog::AddButtons(BView* parent, const char* acceptLabel)
{
	BRect bounds = parent->Bounds();
	auto* cancel = new BButton(BRect(bounds.right - 190, bounds.bottom - 34, bounds.right - 110,
								   bounds.bottom - 10),
		"cancel", "Cancel", new BMessage(kCancel));
	auto* accept = new BButton(BRect(bounds.right - 100, bounds.bottom - 34, bounds.right - 10,
								   bounds.bottom - 10),
		"default", acceptLabel, new BMessage(kAccept));
	parent->AddChild(cancel);
	parent->AddChild(accept);
	SetDefaultButton(accept);
}

void PrintDialog::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case kAccept:
			// A refused Accept() leaves the dialog open and Go() waiting.
			if (Accept())
				_Answer(B_OK);
			else
				beep();
			break;
		case kCancel:
			_Answer(B_CANCELED);
			break;
		default:
			BWindow::MessageReceived(message);
	}
}

void PrintDialog::DispatchMessage(BMessage* message, BHandler* handler)
{
	int8 byte;
	bool escape = message->what == B_KEY_DOWN && message->FindInt8("byte", &byte) == B_OK
		&& byte == B_ESCAPE;
	if (escape || message->what == B_QUIT_REQUESTED) {
		_Answer(B_CANCELED);
		return;
	}
	BWindow::DispatchMessage(message, handler);
}

void PrintDialog::Quit()
{
	std::shared_ptr<Answer> answer = fAnswer;
	{
		std::lock_guard<std::mutex> guard(answer->lock);
		// Quitting without an answer still releases Go(), which returns the status already held.
		answer->done = true;
	}
	answer->given.notify_all();
	BWindow::Quit();
}

void PrintDialog::_Answer(status_t status)
{
	{
		// This guard must end before Quit(), which locks the same non-recursive mutex.
		std::lock_guard<std::mutex> guard(fAnswer->lock);
		if (fAnswer->done)
			return;
		fAnswer->done = true;
		fAnswer->status = status;
	}
	Hide();
	fAnswer->given.notify_all();
	Quit();
}
