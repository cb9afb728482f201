/*
 * Takes a game from its start through its levels to its end. StartGame seeds the generators, picks
 * the first level and opens a recording; BeginGame resets the state, shows the level and starts
 * the game thread. From then on CheckLevelAndGame, run at the end of a frame, either moves to the
 * level ChooseNextLevel names or calls EndGame. A loaded replay takes the same path, but its
 * levels come from the recording and its result goes to the replay deck.
 */
#include "window/NomWindow.h"

#include "dialogs/NomScoreWindow.h"

#include "audio/NomSounds.h"
#include "base/NomPrefs.h"
#include "base/ReportFatal.h"
#include "base/ScreenLayout.h"
#include "data/GameGraphics.h"
#include "data/LevelList.h"
#include "data/NomBitmap.h"
#include "engine/EngineConstants.h"
#include "engine/GameState.h"
#include "replay/GameDigest.h"
#include "view/NomView.h"
#include "window/GameThread.h"
#include "window/LevelSequence.h"

#include <interface/MenuItem.h>
#include <kernel/OS.h>
#include <support/Autolock.h>

// Returns a copy read under the settings lock, so no caller holds that lock while it works.
static int16
PlayMode()
{
	BAutolock lock(PrefsLock());
	return gPrefs->playMode;
}


void NomWindow::StartGame()
{
	// A replay still loaded would otherwise supply this game's levels and take its result.
	EndReplay();
	GameRecording start;
	start.rulesSeed = uint32(system_time());
	// One clock reading gives two different seeds: 0x0000000F for the rules makes 0xFFFFFFF0 for
	// the levels.
	start.levelsSeed = ~start.rulesSeed;
	start.bigLayout = gLayout.bigGraphics;
	start.playMode = PlayMode();
	start.totalLevels = gLevelList.TotalLevels();
	start.topScore = gGameState.topScore;
	gGameState.rules.Seed(start.rulesSeed);
	// The seeding and the clearing of played levels come before PickRandomLevel, which depends on
	// both.
	gGameState.levels.Seed(start.levelsSeed);
	gLevelList.ClearPlayedLevels();

	int16 file;
	int16 level;
	if (fPlayFile >= 0) {
		file = fPlayFile;
		level = fPlayLevel;
		// Used once: the game after this one follows the play mode again.
		fPlayFile = -1;
	} else if (start.playMode == PLAY_MODE_RANDOM)
		level = PickRandomLevel(gLevelList, gGameState.levels, &file);
	else {
		file = gLevelList.StartFile();
		level = gLevelList.StartLevel();
	}
	// The recording must be open before BeginGame adds the first level to it.
	fRecorder.Begin(start);
	BeginGame(file, level);
}


void NomWindow::BeginGame(int16 file, int16 level)
{
	if (gSounds != nullptr)
		gSounds->GameStarting();
	fNewItem->SetEnabled(false);
	fMainScreenItem->SetEnabled(true);

	gGameState.levelsCompleted = 0;
	gGameState.score = 0;
	gGameState.extraLifeBase = 0;
	gGameState.extraLifeStep = kFirstExtraLifeStep;
	gGameState.lives = kStartLives;
	gGameState.clock = 0;
	fPlayDigest = 0;
	// Set before the thread starts, since its loop ends as soon as it finds the flag false.
	gGameState.gameRunning = true;
	gGameState.paused = false;
	gGameState.autoPaused = false;
	fView->ResetFlags();

	{
		BAutolock lock(this);
		if (fView->State() != NOM_VIEW_GAME_SCREEN)
			fView->ShowMainScreenControls(false);
		// Tab may have moved the focus to a main-screen button: the keys
		// steer the game again, whatever started it.
		fView->MakeFocus(true);
		// Stored before StartLevel, as the status display takes the level's number and file from
		// the game state.
		gGameState.currentLevelFile = file;
		gGameState.currentLevel = level;
		fView->StartLevel(file, level);
		fRecorder.LevelStarted(file, level, gGameState.maze);
	}

	fView->SetState(NOM_VIEW_GAME_SCREEN);
	if (gBackgroundWorld != nullptr)
		fView->Invalidate(gBackgroundWorld->Bounds());
	UpdateIfNeeded();
	fView->EnterGetReady();

	// Comes last, when the state, the view and the "Get Ready" wait are set up for the first turn.
	if (!GameThread::Start(this))
		ReportFatalFormat("%s $ Cannot start game thread,", "NomWindow");
}


