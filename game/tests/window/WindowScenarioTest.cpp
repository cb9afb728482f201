// The game window driven headless as a player would: menu shortcuts, the
// start and end of a game, the automatic pause.

#include "WindowScenario.h"

#include "data/LevelFile.h"
#include "data/LevelList.h"
#include "dialogs/NomScoreWindow.h"

#include <interface/TextControl.h>
#include <server/DisplayServer.h>
#include <server/DisplayServerKeymap.h>

#include <set>
#include <utility>

using namespace testfiles;

TEST_F(WindowScenario, MenuShortcutsStartAndEndAGame)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		EXPECT_TRUE(Enabled(window, "New"));
		EXPECT_FALSE(Enabled(window, "Main Screen"));

		// "Main Screen" without a game does nothing.
		automation::PressKey('a', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_EQ(ViewState(window), uint32(NOM_VIEW_MAIN_SCREEN));

		automation::PressKey('n', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitUntil([&] { return gGameState.gameRunning.load(); }));
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_EQ(ViewState(window), uint32(NOM_VIEW_GAME_SCREEN));
		EXPECT_FALSE(Enabled(window, "New"));
		EXPECT_TRUE(Enabled(window, "Main Screen"));
		{
			BAutolock lock(window);
			EXPECT_EQ(gGameState.lives, 5);
			EXPECT_EQ(gGameState.score, 0);
			EXPECT_GT(WorldPixelsNotBlack(), 0) << "the maze is drawn";
		}

		automation::PressKey('a', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_FALSE(gGameState.gameRunning);
		EXPECT_EQ(ViewState(window), uint32(NOM_VIEW_MAIN_SCREEN));
		EXPECT_TRUE(Enabled(window, "New"));
		EXPECT_FALSE(Enabled(window, "Main Screen"));
		BAutolock lock(window);
		EXPECT_EQ(WorldPixelsNotBlack(), 0) << "the maze is cleared";
		EXPECT_STREQ(window->Title(), "Nomly Deluxe");
	});
}


TEST_F(WindowScenario, TheNameWindowKeepsThePlayerFromTheGameWindow)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		int16 latest = -1;
		ASSERT_TRUE(OfferHighScore(999999, 1, BPoint(60, 60), BMessenger(window), &latest));
		ASSERT_TRUE(automation::WaitForWindow("Enter Your Name"));
		BWindow* nameWindow = automation::WindowOf(automation::FindWindow("Enter Your Name"));
		ASSERT_TRUE(automation::WaitForIdle(nameWindow));

		// Alt+N and the space bar with the desktop's keyboard on the game
		// window, a click in it and one on its menu bar: none starts a game.
		DisplayServer& server = DisplayServer::Get();
		const int32 game = window->_ServerId();
		int32 n = 0;
		bool shifted = false;
		ASSERT_TRUE(DisplayServerKeymap::KeyForChar('n', &n, &shifted));
		for (int32 key : {int32(automation::KEY_LEFT_COMMAND), n, int32(automation::KEY_SPACE)})
			server.KeyEvent(game, key, true, false);
		for (int32 key : {int32(automation::KEY_SPACE), n, int32(automation::KEY_LEFT_COMMAND)})
			server.KeyEvent(game, key, false, false);
		automation::ClickWindow(window, BPoint(400, 300));
		BMenuItem* gameMenu = nullptr;
		{
			BAutolock lock(window);
			gameMenu = window->MenuBar()->ItemAt(0);
		}
		ASSERT_TRUE(automation::ClickMenuItem(gameMenu));
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_FALSE(gGameState.gameRunning);
		EXPECT_EQ(ViewState(window), uint32(NOM_VIEW_MAIN_SCREEN));
		EXPECT_EQ(automation::ActiveWindow(), nameWindow);
		{
			BAutolock lock(window);
			EXPECT_EQ(window->_OpenedMenu(), nullptr);
		}

		// Alt with a letter is no typing in the name field either.
		auto* field = static_cast<BTextControl*>(automation::FindView(nameWindow, "Name"));
		{
			BAutolock lock(nameWindow);
			field->SetText("Ada");
		}
		ASSERT_TRUE(automation::PressKey('o', B_COMMAND_KEY));
		ASSERT_TRUE(automation::WaitForIdle(nameWindow));
		{
			BAutolock lock(nameWindow);
			EXPECT_STREQ(field->Text(), "Ada");
		}

		// Closed, it gives the game window back and shows the hand cursor,
		// which is the desktop's standard pointer, not a pointing hand.
		automation::PressKey(automation::KEY_ENTER);
		ASSERT_TRUE(automation::WaitForWindowGone("Enter Your Name"));
		EXPECT_TRUE(automation::WaitUntil([&] { return window->IsActive(); }));
		EXPECT_EQ(server.CursorShape(), DisplayCursor::kArrow);
		be_app->SetCursor(B_FOLLOW_LINK_CURSOR);
		EXPECT_EQ(server.CursorShape(), DisplayCursor::kHand) << "the hand is kept for links";
		be_app->SetCursor(B_HAND_CURSOR);
	});
}


