// The course of a game in the game window: level after level to the end of
// the list, and the last life lost with its sound, banner and high score.

#include "WindowScenario.h"

#include "audio/NomSounds.h"
#include "base/GameMessages.h"
#include "data/LevelFile.h"
#include "data/LevelList.h"

#include <app/Messenger.h>

#include <string>
#include <vector>

using namespace testfiles;

namespace {

const rgb_color kRed = {255, 0, 0, 255};

// A level file of open mazes, each with one dot right of the Nom's start
// (column 7, row 8).
std::vector<uint8_t> OpenLevels(int16 count)
{
	Bytes file;
	file.Be32(0).Be16(count).Fill(34, 0).Be32(LEVEL_KIND_DEFAULT).Be32(0);
	for (int16 level = 0; level < count; level++) {
		std::vector<uint8_t> maze(kMazeBytes, 0);
		maze[8 * 20 + 8] = 47;
		file.Append(maze);
	}
	return file.data;
}

class GameCourseScenario : public WindowScenario {
protected:
	static std::string Title(NomWindow* window)
	{
		BAutolock lock(window);
		return window->Title();
	}

	static bool GetReadyOn(NomWindow* window, int16 level)
	{
		BAutolock lock(window);
		return window->View()->IsGetReady() && gGameState.currentLevel == level;
	}
};

}  // namespace

TEST_F(GameCourseScenario, LevelsFollowFromTheStartingLevelAroundToTheEnd)
{
	DataCopy data;
	std::filesystem::remove_all(data / "Nom Levels");
	data.Write("Nom Levels/Three Levels", OpenLevels(3));

	Play(data.Path(), [&](NomWindow* window) {
		{
			BAutolock lock(window);
			gLevelList.SetStartingLevel(0, 1);
		}
		automation::PressKey(automation::KEY_SPACE);
		for (int16 level : {1, 2, 0}) {
			SCOPED_TRACE(level);
			ASSERT_TRUE(automation::WaitUntil([&] { return GetReadyOn(window, level); }));
			EXPECT_EQ(Title(window), "Nomly Deluxe @ Level " + std::to_string(level + 1) + ", \"Three Levels\"");
			// Right at once: the dot is the Nom's right neighbour.
			ASSERT_TRUE(automation::WaitUntil([&] {
				automation::PressKey(automation::KEY_RIGHT);
				automation::WaitForIdle(window);
				BAutolock lock(window);
				return !window->View()->IsGetReady();
			}));
			automation::KeyDown(automation::KEY_RIGHT);
			EXPECT_TRUE(automation::WaitUntil([&] {
				BAutolock lock(window);
				return gGameState.currentLevel != level || !gGameState.gameRunning;
			}));
			automation::KeyUp(automation::KEY_RIGHT);
		}
		ASSERT_TRUE(automation::WaitUntil([] { return !gGameState.gameRunning.load(); }));
		ASSERT_TRUE(automation::WaitForIdle(window));
		BAutolock lock(window);
		EXPECT_EQ(gGameState.levelsCompleted, 3);
		ExpectBannerShown(window, window->View()->LastLevelBanner());
		EXPECT_EQ(std::string(window->Title()), "Nomly Deluxe @ Level 1, \"Three Levels\"")
			<< "the ended game's title stays until the main screen";
	});
}

TEST_F(GameCourseScenario, TheLastLifeLostEndsTheGameWithItsSoundBannerAndHighScore)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		StartPlaying(window, automation::KEY_LEFT);
		// The default table runs from 10000 down by 1000: 8500 goes third.
		CatchTheNomOnItsLastLife(window, 8500);
		ASSERT_TRUE(automation::WaitUntil([] { return !gGameState.gameRunning.load(); }));
		EXPECT_EQ(gSounds->LastEffect(), SND_GAME_OVER);
		ASSERT_TRUE(automation::WaitForWindow("Enter Your Name"));
		{
			BAutolock lock(window);
			EXPECT_EQ(gGameState.lives, 0);
			EXPECT_EQ(ViewState(window), uint32(NOM_VIEW_GAME_SCREEN));
			ExpectBannerShown(window, window->View()->GameOverBanner());
		}
		{
			BAutolock lock(PrefsLock());
			EXPECT_EQ(gPrefs->highScores[2].score, 8500);
		}
		BMessenger name = automation::FindWindow("Enter Your Name");
		ASSERT_TRUE(automation::WaitForIdle(name));
		automation::PressKey(automation::KEY_ENTER);
		ASSERT_TRUE(automation::WaitForWindowGone("Enter Your Name"));

		// The hall of fame opened from the game window shows the new row in red.
		BMessenger(window).SendMessage(MSG_HALL_OF_FAME);
		ASSERT_TRUE(automation::WaitForWindow("Nomly Deluxe Hall Of Fame"));
		BMessenger hall = automation::FindWindow("Nomly Deluxe Hall Of Fame");
		ASSERT_TRUE(automation::WaitForIdle(hall));
		BView* table = automation::FindView(hall, "HOF_MainView");
		ASSERT_NE(table, nullptr);
		for (int32 row : {1, 2, 3}) {
			BView* cell;
			{
				BAutolock lock(automation::WindowOf(hall));
				cell = table->ChildAt(1 + 5 + row * 5);
			}
			int32 red = automation::CountPixels(cell, cell->Bounds(), kRed);
			if (row == 2)
				EXPECT_GT(red, 10) << "the row of the game just played";
			else
				EXPECT_EQ(red, 0) << row;
		}
		automation::CloseWindow(hall);
		EXPECT_TRUE(automation::WaitForWindowGone("Nomly Deluxe Hall Of Fame"));
	});
}

// Losing the focus while "Get Ready" waits leaves the game unpaused: the
// wait itself holds the game, and the key that ends it starts play at once.
TEST_F(GameCourseScenario, LosingTheFocusDuringGetReadyDoesNotPause)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		automation::PressKey(automation::KEY_SPACE);
		ASSERT_TRUE(automation::WaitUntil([&] {
			BAutolock lock(window);
			return gGameState.gameRunning && window->View()->IsGetReady();
		}));
		BWindow* other = new BWindow(BRect(700, 500, 799, 599), "Other", B_TITLED_WINDOW, 0);
		other->Show();
		ASSERT_TRUE(automation::WaitUntil([&] { return !window->IsActive(); }));
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_FALSE(gGameState.paused);
		EXPECT_FALSE(gGameState.autoPaused);

		window->Activate();
		ASSERT_TRUE(automation::WaitUntil([&] { return window->IsActive(); }));
		const int32 frames = FramesRun(window);
		ASSERT_TRUE(automation::WaitUntil([&] {
			automation::PressKey(automation::KEY_LEFT);
			automation::WaitForIdle(window);
			BAutolock lock(window);
			return !window->View()->IsGetReady();
		}));
		EXPECT_TRUE(automation::WaitUntil([&] { return FramesRun(window) > frames + 5; }));
		EXPECT_FALSE(gGameState.paused);
		other->Lock();
		other->Quit();
	});
}
