// The maze editor in the real game, driven headless as a player drives it.
#include "base/NomPrefs.h"
#include "data/LevelList.h"
#include "editor/MazeDocument.h"
#include "editor/MazeEditorMessages.h"
#include "editor/MazeEditorWindow.h"
#include "editor/MazeGridView.h"
#include "editor/MazePaletteView.h"
#include "maze/CellCodes.h"
#include "tests/window/WindowScenario.h"

#include <app/Message.h>
#include <testing/ScopedEnvironment.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace testfiles;

namespace {

// Each test runs the built game with a data folder of its own and works it through keys, clicks
// and window titles. The windows handle input on their own threads, so a test waits for a window
// to settle after input and locks it before looking inside.
class MazeEditorScenario : public WindowScenario {
protected:
	void SetUp() override
	{
		WindowScenario::SetUp();
		// Set before the game starts, so that what the game writes lands in fData, where Saved()
		// looks.
		fDataHome.emplace("XDG_DATA_HOME", fData.Path());
	}

	// The game with the editor's windows closed at the end, changes let go,
	// however the test went: changes kept would hold the program open.
	void PlayEditing(const std::function<void(NomWindow*)>& play)
	{
		// An ASSERT that fails inside play returns from that lambda alone, so control still comes
		// back here and the windows get closed.
		Play(BuiltAppFolder(), [&](NomWindow* window) {
			play(window);
			for (const automation::WindowInfo& info : automation::ListWindows()) {
				// A prefix test: rfind from position 0 can match at the very start and nowhere
				// else.
				if (info.title.rfind("Maze Editor", 0) != 0)
					continue;
				automation::CloseWindow(info.window);
				// The title was read before the close, so it still tells whether there were
				// changes to ask about.
				if (info.title.find("(changed)") != std::string::npos)
					automation::PressAlertButton("Discard");
			}
		});
	}

	// Gives nullptr when the window does not appear or is of another class, so callers check it
	// before use.
	static MazeEditorWindow* OpenEditor()
	{
		automation::PressKey('e', B_COMMAND_KEY);
		if (!automation::WaitForWindow("Maze Editor: My Mazes"))
			return nullptr;
		BMessenger editor = automation::FindWindow("Maze Editor: My Mazes");
		automation::WaitForIdle(editor);
		return dynamic_cast<MazeEditorWindow*>(automation::WindowOf(editor));
	}

	// The middle of a cell in the grid view's coordinates. Column comes first, and both count from
	// 0.
	static BPoint Centre(int column, int row)
	{
		BRect cell = MazeGridView::CellFrame(column, row);
		return BPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
	}

	static char Cell(MazeEditorWindow* editor, int column, int row)
	{
		BAutolock lock(editor);
		return editor->Document().CellAt(column, row);
	}

	static int32 FaultsListed(MazeEditorWindow* editor)
	{
		BAutolock lock(editor);
		return editor->CountFaultsListed();
	}

	std::string Saved(const std::string& name) const
	{
		return fData / ("nomly-deluxe/" + name);
	}

	// Declared before fDataHome and so destroyed after it: the folder outlives the setting that
	// points to it.
	TempFolder fData;
	std::optional<automation::ScopedEnvironment> fDataHome;
};

}  // namespace

