/*
 * Builds the game window and carries out its commands. The constructor puts the view below the
 * menu bar, prepares the graphics and leaves the game stopped. DispatchMessage takes the menu
 * commands and the dialogs' messages itself and passes the rest to BWindow. The window and the
 * game thread share the flags in gGameState: clearing gameRunning ends the thread's loop, while
 * paused and autoPaused tell whether the game waits and whether losing the focus caused it. The
 * sound set arrives later by message, so gSounds is tested before use.
 */
#include "window/NomWindow.h"

#include "audio/NomSounds.h"
#include "base/GameMessages.h"
#include "base/NomPrefs.h"
#include "base/ScreenLayout.h"
#include "data/GameGraphics.h"
#include "data/LevelList.h"
#include "dialogs/NomScoreWindow.h"
#include "engine/GameState.h"
#include "view/NomView.h"

#include <app/Application.h>
#include <app/Message.h>
#include <interface/MenuBar.h>
#include <kernel/OS.h>
#include <support/Autolock.h>

NomWindow::NomWindow()
	: BWindow(BRect(50, 50, gLayout.contentWidth + 50, gLayout.contentHeight + 50),
		"Nomly Deluxe", B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE,
		B_CURRENT_WORKSPACE),
	  fMenuBar(nullptr),
	  fView(nullptr),
	  fNewItem(nullptr),
	  fMainScreenItem(nullptr),
	  fLinearPlayItem(nullptr),
	  fRandomPlayItem(nullptr),
	  fMusicMenu(nullptr),
	  fMusicsMenu(nullptr),
	  fLastHallRow(-1),
	  fTopScoreBeforeReplay(0),
	  fPlayDigest(0)
{
	BAutolock lock(this);

	// The bar comes first, as its height decides the window's size and where the view begins.
	BuildMenuBar();
	const BRect barFrame = fMenuBar->Frame();
	// Frames include their last pixel: a bar from 0 to 19 is 20 pixels high.
	const float barHeight = barFrame.bottom - barFrame.top + 1;
	// The content below the menu bar is exactly the content size; a size
	// given to ResizeTo is the inclusive width, one less than the pixels.
	ResizeTo(gLayout.contentWidth - 1, gLayout.contentHeight + barHeight - 1);

	// Bounds is read after the resize, so the view gets exactly the area left below the bar.
	BRect viewFrame = Bounds();
	viewFrame.top += barHeight;
	fView = new NomView(viewFrame, "NomWindow_MainView", B_FOLLOW_ALL_SIDES,
		B_WILL_DRAW | B_PULSE_NEEDED);
	AddChild(fView);
	fView->MakeFocus(true);
	// Lets the view call back at the end of a frame, where the window decides on the next level or
	// the end of the game.
	fView->SetFrameEndCheck([this] { CheckLevelAndGame(); });

	// In microseconds: the view, created with B_PULSE_NEEDED, gets four pulses a second.
	SetPulseRate(250000);

	// Each step reports its own failure; the application then stops.
	if (LoadXSheets()) {
		// The frame sets are cut from the loaded sheets, so this runs only after LoadXSheets
		// succeeds.
		if (gGraphicsSource != nullptr)
			GrabSheets(gGraphicsSource, gLayout.cellSize);
		CreateBackgroundWorld(gLayout.contentWidth, gLayout.contentHeight);
	}

	gGameState.gameRunning = false;
	gGameState.paused = false;
	gGameState.autoPaused = false;
}


NomWindow::~NomWindow()
{
	// Both hooks capture this window; left in place, the sound set could call into a destroyed
	// object.
	if (gSounds != nullptr) {
		gSounds->SetMusicSelectedHook(nullptr);
		gSounds->SetMusicStartedHook(nullptr);
	}
}


bool NomWindow::ScanLevels()
{
	// The leading :: reaches the free function; without it the method would call itself.
	return ::ScanLevels();
}


void NomWindow::TakeSounds(NomSounds* sounds)
{
	// The first sound set stays; one arriving later is ignored.
	if (gSounds != nullptr)
		return;
	// Set on this thread with the window locked, as the game thread reads it.
	gSounds = sounds;
	fView->TakeSounds();
	if (gSounds == nullptr)
		return;
	// The hooks and the music menu are set up before the launch music starts, so its start already
	// reaches the view.
	gSounds->SetMusicStartedHook([this] { fView->MusicStarted(); });
	EnableSoundMenus();
	FillMusicsMenu();
	gSounds->StartLaunchMusic();
	// A game begun before (a replay named at the start) has the game's music
	// rules, as if the launch music had started first.
	if (fView->IsGameShown())
		gSounds->GameStarting();
}


