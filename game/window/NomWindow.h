#ifndef GAME_WINDOW_NOMWINDOW_H
#define GAME_WINDOW_NOMWINDOW_H

#include "dialogs/DialogSlot.h"
#include "replay/GameRecorder.h"
#include "replay/ReplayDeck.h"

#include <interface/Window.h>

#include <functional>

class BBitmap;
class BMenu;
class MazeEditorWindow;
class NomHOFWindow;
class NomLevelsWindow;
class NomPrefsWindow;
class BMenuBar;
class BMenuItem;
class NomSounds;
class NomView;

// The game's one main window: the menu bar, the game view below it, the
// commands of the menus, the automatic pause when it loses the focus, and
// the course of a game from "New" to its end. Building it loads the
// animation sheets, cuts the frame sets and makes the background world.
class NomWindow : public BWindow {
public:
	NomWindow();
	virtual ~NomWindow();

	virtual void DispatchMessage(BMessage* message, BHandler* handler);
	virtual bool QuitRequested();
	virtual void WindowActivated(bool active);

	// Reads "Nom Levels"; false after a fatal report.
	bool ScanLevels();

	// A new game from the first level of the play mode.
	void StartGame();
	// Ends the game shown and goes back to the main screen.
	void ReturnToMainScreen();
	// Stops a running game: clears the running flag and gives a frame under
	// way the time to finish.
	void StopGame();

	// "New" enabled; "Main Screen" only while a game is shown.
	void UpdateGameMenus();
	// Marks the play mode's item in the Options menu.
	void MarkPlayMode(int16 playMode);

	// The game thread's turns: the sleep before the next one, and the turn
	// itself, with the window locked: a step of the "Get Ready" wait, a turn
	// of pause or a frame, recorded as it is played or taken from the replay
	// being played back. slept is the period the thread slept before it.
	bigtime_t TurnSleep() const;
	void RunTurn(bigtime_t slept);

	// Shows a recorded game in the window; nullptr, or why it cannot be shown.
	// fullSpeed plays it without sleeping and reports the result to the
	// application.
	const char* PlayReplay(GameRecording&& recording, bool fullSpeed);

	NomView* View() const { return fView; }
	BMenuBar* MenuBar() const { return fMenuBar; }

private:
	void BuildMenuBar();
	// The sound set made beside the window's start: the hooks, the music bar
	// and the sound menus take it, then the launch music starts.
	void TakeSounds(NomSounds* sounds);
	void EnableSoundMenus();
	// Marks the sound options of the Options and "Cycle Music" menus as the
	// settings hold them.
	void SoundCommand(const std::function<void(NomSounds&)>& command);
	void MarkSoundOptions();
	void FillMusicsMenu();
	// Marks the music the sound set has selected in the "Musics" submenu.
	void MarkMusic(int16 index);
	// F11 or Alt+Return: the whole screen or the window, remembered for the
	// next start.
	static bool IsFullScreenKey(BMessage* message);
	void ToggleFullScreen();
	void SetRandomPlay();
	// Run by every frame, on the game thread with the window locked: the next
	// level once the food is gone, the end of the game.
	void CheckLevelAndGame();
	void EndGame(BBitmap* banner);
	// The dialogs: opened once, brought to the front when asked again.
	void OpenPreferences();
	void OpenLevels();
	void OpenHallOfFame();
	void HallOfFameClosed();
	void LevelsClosed(BMessage* message);
	void HighScoreNamed(BMessage* message);
	BPoint DialogPosition() const;
	// The maze editor, the level files it saves, and a game on one of its
	// mazes.
	void OpenMazeEditor();
	void PutLevelFile(BMessage* message);
	void PlayMaze(BMessage* message);
	// The game start both a new game and a replay go through, from the
	// first level on to the game thread.
	void BeginGame(int16 file, int16 level);
	// The level after the one completed: false when the game is over.
	bool ChooseNextLevel(int16* file, int16* level);
	void KeepReplay(int16 row);
	void PlayTurn();
	// At full speed, tells the application how the replay came out.
	void ReplayEnded();
	// Leaves a replay shown: the window plays again from here on.
	void EndReplay();
	void PlayReplayFile(BMessage* message);
	void PlayRowReplay(BMessage* message);

	BMenuBar* fMenuBar;
	NomView* fView;
	BMenuItem* fNewItem;
	BMenuItem* fMainScreenItem;
	BMenuItem* fLinearPlayItem;
	BMenuItem* fRandomPlayItem;
	BMenu* fMusicMenu;
	BMenu* fMusicsMenu;
	DialogSlot<NomPrefsWindow> fPrefsWindow;
	DialogSlot<NomLevelsWindow> fLevelsWindow;
	DialogSlot<NomHOFWindow> fHOFWindow;
	DialogSlot<MazeEditorWindow> fMazeEditor;
	// The level the next game starts from instead of the play mode's, once;
	// -1 for none.
	int16 fPlayFile = -1;
	int16 fPlayLevel = 0;
	int16 fLastHallRow;		 // where the last final score went, -1 for none
	GameRecorder fRecorder;	 // the game being played
	ReplayDeck fReplay;		 // the game being played back
	int32 fTopScoreBeforeReplay;
	uint32 fPlayDigest;	 // GameDigest of the frames of this game so far
};

#endif