TEST_F(MazeEditorScenario, PaintAFaultThatComesAndGoesThenSaveAndPlay)
{
	PlayEditing([&](NomWindow* window) {
		MazeEditorWindow* editor = OpenEditor();
		ASSERT_NE(editor, nullptr);
		BView* grid = automation::FindView(editor, "MazeGrid");
		ASSERT_NE(grid, nullptr);
		EXPECT_EQ(FaultsListed(editor), 0);

		// A wall on the Nom's start: the fault is listed and its cell framed.
		automation::Click(grid, Centre(7, 8));
		// The click is handled in the window's thread; without this wait the checks could run
		// before it took effect.
		ASSERT_TRUE(automation::WaitForIdle(editor));
		EXPECT_EQ(Cell(editor, 7, 8), '#');
		EXPECT_EQ(FaultsListed(editor), 1);
		const BRect start = MazeGridView::CellFrame(7, 8);
		const rgb_color frame = automation::PixelAt(grid,
			BPoint(start.left + 1, (start.top + start.bottom) / 2));
		EXPECT_GT(frame.red, 200);
		EXPECT_LT(frame.green, 100);

		// Undo has to bring back the dot that the wall replaced, and with it an empty fault list.
		automation::PressKey('z', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForIdle(editor));
		EXPECT_EQ(Cell(editor, 7, 8), '.');
		EXPECT_EQ(FaultsListed(editor), 0);

		// A drag paints every cell on its way, the keys paint too.
		automation::MouseDown(grid, Centre(2, 3));
		// The test names the two ends of the drag, columns 2 and 6, yet the loop below wants 3 to
		// 5 painted as well.
		automation::MoveMouse(grid, Centre(6, 3));
		automation::MouseUp(grid, Centre(6, 3));
		// The keyboard cursor stands where the drag ended, at (6, 3), so one step down paints (6,
		// 4). The typed character also becomes the palette's choice.
		automation::PressKey(automation::KEY_DOWN);
		automation::PressKey('*');
		ASSERT_TRUE(automation::WaitForIdle(editor));
		for (int column = 2; column <= 6; column++)
			EXPECT_EQ(Cell(editor, column, 3), '#') << column;
		EXPECT_EQ(Cell(editor, 6, 4), '*');
		{
			BAutolock lock(editor);
			auto* palette = dynamic_cast<MazePaletteView*>(editor->FindView("MazePalette"));
			ASSERT_NE(palette, nullptr);
			EXPECT_EQ(palette->Chosen(), '*');
		}

		// Saving a maze without faults writes two files: the text, which the editor can open
		// again, and the level file, which the game plays.
		automation::PressKey('s', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForIdle(editor));
		EXPECT_TRUE(std::filesystem::exists(Saved("Mazes/My Mazes.maze")));
		EXPECT_TRUE(std::filesystem::exists(Saved("Nom Levels/My Mazes")));
		ASSERT_TRUE(automation::WaitForIdle(window));
		{
			// The braces end the lock early; held any longer, it would keep the game window from
			// handling the start below.
			BAutolock lock(window);
			EXPECT_GE(gLevelList.FindLevelFile("My Mazes"), 0);
		}

		automation::PressKey('p', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitUntil([&] { return gGameState.gameRunning.load(); }));
		ASSERT_TRUE(automation::WaitForIdle(window));
		BAutolock lock(window);
		EXPECT_STREQ(window->Title(), "Nomly Deluxe @ Level 1, \"My Mazes\"");
		EXPECT_EQ(gGameState.currentLevelFile, gLevelList.FindLevelFile("My Mazes"));
		// Cells lie row by row, 20 to a row: 3 * 20 + 4 = 64 is column 4 of row 3, inside the
		// dragged wall, and 4 * 20 + 6 = 86 is the '*' typed at (6, 4).
		EXPECT_TRUE(maze::IsWall(gGameState.maze[3 * 20 + 4]));
		EXPECT_EQ(gGameState.maze[4 * 20 + 6], maze::CellCode::kPill);
	});
}

TEST_F(MazeEditorScenario, AMazeThatBreaksARuleIsSavedAsTextButNotPlayed)
{
	PlayEditing([&](NomWindow* window) {
		MazeEditorWindow* editor = OpenEditor();
		ASSERT_NE(editor, nullptr);
		BView* grid = automation::FindView(editor, "MazeGrid");
		ASSERT_NE(grid, nullptr);
		automation::Click(grid, Centre(11, 6));
		automation::PressKey('p', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForIdle(editor));
		// Both windows have to be idle before the flag is read, or a start still on its way would
		// be missed.
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_FALSE(gGameState.gameRunning);
		EXPECT_EQ(FaultsListed(editor), 1);

		// The text is kept so that an unfinished maze is not lost, while no level file appears for
		// the game to pick up.
		automation::PressKey('s', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForIdle(editor));
		EXPECT_TRUE(std::filesystem::exists(Saved("Mazes/My Mazes.maze")));
		EXPECT_FALSE(std::filesystem::exists(Saved("Nom Levels/My Mazes")));
	});
}

TEST_F(MazeEditorScenario, ALevelFileTheCommandMadeIsPlayedUnderItsName)
{
	MazeDocument text;
	// Marks the maze, so that the check at the end can tell it was this one that got played.
	text.Paint(1, 1, '$');
	const std::string source = fData / "Mine.maze";
	// The temporary stream closes at the end of the statement, so the text is written out before
	// the command reads it.
	std::ofstream(source) << text.Text();
	// The quotes keep the space in the program's name from splitting it. The child process
	// inherits this one's environment.
	const std::string command = "'" + BuiltAppFolder() + "Nomly Deluxe' --make-levels '"
		+ source + "' > /dev/null";
	ASSERT_EQ(system(command.c_str()), 0);

	// The settings name the player's file as they name the game's own.
	NomPrefs* prefs = DefaultPrefs();
	strcpy(prefs->startFile, "Mine");
	prefs->playMode = PLAY_MODE_LINEAR;
	std::filesystem::create_directories(std::filesystem::path(SettingsFile()).parent_path());
	// Written before Play, so that the settings are in place when the game comes up.
	ASSERT_EQ(WritePrefsFile(SettingsFile().c_str(), *prefs), B_OK);
	delete prefs;

	Play(BuiltAppFolder(), [&](NomWindow* window) {
		automation::PressKey('n', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitUntil([&] { return gGameState.gameRunning.load(); }));
		ASSERT_TRUE(automation::WaitForIdle(window));
		BAutolock lock(window);
		EXPECT_STREQ(window->Title(), "Nomly Deluxe @ Level 1, \"Mine\"");
		EXPECT_EQ(gGameState.maze[1 * 20 + 1], maze::CellCode::kHugePill);
	});
}