TEST_F(WindowScenario, RandomPlayIsChosenFromTheOptionsMenu)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		automation::PressKey('r', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_EQ(gPrefs->playMode, PLAY_MODE_RANDOM);
		BAutolock lock(window);
		EXPECT_TRUE(Item(window, "Random Play")->IsMarked());
		EXPECT_FALSE(Item(window, "Linear Play\xE2\x80\xA6")->IsMarked());
	});
	// Saved at quit.
	EXPECT_EQ(ReadAll(SettingsFile())[46], PLAY_MODE_RANDOM);
}


TEST_F(WindowScenario, LosingTheFocusPausesOnlyUntilItComesBack)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		StartPlaying(window);
		ASSERT_FALSE(gGameState.paused);

		BWindow* other = new BWindow(BRect(700, 500, 799, 599), "Other",
			B_TITLED_WINDOW, 0);
		other->Show();
		ASSERT_TRUE(automation::WaitUntil([&] { return gGameState.paused.load(); }));
		EXPECT_TRUE(gGameState.autoPaused);
		const int32 frames = FramesRun(window);

		window->Activate();
		ASSERT_TRUE(automation::WaitUntil([&] { return !gGameState.paused.load(); }));
		EXPECT_FALSE(gGameState.autoPaused);
		EXPECT_TRUE(automation::WaitUntil([&] {
			return FramesRun(window) > frames;
		})) << "frames run again";

		// A pause the player chose outlasts a switch to another window.
		automation::PressKey(automation::KEY_SPACE);
		ASSERT_TRUE(automation::WaitUntil([&] { return gGameState.paused.load(); }));
		other->Activate();
		ASSERT_TRUE(automation::WaitUntil([&] { return !window->IsActive(); }));
		window->Activate();
		ASSERT_TRUE(automation::WaitUntil([&] { return window->IsActive(); }));
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_TRUE(gGameState.paused);

		other->Lock();
		other->Quit();
	});
}


