// Game controllers through SDL on a real display, for the controller test:
// plugs in SDL's virtual controller, presses A, tilts the left stick and
// unplugs it, printing what the window and get_controller_info see.

#include <app/Application.h>
#include <app/Message.h>
#include <interface/InterfaceDefs.h>
#include <interface/Window.h>
#include <kernel/OS.h>

#include <SDL.h>

#include <cstdio>
#include <functional>

namespace {

// Receives the presses the driver thread causes, in the window's own thread, and hands every other
// message on to BWindow.
class PadWindow : public BWindow {
public:
	PadWindow()
		: BWindow(BRect(100, 100, 299, 199), "Pads", B_TITLED_WINDOW, B_NOT_RESIZABLE)
	{
	}
	void MessageReceived(BMessage* message) override
	{
		if (message->what != B_CONTROLLER_PRESSED) {
			BWindow::MessageReceived(message);
			return;
		}
		int32 button = 0;
		message->FindInt32("button", &button);
		std::printf("pressed %d\n", int(button));
		// Flushed at once, so the line can be read while the program still runs, even when stdout
		// is a pipe.
		std::fflush(stdout);
	}
};

// Checks up to 300 times with 10 ms between, so it gives up after about three seconds, and returns
// as soon as the condition holds.
bool WaitFor(const std::function<bool()>& condition)
{
	for (int i = 0; i < 300; i++) {
		if (condition())
			return true;
		snooze(10000);
	}
	return false;
}

uint32 Held()
{
	controller_info info;
	get_controller_info(&info);
	return info.buttons;
}

int32 Count()
{
	controller_info info;
	get_controller_info(&info);
	return info.count;
}

// Runs in its own thread, so its waits hold up neither the application's nor the window's
// messages. After each change to the pad it waits for the polled state to follow before making the
// next.
int32 Drive(void*)
{
	SDL_VirtualJoystickDesc pad{};
	pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
	pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
	pad.naxes = SDL_CONTROLLER_AXIS_MAX;
	pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
	pad.name = "Test Pad";
	const int index = SDL_JoystickAttachVirtualEx(&pad);
	SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
	if (joystick == nullptr) {
		std::printf("no virtual controller: %s\n", SDL_GetError());
	} else if (!WaitFor([] { return Count() == 1; })) {
		std::printf("the controller was not seen\n");
	} else {
		std::printf("plugged %d\n", int(Count()));
		SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
		WaitFor([] { return (Held() & B_CONTROLLER_A) != 0; });
		SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
		SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -30000);
		// The whole mask is compared, so this also waits for A to be seen released; -30000 is near
		// the axis's end at -32768.
		if (WaitFor([] { return Held() == B_CONTROLLER_LEFT; }))
			std::printf("held %u\n", unsigned(Held()));
		// 4000 is about an eighth of the axis's range, so a stick slightly off its middle has to
		// count as centred.
		SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 4000);
		if (WaitFor([] { return Held() == 0; }))
			std::printf("centred\n");
		SDL_JoystickClose(joystick);
		SDL_JoystickDetachVirtual(index);
		if (WaitFor([] { return Count() == 0; }))
			std::printf("unplugged\n");
	}
	std::fflush(stdout);
	// Reached after a failure too, so that Run() in main returns and the program ends.
	be_app->PostMessage(B_QUIT_REQUESTED);
	return 0;
}

class PadApp : public BApplication {
public:
	PadApp()
		: BApplication("application/x-vnd.platform-desktop-controller")
	{
	}
	void ReadyToRun() override
	{
		BWindow* window = new PadWindow();
		window->Show();
		// spawn_thread leaves the new thread suspended; it starts only with resume_thread, after
		// the window has been shown.
		resume_thread(spawn_thread(Drive, "pad driver", B_NORMAL_PRIORITY, nullptr));
	}
};

}  // namespace

int main()
{
	PadApp app;
	app.Run();
	return 0;
}
