// A real window with a button, for the desktop smoke test: a click on the
// button turns the window green and prints "pressed"; Escape quits. Its
// pop-up of 24 numbers reaches far below the window; a choice prints
// "picked N".

#include <app/Application.h>
#include <app/Message.h>
#include <interface/Button.h>
#include <interface/MenuField.h>
#include <interface/MenuItem.h>
#include <interface/PopUpMenu.h>
#include <interface/StringView.h>
#include <interface/Window.h>

#include <cstdio>
#include <string>

namespace {

constexpr uint32 kPressed = 'prsd';
constexpr uint32 kPicked = 'pick';

class SmokeView : public BView {
public:
	SmokeView(BRect frame)
		: BView(frame, "background", B_FOLLOW_ALL, B_WILL_DRAW)
	{
		SetViewColor(216, 216, 216);
	}

	void KeyDown(const char* bytes, int32 numBytes) override
	{
		if (numBytes == 1 && bytes[0] == B_ESCAPE) {
			std::printf("escape\n");
			std::fflush(stdout);
			be_app->PostMessage(B_QUIT_REQUESTED);
			return;
		}
		BView::KeyDown(bytes, numBytes);
	}
};

class SmokeWindow : public BWindow {
public:
	SmokeWindow()
		: BWindow(BRect(100, 100, 399, 299), "Smoke", B_TITLED_WINDOW, B_NOT_RESIZABLE)
	{
		fBackground = new SmokeView(Bounds());
		AddChild(fBackground);
		fBackground->AddChild(new BButton(BRect(20, 20, 119, 49), "press", "Press Me",
			new BMessage(kPressed)));
		fLabel = new BStringView(BRect(20, 70, 280, 90), "label", "Waiting for a click");
		fBackground->AddChild(fLabel);
		BPopUpMenu* numbers = new BPopUpMenu("numbers");
		for (int i = 1; i <= 24; i++)
			numbers->AddItem(new BMenuItem(std::to_string(i).c_str(), new BMessage(kPicked)));
		numbers->ItemAt(0)->SetMarked(true);
		fBackground->AddChild(new BMenuField(BRect(20, 110, 280, 130), "numbers", "Number",
			numbers));
		fBackground->MakeFocus(true);
	}

	void MessageReceived(BMessage* message) override
	{
		if (message->what == kPicked) {
			int32 index = -1;
			message->FindInt32("index", &index);
			std::printf("picked %d\n", int(index + 1));
			std::fflush(stdout);
			return;
		}
		if (message->what != kPressed) {
			BWindow::MessageReceived(message);
			return;
		}
		fBackground->SetViewColor(0, 160, 0);
		fLabel->SetText("Pressed!");
		fBackground->Invalidate();
		fBackground->MakeFocus(true);
		std::printf("pressed\n");
		std::fflush(stdout);
	}

	bool QuitRequested() override
	{
		be_app->PostMessage(B_QUIT_REQUESTED);
		return true;
	}

private:
	BView* fBackground;
	BStringView* fLabel;
};

class SmokeApp : public BApplication {
public:
	SmokeApp()
		: BApplication("application/x-vnd.platform-desktop-smoke")
	{
	}

	void ReadyToRun() override
	{
		(new SmokeWindow())->Show();
	}
};

}	// namespace

int main()
{
	SmokeApp app;
	app.Run();
	return 0;
}
