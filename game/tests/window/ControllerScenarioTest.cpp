// Game controllers driving the game window headless: A starts a game, the
// d-pad steers as the direction keys do (pressed and held), Start pauses and
// resumes, plugging controllers in and out never stops a game, Back returns
// to the main screen.

#include "engine/Directions.h"
#include "tests/window/WindowScenario.h"

using namespace testfiles;

namespace {

class ControllerScenario : public WindowScenario {
protected:
	void TearDown() override
	{
		for (int32 controller = 0; controller < 4; controller++)
			automation::UnplugController(controller);
	}

	// A button pressed and let go on a controller.
	static void Press(NomWindow* window, int32 controller, uint32 button)
	{
		automation::SetController(controller, button);
		automation::SetController(controller, 0);
		automation::WaitForIdle(window);
	}

	static bool InGetReady(NomWindow* window)
	{
		BAutolock lock(window);
		return window->View()->IsGetReady();
	}

	// Whether the Nom goes, or is about to turn, the way asked: a turn
	// taken clears the request.
	static bool Heading(NomWindow* window, int16 direction)
	{
		BAutolock lock(window);
		return gGameState.requestedDirection == direction
			|| (gGameState.requestedDirection == kDirNone
				&& gGameState.sprites[kNomSprite]->direction == direction);
	}
};

}  // namespace


TEST_F(ControllerScenario, StartSteerPauseUnplugAndBack)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		// Directions and Start do not start a game; A does.
		Press(window, 0, B_CONTROLLER_LEFT);
		EXPECT_FALSE(gGameState.gameRunning);
		Press(window, 0, B_CONTROLLER_A);
		ASSERT_TRUE(automation::WaitUntil([&] { return gGameState.gameRunning.load(); }));

		// A press of the d-pad ends the Get Ready as a direction key does.
		ASSERT_TRUE(automation::WaitUntil([&] {
			Press(window, 0, B_CONTROLLER_UP);
			return !InGetReady(window);
		}));
		EXPECT_TRUE(automation::WaitUntil([&] { return Heading(window, kDirUp); }));

		// A held direction is polled every frame, as a held key is: a request
		// changed behind its back comes back while it is held.
		automation::SetController(0, B_CONTROLLER_LEFT);
		EXPECT_TRUE(automation::WaitUntil([&] { return Heading(window, kDirLeft); }));
		{
			BAutolock lock(window);
			gGameState.requestedDirection = kDirDown;
		}
		EXPECT_TRUE(automation::WaitUntil([&] {
			BAutolock lock(window);
			return gGameState.requestedDirection != kDirDown && Heading(window, kDirLeft);
		}));
		automation::SetController(0, 0);

		// Start is the pause key.
		Press(window, 0, B_CONTROLLER_START);
		ASSERT_TRUE(automation::WaitUntil([&] { return gGameState.paused.load(); }));

		// Another controller comes, the first goes: nothing changes.
		automation::SetController(1, 0);
		automation::UnplugController(0);
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_TRUE(gGameState.gameRunning);
		EXPECT_TRUE(gGameState.paused);
		controller_info info;
		ASSERT_EQ(get_controller_info(&info), B_OK);
		EXPECT_EQ(info.count, 1);

		Press(window, 1, B_CONTROLLER_START);
		ASSERT_TRUE(automation::WaitUntil([&] { return !gGameState.paused.load(); }));
		const int32 frames = FramesRun(window);
		// Unplugged while it steers: the game runs on, nothing stays held.
		automation::SetController(1, B_CONTROLLER_RIGHT);
		automation::UnplugController(1);
		ASSERT_EQ(get_controller_info(&info), B_OK);
		EXPECT_EQ(info.buttons, 0u);
		EXPECT_EQ(info.count, 0);
		EXPECT_TRUE(automation::WaitUntil([&] { return FramesRun(window) > frames + 2; }));
		EXPECT_TRUE(gGameState.gameRunning);
		EXPECT_FALSE(gGameState.paused);

		// Back ends the game shown.
		Press(window, 2, B_CONTROLLER_BACK);
		ASSERT_TRUE(automation::WaitUntil([&] { return !gGameState.gameRunning.load(); }));
		BAutolock lock(window);
		EXPECT_EQ(window->View()->State(), uint32(NOM_VIEW_MAIN_SCREEN));
	});
}


// Held buttons of several controllers fold together; only a button newly
// held on all of them together is a press.
TEST_F(ControllerScenario, ControllersFoldTogether)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		automation::SetController(0, B_CONTROLLER_LEFT);
		automation::SetController(1, B_CONTROLLER_UP | B_CONTROLLER_LEFT);
		controller_info info;
		ASSERT_EQ(get_controller_info(&info), B_OK);
		EXPECT_EQ(info.buttons, uint32(B_CONTROLLER_LEFT | B_CONTROLLER_UP));
		EXPECT_EQ(info.count, 2);
		automation::UnplugController(1);
		ASSERT_EQ(get_controller_info(&info), B_OK);
		EXPECT_EQ(info.buttons, uint32(B_CONTROLLER_LEFT));

		// While another program's window is active, nothing is held.
		window->Lock();
		window->Hide();
		window->Unlock();
		ASSERT_TRUE(automation::WaitUntil([&] { return !automation::ActiveWindow().IsValid(); }));
		ASSERT_EQ(get_controller_info(&info), B_OK);
		EXPECT_EQ(info.buttons, 0u);
		Press(window, 0, B_CONTROLLER_A);
		EXPECT_FALSE(gGameState.gameRunning);
		window->Lock();
		window->Show();
		window->Unlock();
	});
}
