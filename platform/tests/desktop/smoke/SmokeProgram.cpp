// A real window for the desktop smoke test. It prints what reaches it, one
// line each. A click on its button turns it green and prints "pressed"; then
// two squares move in opposite corners and overlays come and go, frame by
// frame, and the server's own full composition of the window (at the scale
// it draws at) is saved to the PNG named by SMOKE_COMPOSITION ("composed" is
// printed), for the test to
// compare with the screen. Its pop-up of 24 numbers reaches far below the
// window; a choice prints "picked N". It prints "active 1"/"active 0" as it
// gains and loses the focus, "left hover" when the pointer leaves its hover
// box, and on Escape "field:<text>" and "escape" before it quits.

#include <app/Application.h>
#include <app/Message.h>
#include <interface/Button.h>
#include <interface/MenuField.h>
#include <interface/MenuItem.h>
#include <interface/PopUpMenu.h>
#include <interface/StringView.h>
#include <interface/TextControl.h>
#include <interface/Window.h>
#include <server/DisplayServer.h>

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr uint32 kPressed = 'prsd';
constexpr uint32 kPicked = 'pick';
constexpr int32 kSteps = 24;
// Far from the ids menus take for their layers.
constexpr int32 kFirstOverlay = 1000000;

// Saves what the server composes for the window (its pixels and overlays).
void SaveComposition(BWindow* window, const char* path)
{
	// At the scale the window draws at: the screen shows those pixels.
	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	const int32 scale = window->_Scale();
	if (!DisplayServer::Get().Composite(window->_ServerId(), window->Bounds(), &pixels, &width,
			&height, scale))
		return;
	width *= scale;
	height *= scale;
	cairo_surface_t* surface = cairo_image_surface_create_for_data(
		reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24, width, height,
		width * 4);
	cairo_surface_write_to_png(surface, path);
	cairo_surface_destroy(surface);
}

// An overlay of one colour, as a menu would be.
void ShowOverlay(BWindow* window, int32 id, BRect frame, uint32 color)
{
	std::vector<uint32> pixels(size_t(frame.IntegerWidth() + 1) * (frame.IntegerHeight() + 1),
		color);
	DisplayServer::Get().SetLayer(window->_ServerId(), id, frame, pixels.data(),
		(frame.IntegerWidth() + 1) * 4);
}

void Say(const char* format, const char* text = "")
{
	std::printf(format, text);
	std::printf("\n");
	std::fflush(stdout);
}

class SmokeView : public BView {
public:
	SmokeView(BRect frame)
		: BView(frame, "background", B_FOLLOW_ALL, B_WILL_DRAW | B_PULSE_NEEDED)
	{
		SetViewColor(216, 216, 216);
	}

	void StartMoving() { fStep = 0; }

	// One frame: each square erased where it was and drawn one step on.
	void Pulse() override
	{
		if (fStep < 0 || fStep > kSteps)
			return;
		SetHighColor(ViewColor());
		FillRect(Square(0, fStep - 1));
		FillRect(Square(1, fStep - 1));
		SetHighColor(200, 0, 0);
		FillRect(Square(0, fStep));
		SetHighColor(0, 0, 200);
		FillRect(Square(1, fStep));
		if (fStep == kSteps / 3)
			ShowOverlay(Window(), kFirstOverlay, BRect(150, 10, 209, 49), 0xe0e000);
		if (fStep == 2 * kSteps / 3) {
			DisplayServer::Get().RemoveLayer(Window()->_ServerId(), kFirstOverlay);
			ShowOverlay(Window(), kFirstOverlay + 1, BRect(140, 140, 209, 169), 0xc000c0);
		}
		if (fStep == kSteps) {
			Window()->Flush();
			if (const char* path = std::getenv("SMOKE_COMPOSITION"))
				SaveComposition(Window(), path);
			Say("composed");
		}
		fStep++;
	}

private:
	// Square one moves right along the top, square two left along the bottom.
	static BRect Square(int32 which, int32 step)
	{
		if (step < 0)
			return BRect();
		const float x = which == 0 ? 10 + 5 * step : 280 - 5 * step;
		const float y = which == 0 ? 100 : 180;
		return BRect(x, y, x + 9, y + 9);
	}

	int32 fStep = -1;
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
		SetPulseRate(25000);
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
		// Clear of the moving squares and the overlays.
		fField = new BTextControl(BRect(20, 140, 130, 160), "field", "Text:", "", nullptr);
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
		fBackground->StartMoving();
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
	SmokeView* fBackground;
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

}  // namespace

int main()
{
	SmokeApp app;
	app.Run();
	return 0;
}