TEST_F(MazeEditorScenario, ChangesNotSavedAreKeptUntilThePlayerLetsThemGo)
{
	PlayEditing([&](NomWindow*) {
		MazeEditorWindow* editor = OpenEditor();
		ASSERT_NE(editor, nullptr);
		BView* grid = automation::FindView(editor, "MazeGrid");
		ASSERT_NE(grid, nullptr);
		automation::Click(grid, Centre(3, 3));
		ASSERT_TRUE(automation::WaitForIdle(editor));
		const char* changed = "Maze Editor: My Mazes (changed)";
		ASSERT_TRUE(automation::FindWindow(changed).IsValid());

		// The order matters: Cancel leaves the window open under its changed title, and the second
		// pass needs it there to close it again with Discard.
		for (const char* answer : {"Cancel", "Discard"}) {
			SCOPED_TRACE(answer);
			automation::CloseWindow(automation::FindWindow(changed));
			// Waiting first also keeps back() from being called on an empty list.
			ASSERT_TRUE(
				automation::WaitUntil([] { return !automation::AlertTexts().empty(); }));
			EXPECT_NE(automation::AlertTexts().back().find("not saved"), std::string::npos);
			ASSERT_TRUE(automation::PressAlertButton(answer));
		}
		EXPECT_TRUE(automation::WaitForWindowGone(changed));
		EXPECT_FALSE(std::filesystem::exists(Saved("Mazes/My Mazes.maze")));
	});
}

TEST_F(MazeEditorScenario, SeveralMazesGoIntoOneFileAndComeBackFromIt)
{
	PlayEditing([&](NomWindow*) {
		MazeEditorWindow* editor = OpenEditor();
		ASSERT_NE(editor, nullptr);
		BView* grid = automation::FindView(editor, "MazeGrid");
		ASSERT_NE(grid, nullptr);
		// Command-D adds a second maze and makes it the current one, index 1, so the click that
		// follows changes that one.
		automation::PressKey('d', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForIdle(editor));
		automation::Click(grid, Centre(4, 12));
		ASSERT_TRUE(automation::WaitForIdle(editor));
		{
			BAutolock lock(editor);
			ASSERT_EQ(editor->Document().CountMazes(), 2);
			EXPECT_EQ(editor->Document().Current(), 1);
		}
		// A maze the same as another is no level: the second one differs.
		automation::PressKey('s', B_COMMAND_KEY);
		// In the editor this key starts a new file with a single maze. The save before it leaves
		// no changes to ask about.
		automation::PressKey('n', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForIdle(editor));
		EXPECT_TRUE(std::filesystem::exists(Saved("Nom Levels/My Mazes")));
		{
			BAutolock lock(editor);
			EXPECT_EQ(editor->Document().CountMazes(), 1);
		}

		BMessage open(MSG_MAZE_FILE_OPEN);
		open.AddString("name", "My Mazes");
		BMessenger(editor).SendMessage(&open);
		ASSERT_TRUE(automation::WaitForIdle(editor));
		// Steps to the second maze, index 1, where the wall at (4, 12) was painted.
		automation::PressKey('f', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForIdle(editor));
		EXPECT_EQ(Cell(editor, 4, 12), '#');
		BAutolock lock(editor);
		EXPECT_EQ(editor->Document().CountMazes(), 2);
		EXPECT_EQ(editor->Document().Current(), 1);
		// Opening a file and stepping through its mazes must not count as a change.
		EXPECT_FALSE(editor->Document().IsChanged());
	});
}

TEST_F(MazeEditorScenario, ChoosingAFaultTakesTheKeyboardToItsCell)
{
	PlayEditing([&](NomWindow*) {
		MazeEditorWindow* editor = OpenEditor();
		ASSERT_NE(editor, nullptr);
		auto* grid = dynamic_cast<MazeGridView*>(automation::FindView(editor, "MazeGrid"));
		BView* faults = automation::FindView(editor, "MazeFaults");
		ASSERT_NE(grid, nullptr);
		ASSERT_NE(faults, nullptr);
		automation::Click(grid, Centre(12, 7));
		// Takes the cursor away from the fault without adding another, so that finding it at (12,
		// 7) later must come from the choice in the list.
		automation::Click(grid, Centre(1, 1));
		ASSERT_TRUE(automation::WaitForIdle(editor));
		ASSERT_EQ(FaultsListed(editor), 1);
		automation::Click(faults, BPoint(20, 5));
		ASSERT_TRUE(automation::WaitForIdle(editor));
		BAutolock lock(editor);
		EXPECT_EQ(grid->CursorColumn(), 12);
		EXPECT_EQ(grid->CursorRow(), 7);
		EXPECT_TRUE(grid->IsFocus());
	});
}
