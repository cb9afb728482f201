// A real window for the desktop smoke test. It prints what reaches it, one
// line each: "pressed" when its button is clicked (and it turns green),
// "picked N" when a number of its pop-up (24 numbers, reaching far below the
// window) is chosen, "active 1"/"active 0" as it gains and loses the focus,
// "left hover" when the pointer leaves its hover box, and on Escape
// "field:<text>" and "escape" before it quits.

#include <app/Application.h>
#include <app/Message.h>
#include <interface/Button.h>
#include <interface/MenuField.h>
#include <interface/MenuItem.h>
#include <interface/PopUpMenu.h>
#include <interface/StringView.h>
#include <interface/TextControl.h>
#include <interface/Window.h>

#include <cstdio>
#include <string>

namespace {

constexpr uint32 kPressed = 'prsd';
constexpr uint32 kPicked = 'pick';

void Say(const char* format, const char* text = "")
{
	std::printf(format, text);
	std::printf("\n");
	std::fflush(stdout);
}

class SmokeView : public BView {
public:
	SmokeView(BRect frame)
		: BView(frame, "background", B_FOLLOW_ALL, B_WILL_DRAW)
	{
		SetViewColor(216, 216, 216);
	}
};

// A box that says when the pointer leaves it.
class HoverView : public BView {
public:
	HoverView(BRect frame)
		: BView(frame, "hover", B_FOLLOW_NONE, B_WILL_DRAW)
	{
		SetViewColor(180, 180, 240);
	}

	void MouseMoved(BPoint, uint32 transit, const BMessage*) override
	{
		if (transit == B_EXITED_VIEW)
			Say("left hover");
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
		fBackground->AddChild(new HoverView(BRect(200, 20, 279, 49)));
		fLabel = new BStringView(BRect(20, 70, 280, 90), "label", "Waiting for a click");
		fBackground->AddChild(fLabel);
		BPopUpMenu* numbers = new BPopUpMenu("numbers");
		for (int i = 1; i <= 24; i++)
			numbers->AddItem(new BMenuItem(std::to_string(i).c_str(), new BMessage(kPicked)));
		numbers->ItemAt(0)->SetMarked(true);
		fBackground->AddChild(new BMenuField(BRect(20, 110, 280, 130), "numbers", "Number",
			numbers));
		fField = new BTextControl(BRect(20, 172, 280, 192), "field", "Text:", "", nullptr);
		fBackground->AddChild(fField);
		fField->MakeFocus(true);
	}

	void DispatchMessage(BMessage* message, BHandler* handler) override
	{
		int8 byte = 0;
		if (message->what == B_KEY_DOWN && message->FindInt8("byte", &byte) == B_OK
			&& byte == B_ESCAPE) {
			Say("field:%s", fField->Text());
			Say("escape");
			be_app->PostMessage(B_QUIT_REQUESTED);
			return;
		}
		BWindow::DispatchMessage(message, handler);
	}

	void MessageReceived(BMessage* message) override
	{
		if (message->what == kPicked) {
			int32 index = -1;
			message->FindInt32("index", &index);
			Say("picked %s", std::to_string(index + 1).c_str());
			return;
		}
		if (message->what != kPressed) {
			BWindow::MessageReceived(message);
			return;
		}
		fBackground->SetViewColor(0, 160, 0);
		fLabel->SetText("Pressed!");
		fBackground->Invalidate();
		fField->MakeFocus(true);
		Say("pressed");
	}

	void WindowActivated(bool active) override
	{
		Say(active ? "active 1" : "active 0");
	}

	bool QuitRequested() override
	{
		be_app->PostMessage(B_QUIT_REQUESTED);
		return true;
	}

private:
	BView* fBackground;
	BStringView* fLabel;
	BTextControl* fField;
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