TEST_F(WindowScenario, CompletingTheOnlyLevelEndsTheGame)
{
	// One file of one open maze whose only food lies right of the Nom's start
	// (column 7, row 8).
	DataCopy data;
	std::filesystem::remove_all(data / "Nom Levels");
	Bytes level;
	level.Be32(0).Be16(1).Fill(34, 0).Be32(LEVEL_KIND_DEFAULT).Be32(0);
	std::vector<uint8_t> maze(kMazeBytes, 0);
	maze[8 * 20 + 8] = 46;
	data.Write("Nom Levels/Nom Levels", level.Append(maze).data);

	Play(data.Path(), [&](NomWindow* window) {
		// Right from the start: in the open maze any other first step would
		// lead the Nom away from the food however slow the machine is.
		StartPlaying(window, automation::KEY_RIGHT);
		automation::KeyDown(automation::KEY_RIGHT);
		EXPECT_TRUE(automation::WaitUntil([&] { return !gGameState.gameRunning.load(); }));
		automation::KeyUp(automation::KEY_RIGHT);
		ASSERT_TRUE(automation::WaitForIdle(window));
		{
			BAutolock lock(window);
			EXPECT_EQ(gGameState.foodRemaining, 0);
			EXPECT_EQ(gGameState.levelsCompleted, 1);
			EXPECT_GT(gGameState.lives, 0);
		}
		EXPECT_TRUE(Enabled(window, "New"));
		EXPECT_TRUE(Enabled(window, "Main Screen"));
		EXPECT_EQ(ViewState(window), uint32(NOM_VIEW_GAME_SCREEN));

		BAutolock lock(window);
		ExpectBannerShown(window, window->View()->LastLevelBanner());
	});
}


// Tab moves the focus among the main screen's buttons; however the game is
// then started, the game view has the keys and the Nom is steered by them.
TEST_F(WindowScenario, AfterTabOnTheMainScreenTheKeysStillSteerTheGame)
{
	DataCopy data;
	std::filesystem::remove_all(data / "Nom Levels");
	Bytes level;
	level.Be32(0).Be16(1).Fill(34, 0).Be32(LEVEL_KIND_DEFAULT).Be32(0);
	std::vector<uint8_t> maze(kMazeBytes, 0);
	maze[8 * 20 + 8] = 46;	// the only food, right of the Nom's start
	data.Write("Nom Levels/Nom Levels", level.Append(maze).data);

	const struct {
		const char* how;
		int32 tabs;
		int32 key;
		uint32 modifiers;
	} starts[] = {
		{"space on the focused \"Play The Game\"", 1, automation::KEY_SPACE, 0},
		{"Return on the focused \"Play The Game\"", 1, automation::KEY_ENTER, 0},
		{"Alt+N with \"Set Preferences\" focused", 2, 'n', B_COMMAND_KEY},
	};
	for (const auto& start : starts) {
		Play(data.Path(), [&](NomWindow* window) {
			for (int32 i = 0; i < start.tabs; i++)
				automation::PressKey(automation::KEY_TAB);
			ASSERT_TRUE(automation::WaitForIdle(window));
			{
				BAutolock lock(window);
				ASSERT_NE(window->CurrentFocus(), window->View()) << start.how;
			}
			if (start.modifiers != 0)
				automation::PressKey(char(start.key), start.modifiers);
			else
				automation::PressKey(start.key);
			ASSERT_TRUE(automation::WaitUntil([] { return gGameState.gameRunning.load(); }))
				<< start.how;
			{
				BAutolock lock(window);
				EXPECT_EQ(window->CurrentFocus(), window->View()) << start.how;
			}
			ASSERT_TRUE(automation::WaitUntil([&] {
				automation::PressKey(automation::KEY_RIGHT);
				automation::WaitForIdle(window);
				BAutolock lock(window);
				return !window->View()->IsGetReady();
			})) << start.how
				<< ": a key ends Get Ready";
			automation::KeyDown(automation::KEY_RIGHT);
			EXPECT_TRUE(automation::WaitUntil([] { return !gGameState.gameRunning.load(); }))
				<< start.how << ": the held key steers the Nom to the food";
			automation::KeyUp(automation::KEY_RIGHT);
			BAutolock lock(window);
			EXPECT_EQ(gGameState.levelsCompleted, 1) << start.how;
		});
	}
}


