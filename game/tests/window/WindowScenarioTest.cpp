// The game window driven headless as a player would: menu shortcuts, the
// start and end of a game, the automatic pause.

#include "app/NomPrefs.h"
#include "app/ScreenLayout.h"
#include "data/GameGraphics.h"
#include "data/LevelFile.h"
#include "data/NomBitmap.h"
#include "dialogs/NomScoreWindow.h"
#include "engine/GameState.h"
#include "tests/app/AppRunner.h"
#include "view/NomView.h"
#include "window/NomWindow.h"

#include <interface/InterfaceDefs.h>
#include <interface/TextControl.h>
#include <server/DisplayServer.h>
#include <server/DisplayServerKeymap.h>
#include <support/Autolock.h>
#include <interface/Menu.h>
#include <interface/MenuBar.h>
#include <interface/MenuItem.h>
#include <interface/View.h>
#include <interface/Window.h>
#include <testing/Automation.h>

#include <gtest/gtest.h>

using namespace testfiles;

namespace {

class WindowScenario : public testing::Test, public AppRunner {
protected:
	void SetUp() override { automation::SetScreen(800, 600, B_CMAP8); }

	// Runs the game with the window shown and idle, then closes it.
	void Play(const std::string& appFolder, const std::function<void(NomWindow*)>& play)
	{
		RunApp(appFolder, [&] {
			ASSERT_TRUE(automation::WaitForWindow("Nomly Deluxe"));
			NomWindow* window = dynamic_cast<NomWindow*>(
				automation::FindWindow("Nomly Deluxe"));
			ASSERT_NE(window, nullptr);
			ASSERT_TRUE(automation::WaitForIdle(window));
			play(window);
			automation::CloseWindow(window);
			EXPECT_TRUE(automation::WaitForWindowGone("Nomly Deluxe"));
		});
	}

	static BMenuItem* Item(NomWindow* window, const char* label)
	{
		BAutolock lock(window);
		BMenuBar* bar = window->MenuBar();
		for (int32 i = 0; i < bar->CountItems(); i++) {
			BMenu* menu = bar->SubmenuAt(i);
			if (BMenuItem* item = menu != nullptr ? menu->FindItem(label) : nullptr)
				return item;
		}
		return nullptr;
	}

	static bool Enabled(NomWindow* window, const char* label)
	{
		BMenuItem* item = Item(window, label);
		BAutolock lock(window);
		return item != nullptr && item->IsEnabled();
	}

	static uint32 ViewState(NomWindow* window)
	{
		BAutolock lock(window);
		return window->View()->State();
	}

	// Starts a game with the space bar and ends its get-ready wait.
	// Starts a game and ends its Get Ready with a key, which is also the
	// first direction the Nom asks for.
	static void StartPlaying(NomWindow* window, int32 firstKey = automation::KEY_UP)
	{
		automation::PressKey(automation::KEY_SPACE);
		ASSERT_TRUE(automation::WaitUntil([&] { return gGameState.gameRunning.load(); }));
		ASSERT_TRUE(automation::WaitUntil([&] {
			automation::PressKey(firstKey);
			automation::WaitForIdle(window);
			BAutolock lock(window);
			return !window->View()->IsGetReady();
		}));
	}

	static int32 FramesRun(NomWindow* window)
	{
		BAutolock lock(window);
		return gGameState.frameCounter;
	}

	static int32 WorldPixelsNotBlack()
	{
		const uint8* bits = static_cast<const uint8*>(gBackgroundWorld->Bits());
		int32 count = 0;
		for (int32 i = 0; i < gBackgroundWorld->BitsLength(); i++)
			count += bits[i] != 0;
		return count;
	}
};

}	// namespace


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
		BWindow* nameWindow = automation::FindWindow("Enter Your Name");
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

		// Closed, it gives the game window back and shows the hand cursor.
		automation::PressKey(automation::KEY_ENTER);
		ASSERT_TRUE(automation::WaitForWindowGone("Enter Your Name"));
		EXPECT_TRUE(automation::WaitUntil([&] { return window->IsActive(); }));
		EXPECT_EQ(server.CursorShape(), DisplayCursor::kHand);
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

		// The banner is on the screen, centred in the playfield.
		BAutolock lock(window);
		const BBitmap* banner = window->View()->LastLevelBanner();
		ASSERT_NE(banner, nullptr);
		const BRect bounds = banner->Bounds();
		const BRect field = gLayout.playfield;
		const int32 left = int32(field.left) + (int32(field.Width())
			- int32(bounds.right + 1)) / 2;
		const int32 top = int32(field.top) + (int32(field.Height())
			- int32(bounds.bottom + 1)) / 2;
		const uint8* bits = static_cast<const uint8*>(banner->Bits());
		int32 checked = 0;
		for (int32 y = 0; y <= int32(bounds.bottom) && checked < 50; y += 3) {
			for (int32 x = 0; x <= int32(bounds.right) && checked < 50; x += 7) {
				const uint8 index = bits[y * banner->BytesPerRow() + x];
				if (index == 0)
					continue;
				const rgb_color expected = system_colors()->color_list[index];
				const rgb_color shown = automation::PixelAt(window->View(),
					BPoint(left + x, top + y));
				EXPECT_EQ(shown.red, expected.red) << x << "," << y;
				EXPECT_EQ(shown.green, expected.green) << x << "," << y;
				EXPECT_EQ(shown.blue, expected.blue) << x << "," << y;
				checked++;
			}
		}
		EXPECT_GT(checked, 10);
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