// Commands are caught here, ahead of the normal delivery to a handler, so they work whichever view
// has the focus. A case that does not call BWindow::DispatchMessage ends the message's way.
void NomWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
	switch (message->what) {
		case MSG_SOUNDS_READY: {
			void* sounds = nullptr;
			if (message->FindPointer("sounds", &sounds) == B_OK)
				TakeSounds(static_cast<NomSounds*>(sounds));
			break;
		}
		case MSG_NEW_GAME:
			// Only one game at a time, whatever sent the command.
			if (!gGameState.gameRunning)
				StartGame();
			break;
		case MSG_MAIN_SCREEN:
			ReturnToMainScreen();
			break;
		case MSG_RANDOM_PLAY:
			SetRandomPlay();
			break;
		case MSG_MUSIC_IN_GAME:
			SoundCommand([this](NomSounds& sounds) {
				sounds.SwitchMusicInGame(fView->IsGameShown());
			});
			break;
		case MSG_SOUNDS_IN_GAME:
			SoundCommand([](NomSounds& sounds) { sounds.SwitchSoundsInGame(); });
			break;
		case MSG_WAKA_WAKA:
			SoundCommand([](NomSounds& sounds) { sounds.SwitchWakaWaka(); });
			break;
		case MSG_PLAY_NEXT_MUSIC:
			SoundCommand([](NomSounds& sounds) { sounds.PlayNextMusicByMode(); });
			break;
		case MSG_MUSIC_ON_OFF:
			SoundCommand([](NomSounds& sounds) { sounds.SwitchMusicOnOff(); });
			break;
		case MSG_SELECT_MUSIC: {
			int32 index = -1;
			// The sound set takes a 16-bit index. Without the upper limit 65536 would be cut to 0
			// and select the first music.
			if (message->FindInt32("index", &index) == B_OK && index <= INT16_MAX)
				SoundCommand([index](NomSounds& sounds) { sounds.SelectMusic(int16(index), true); });
			break;
		}
		case MSG_CYCLE_NEVER:
			SoundCommand([](NomSounds& sounds) { sounds.SetMusicCycleNever(); });
			break;
		case MSG_CYCLE_IN_MENUS:
			SoundCommand([](NomSounds& sounds) { sounds.SwitchMusicCycle(MUSIC_CYCLE_IN_MENUS); });
			break;
		case MSG_CYCLE_IN_GAME:
			SoundCommand([](NomSounds& sounds) { sounds.SwitchMusicCycle(MUSIC_CYCLE_IN_GAME); });
			break;
		case MSG_PREFERENCES:
			OpenPreferences();
			break;
		case MSG_LINEAR_PLAY:
			OpenLevels();
			break;
		case MSG_HALL_OF_FAME:
			OpenHallOfFame();
			break;
		case MSG_PREFS_CLOSED:
			fPrefsWindow.Clear();
			break;
		case MSG_LEVELS_CLOSED:
			LevelsClosed(message);
			break;
		case MSG_HALL_OF_FAME_CLOSED:
			HallOfFameClosed();
			break;
		case MSG_EDIT_MAZES:
			OpenMazeEditor();
			break;
		case MSG_MAZE_EDITOR_CLOSED:
			fMazeEditor.Clear();
			break;
		case MSG_LEVEL_FILE_SAVED:
			PutLevelFile(message);
			break;
		case MSG_PLAY_MAZE:
			PlayMaze(message);
			break;
		case MSG_HIGH_SCORE_NAMED:
			HighScoreNamed(message);
			break;
		case MSG_PLAY_REPLAY_FILE:
			PlayReplayFile(message);
			break;
		case MSG_PLAY_ROW_REPLAY:
			PlayRowReplay(message);
			break;
		case B_CONTROLLER_PRESSED: {
			int32 button = 0;
			if (message->FindInt32("button", &button) == B_OK)
				fView->ControllerPressed(uint32(button));
			break;
		}
		case B_KEY_DOWN:
			// The full-screen key is used up here and does not reach the focused view as a game
			// key.
			if (IsFullScreenKey(message))
				ToggleFullScreen();
			else
				BWindow::DispatchMessage(message, handler);
			break;
		default:
			BWindow::DispatchMessage(message, handler);
			break;
	}
}


bool NomWindow::QuitRequested()
{
	// The game is stopped before the application is told to quit, so its thread leaves the loop at
	// its next check.
	StopGame();
	be_app->PostMessage(B_QUIT_REQUESTED);
	return BWindow::QuitRequested();
}


void NomWindow::WindowActivated(bool active)
{
	BWindow::WindowActivated(active);
	const BRect playfield = gLayout.playfield;
	if (!active) {
		// A pause the player chose stays the player's: reactivation must not
		// lift it.
		// A replay keeps to its recording.
		if (gGameState.gameRunning && !fView->IsGetReady() && !gGameState.paused
			&& !fReplay.IsLoaded()) {
			// autoPaused marks this pause as the window's own. If the player had paused already,
			// it stays false and the branch for reactivation leaves the game paused.
			gGameState.autoPaused = true;
			gGameState.paused = true;
			snooze(10000);
			fView->Invalidate(playfield);
		}
		// Without a running game there is nothing to pause; only the main screen's controls follow
		// the focus.
		if (!gGameState.gameRunning)
			fView->EnableMainScreenControls(false);
		return;
	}

	if (gGameState.autoPaused) {
		gGameState.autoPaused = false;
		gGameState.paused = false;
		fView->Invalidate(playfield);
	}
	if (!gGameState.gameRunning)
		fView->EnableMainScreenControls(true);
}


void NomWindow::StopGame()
{
	gGameState.gameRunning = false;
	snooze(1000);
}


// Takes effect during a game too: the play mode is read again whenever a level has been completed,
// so the next one is already random.
void NomWindow::SetRandomPlay()
{
	{
		// The inner block gives the settings lock back before the menu is touched.
		BAutolock lock(PrefsLock());
		gPrefs->playMode = PLAY_MODE_RANDOM;
	}
	MarkPlayMode(PLAY_MODE_RANDOM);
}