void NomWindow::ReturnToMainScreen()
{
	if (fView->State() != NOM_VIEW_GAME_SCREEN)
		return;
	StopGame();
	EndReplay();
	if (gSounds != nullptr)
		gSounds->GameEnded();

	if (gBackgroundWorld != nullptr)
		fView->ClearArea(gBackgroundWorld->Bounds());
	fView->SetState(NOM_VIEW_MAIN_SCREEN);
	fView->ShowMainScreenControls(true);
	fView->Invalidate();
	UpdateIfNeeded();

	UpdateGameMenus();
	SetTitle("Nomly Deluxe");
}


// Reads the view's state, so it must follow SetState. After a game ends on the game screen, "Main
// Screen" stays enabled as the way back.
void NomWindow::UpdateGameMenus()
{
	if (fView->State() == NOM_VIEW_MAIN_SCREEN)
		fMainScreenItem->SetEnabled(false);
	fNewItem->SetEnabled(true);
}


void NomWindow::EndGame(BBitmap* banner)
{
	fView->EndGame(banner);
	fView->Draw(gLayout.playfield);
	UpdateGameMenus();
	// A replay stops here: it is neither offered to the high scores nor kept as a new recording.
	if (fReplay.IsLoaded()) {
		fReplay.GameEnded(gGameState.score, gGameState.levelsCompleted,
			GameDigest(gGameState, fPlayDigest));
		ReplayEnded();
		return;
	}
	fRecorder.Finish(gGameState.score, gGameState.levelsCompleted,
		GameDigest(gGameState, fPlayDigest));
	// The recording is finished by now, so KeepReplay can store it under the row the score took.
	if (OfferHighScore(gGameState.score, gGameState.levelsCompleted, DialogPosition(),
			BMessenger(this), &fLastHallRow))
		KeepReplay(fLastHallRow);
}


bool NomWindow::ChooseNextLevel(int16* file, int16* level)
{
	if (fReplay.IsLoaded())
		return fReplay.LevelAfter(gGameState.levelsCompleted, file, level);
	if (PlayMode() == PLAY_MODE_RANDOM)
		*level = PickRandomLevel(gLevelList, gGameState.levels, file);
	else
		*level = NextLinearLevel(gLevelList, file, gGameState.currentLevel);
	// The count already includes the level just completed: with 50 levels, the fiftieth gives 50 <
	// 50, and the game is over. The list itself would wrap and never end.
	return gGameState.levelsCompleted < gLevelList.TotalLevels();
}


void NomWindow::CheckLevelAndGame()
{
	if (gGameState.foodRemaining == 0) {
		// Counted before ChooseNextLevel, whose replay lookup and end test both use the new
		// number.
		gGameState.levelsCompleted++;
		int16 file = gGameState.currentLevelFile;
		int16 level = gGameState.currentLevel;
		const bool goesOn = ChooseNextLevel(&file, &level);
		gGameState.currentLevelFile = file;
		gGameState.currentLevel = level;

		if (goesOn) {
			fView->StartLevel(file, level);
			fRecorder.LevelStarted(file, level, gGameState.maze);
			fView->Draw(fView->Bounds());
			fView->EnterGetReady();
		} else
			EndGame(fView->LastLevelBanner());
	}

	// A game the last level has just ended is not also lost.
	if (gGameState.gameRunning && gGameState.lives == 0) {
		if (gSounds != nullptr)
			gSounds->PlayEffect(SND_GAME_OVER, 2);
		EndGame(fView->GameOverBanner());
	}
}