// Random play at the window's level: every level of every file comes once,
// in an order of its own, until the last one ends the game.
TEST_F(WindowScenario, ARandomGamePlaysEveryLevelOnceAndEnds)
{
	DataCopy data;
	std::filesystem::remove_all(data / "Nom Levels");
	std::vector<uint8_t> maze(kMazeBytes, 0);
	maze[8 * 20 + 8] = 46;	// the only food, right of the Nom's start
	for (const auto& [name, levels] : {std::pair{"Alpha", 2}, std::pair{"Beta", 1}}) {
		Bytes file;
		file.Be32(0).Be16(int16_t(levels)).Fill(34, 0).Be32(LEVEL_KIND_DEFAULT).Be32(0);
		for (int i = 0; i < levels; i++)
			file.Append(maze);
		data.Write(std::string("Nom Levels/") + name, file.data);
	}

	Play(data.Path(), [&](NomWindow* window) {
		automation::PressKey('r', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForIdle(window));
		ASSERT_EQ(gPrefs->playMode, PLAY_MODE_RANDOM);
		StartPlaying(window, automation::KEY_RIGHT);
		std::set<std::pair<int16, int16>> played;
		// Each level's Get Ready is ended by a press; the held key steers.
		EXPECT_TRUE(automation::WaitUntil([&] {
			{
				BAutolock lock(window);
				played.insert({gGameState.currentLevelFile, gGameState.currentLevel});
			}
			automation::PressKey(automation::KEY_RIGHT);
			automation::KeyDown(automation::KEY_RIGHT);
			return !gGameState.gameRunning.load();
		}));
		automation::KeyUp(automation::KEY_RIGHT);
		ASSERT_TRUE(automation::WaitForIdle(window));
		BAutolock lock(window);
		EXPECT_EQ(gGameState.levelsCompleted, 3);
		EXPECT_EQ(played.size(), 3u) << "each level once";
		for (int16 file = 0; file < 2; file++) {
			for (int16 level = 0; level < gLevelList.LevelCount(file); level++)
				EXPECT_TRUE(gLevelList.IsLevelPlayed(file, level)) << file << "/" << level;
		}
		ExpectBannerShown(window, window->View()->LastLevelBanner());
	});
}


// The settings' frame period is the game's pace, read frame by frame: a
// number of frames never comes sooner than its periods allow (a busy machine
// may only make them later).
TEST_F(WindowScenario, TheFramePeriodSetsThePaceOfTheGame)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		StartPlaying(window);
		for (bigtime_t period : {bigtime_t(100000), bigtime_t(40000)}) {
			{
				BAutolock lock(PrefsLock());
				gPrefs->framePeriod = period;
			}
			// The frame sleeping under the old period ends first.
			int32 first = FramesRun(window);
			ASSERT_TRUE(automation::WaitUntil([&] { return FramesRun(window) > first; }));
			first = FramesRun(window);
			const bigtime_t start = system_time();
			ASSERT_TRUE(automation::WaitUntil([&] { return FramesRun(window) >= first + 6; }));
			EXPECT_GE(system_time() - start, 5 * period) << "6 frames at a period of " << period;
		}
	});
}


TEST_F(WindowScenario, AMasterSheetTooSmallForItsFramesStillPlays)
{
	// A sheet whose bounds end after 100 rows holds only the first sets; the
	// others are left empty and simply not drawn.
	DataCopy data;
	const std::string sheet = data / "Nom Graphics";
	std::vector<uint8_t> bytes = ReadAll(sheet);
	const std::vector<uint8_t> bottom = Bytes().BeFloat(99).data;
	std::copy(bottom.begin(), bottom.end(), bytes.begin() + 12);
	data.Write("Nom Graphics", bytes);
	Play(data.Path(), [&](NomWindow* window) {
		EXPECT_NE(FindFrameSet(FRAMES_GHOST_0), nullptr);
		EXPECT_EQ(FindFrameSet(FRAMES_NOM), nullptr);
		EXPECT_EQ(FindFrameSet(FRAMES_DIGITS), nullptr);
		StartPlaying(window);
		const int32 frames = FramesRun(window);
		automation::KeyDown(automation::KEY_LEFT);
		EXPECT_TRUE(automation::WaitUntil([&] {
			return FramesRun(window) > frames + 30;
		}));
		automation::KeyUp(automation::KEY_LEFT);
	});
}
