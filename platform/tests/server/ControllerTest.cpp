// Game controllers: the left stick's dead zone, and presses handed to the
// active window as B_CONTROLLER_PRESSED, once per button newly held.
#include "DisplayFixture.h"

#include <app/Message.h>
#include <interface/InterfaceDefs.h>
#include <server/sdl/SdlGameControllers.h>

#include <mutex>

namespace {

TEST(ControllerStick, DeadZoneAroundTheCentre)
{
	struct Case {
		int32 x, y;
		uint32 directions;
	} cases[] = {
		{0, 0, 0},
		{-8000, 8000, 0},  // at the dead zone's edge: still at rest
		{7000, -3000, 0},
		{-8001, 0, B_CONTROLLER_LEFT},
		{32767, 0, B_CONTROLLER_RIGHT},
		{0, -32768, B_CONTROLLER_UP},
		{0, 20000, B_CONTROLLER_DOWN},
		{-20000, -20000, B_CONTROLLER_LEFT | B_CONTROLLER_UP},
		{20000, 1000, B_CONTROLLER_RIGHT},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(SdlGameControllers::StickDirections(c.x, c.y), c.directions)
			<< c.x << ", " << c.y;
	}
}

class PressWindow : public BWindow {
public:
	PressWindow()
		: BWindow(BRect(10, 10, 109, 109), "Pads", B_TITLED_WINDOW, 0)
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
		std::lock_guard<std::mutex> lock(fLock);
		fPresses.push_back(uint32(button));
	}
	std::vector<uint32> Presses()
	{
		std::lock_guard<std::mutex> lock(fLock);
		return fPresses;
	}

private:
	std::mutex fLock;
	std::vector<uint32> fPresses;
};

TEST_F(DisplayTest, ControllerPressesGoToTheActiveWindow)
{
	PressWindow* window = new PressWindow();
	fWindows.push_back(window);
	Show(window);
	automation::SetController(7, B_CONTROLLER_A | B_CONTROLLER_LEFT);
	automation::SetController(7, B_CONTROLLER_A);  // let go: no press
	automation::SetController(8, B_CONTROLLER_A);  // held already on 7
	automation::SetController(8, B_CONTROLLER_A | B_CONTROLLER_START);
	automation::UnplugController(7);
	automation::UnplugController(8);
	automation::SetController(9, B_CONTROLLER_A);  // a new controller's press
	automation::UnplugController(9);
	ASSERT_TRUE(automation::WaitForIdle(window));
	const std::vector<uint32> expected = {B_CONTROLLER_LEFT, B_CONTROLLER_A,
		B_CONTROLLER_START, B_CONTROLLER_A};
	EXPECT_EQ(window->Presses(), expected);
}

}  // namespace
