#ifndef GAME_WINDOW_NOMWINDOW_H
#define GAME_WINDOW_NOMWINDOW_H

#include <interface/Window.h>

class BMenu;
class BMenuBar;
class BMenuItem;

// The game's one main window: the menu bar, the game view below it, the
// commands of the menus, and the automatic pause when it loses the focus.
// Building it loads the animation sheets, cuts the frame sets and makes the
// background world.
class NomWindow : public BWindow {
public:
	NomWindow();
	virtual ~NomWindow();

	virtual void DispatchMessage(BMessage* message, BHandler* handler);
	virtual bool QuitRequested();
	virtual void WindowActivated(bool active);

	// Reads "Nom Levels"; false after a fatal report.
	bool ScanLevels();

	// Stops a running game: clears the running flag and gives a frame under
	// way the time to finish.
	void StopGame();

	// "New" enabled; "Main Screen" only while a game is shown.
	void UpdateGameMenus();
	// Marks the play mode's item in the Options menu.
	void MarkPlayMode(int16 playMode);

	BMenuBar* MenuBar() const { return fMenuBar; }
	BMenu* MusicsMenu() const { return fMusicsMenu; }

private:
	void BuildMenuBar();
	void SetRandomPlay();

	BMenuBar* fMenuBar;
	BMenuItem* fNewItem;
	BMenuItem* fMainScreenItem;
	BMenuItem* fLinearPlayItem;
	BMenuItem* fRandomPlayItem;
	BMenu* fMusicsMenu;
};

#endif
