#ifndef GAME_EDITOR_MAZEEDITORWINDOW_H
#define GAME_EDITOR_MAZEEDITORWINDOW_H

#include "editor/MazeDocument.h"
#include "editor/MazeTiles.h"

#include <app/Messenger.h>
#include <interface/Window.h>

#include <string>

class BListView;
class BMenu;
class BMenuItem;
class BStringView;
class BTextControl;
class MazeGridView;
class MazePaletteView;

// The maze editor: a file of mazes, one shown at a time on the grid, the
// palette beside it, the faults of the maze shown listed below and framed
// on the grid as they come and go. Save writes the maze text to the player's
// "Mazes" folder ("<file>.maze") and, when no maze of the file breaks a
// rule, its level file to the player's "Nom Levels"; "Play This Maze" saves
// and then has the game play the maze shown.
//
// Built on a thread that holds the game window's lock (it copies the game's
// tiles). Tells its owner MSG_LEVEL_FILE_SAVED and MSG_PLAY_MAZE with the
// level file's "name" and "data" (and the maze's "level" to play), and
// MSG_MAZE_EDITOR_CLOSED when it closes.
class MazeEditorWindow : public BWindow {
public:
	MazeEditorWindow(BPoint topLeft, BMessenger owner);
	~MazeEditorWindow() override;

	void MessageReceived(BMessage* message) override;
	bool QuitRequested() override;

	// For the menus and the tests: what the window shows.
	const MazeDocument& Document() const { return fDocument; }
	std::string FileName() const;
	int32 CountFaultsListed() const;

private:
	void BuildMenus();
	void BuildControls(float top);
	void KeepOnScreen();
	void FillOpenMenu();
	// The document changed: the grid, the faults, the maze's name and place.
	void ShowMaze();
	void ShowFaults();
	void ClearFaults();
	void SetStatus(const std::string& text);

	// False, asking the player first, when there are changes not saved; the
	// command is sent again once the player lets them go.
	bool MayDiscard(BMessage* command);
	void New();
	void Open(const char* name);
	// True when the level file was written too.
	bool Save();
	void Play();
	void ChooseBrush(char character);
	void GoToFault(int32 index);
	void OpenHelp();

	BMessenger fOwner;
	MazeTiles fTiles;
	MazeDocument fDocument;
	MazeGridView* fGrid;
	MazePaletteView* fPalette;
	BListView* fFaultList;
	BTextControl* fFileField;
	BTextControl* fNameField;
	BStringView* fPlace;
	BStringView* fStatus;
	BMenu* fOpenMenu;
	BMenuItem* fUndoItem;
};

#endif
