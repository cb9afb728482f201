/*
 * Runs the window's turns from live play or from a loaded recording. TurnSleep gives the wait and
 * RunTurn takes the turn: a live one is recorded and then simulated, while PlayTurn feeds recorded
 * values through the same RunFrame and digest steps. Both ways work on gGameState, so PlayReplay
 * refuses to start over a live game, and EndReplay gives back the top score a replay borrowed.
 */
#include "window/NomWindow.h"

#include "base/GameMessages.h"
#include "base/NomPrefs.h"
#include "base/ReportFatal.h"
#include "base/ScreenLayout.h"
#include "data/GameGraphics.h"
#include "data/NomBitmap.h"
#include "engine/GameState.h"
#include "replay/GameDigest.h"
#include "replay/HallOfFameReplays.h"
#include "replay/ReplayFile.h"
#include "view/NomView.h"

#include <app/Application.h>
#include <app/Message.h>
#include <interface/Alert.h>
#include <support/Autolock.h>

#include <cstdio>


bigtime_t
NomWindow::TurnSleep() const
{
	if (fReplay.IsLoaded())
		return fReplay.IsFullSpeed() ? 0 : fReplay.PendingPeriod();
	return PrefsFramePeriod();
}


void NomWindow::RunTurn(bigtime_t slept)
{
	if (fReplay.IsLoaded()) {
		PlayTurn();
		return;
	}
	gGameState.clock += slept;
	// The get-ready banner outranks pause: with both set, the turn counts as kTickGetReady.
	const TickKind kind = fView->IsGetReady() ? kTickGetReady
		: gGameState.paused					  ? kTickPaused
											  : kTickFrame;
	// Recorded before the frame runs, so the stored direction is the one the frame starts with.
	// Waiting turns are recorded too, because they also advance the clock.
	fRecorder.Tick(kind, gGameState.requestedDirection, slept);
	if (kind == kTickGetReady) {
		if (gBackgroundWorld != nullptr && gBackgroundWorld->IsValid())
			fView->AnimateUnderBanner();
	} else if (kind == kTickFrame) {
		fView->RunFrame();
		// Each digest takes the previous one as input, so it depends on every frame so far and on
		// their order. PlayTurn must update it at the same point.
		fPlayDigest = GameDigest(gGameState, fPlayDigest);
	}
}


// A turn as it was recorded: the keys that ended the wait or paused the game
// are gone, so the turn's kind says what they did.
void NomWindow::PlayTurn()
{
	TickKind kind;
	int16 direction;
	bigtime_t period;
	if (!fReplay.TakeTurn(&kind, &direction, &period)) {
		// The game went on past its recording.
		StopGame();
		fReplay.WentOtherwise();
		ReplayEnded();
		return;
	}
	// The clock moves by the recorded period, not by the time really slept: a turn recorded at
	// 50000 adds 50000 even at full speed, where TurnSleep returns 0.
	gGameState.clock += period;
	if (kind == kTickGetReady) {
		// The recording still waits at the banner but the game has left it, so the two have parted
		// and the replay ends here.
		if (!fView->IsGetReady()) {
			StopGame();
			fReplay.WentOtherwise();
			ReplayEnded();
			return;
		}
		if (gBackgroundWorld != nullptr && gBackgroundWorld->IsValid())
			fView->AnimateUnderBanner();
		return;
	}
	fView->LeaveGetReady();
	if ((kind == kTickPaused) != gGameState.paused)
		fView->ShowPaused(kind == kTickPaused);
	if (kind == kTickFrame) {
		gGameState.requestedDirection = direction;
		fView->RunFrame();
		fPlayDigest = GameDigest(gGameState, fPlayDigest);
	}
}


// Returns nullptr once the replay has begun, otherwise the text to show. Both refusals come before
// any change, so a replay already running goes on.
const char*
NomWindow::PlayReplay(GameRecording&& recording, bool fullSpeed)
{
	// A replay gives way to another; a game being played does not.
	if (gGameState.gameRunning && !fReplay.IsLoaded())
		return "A game is under way: end it before watching a replay.";
	if (recording.bigLayout != gLayout.bigGraphics)
		return "The replay was played at the other size of the game and cannot be shown "
			   "at this one.";
	if (gGameState.gameRunning)
		StopGame();
	// Must come before the top score is saved. With a real top score of 5000 and an earlier replay
	// showing 3000, saving first would keep 3000 as the real one.
	EndReplay();
	fTopScoreBeforeReplay = gGameState.topScore;
	gGameState.topScore = recording.topScore;
	gGameState.rules.Seed(recording.rulesSeed);
	gGameState.levels.Seed(recording.levelsSeed);
	// Read out before the recording is moved into the deck.
	const int16 file = recording.levels[0].file;
	const int16 level = recording.levels[0].level;
	fReplay.Load(std::move(recording), fullSpeed);
	fView->SetReplay(&fReplay);
	BeginGame(file, level);
	return nullptr;
}


void NomWindow::ReplayEnded()
{
	if (!fReplay.IsFullSpeed())
		return;
	BMessage result(MSG_REPLAY_CHECKED);
	result.AddInt32("score", gGameState.score);
	result.AddInt16("levels", gGameState.levelsCompleted);
	result.AddInt32("frames", int32(fReplay.FramesPlayed()));
	result.AddBool("recorded", fReplay.GetOutcome() == ReplayDeck::kAsRecorded);
	const GameRecording& recording = fReplay.Recording();
	result.AddInt32("recorded score", recording.finalScore);
	result.AddInt16("recorded levels", recording.levelsCompleted);
	result.AddInt32("recorded frames", int32(recording.frames));
	be_app->PostMessage(&result);
}


void NomWindow::EndReplay()
{
	if (!fReplay.IsLoaded())
		return;
	gGameState.topScore = fTopScoreBeforeReplay;
	// The view lets go of the deck before its recording is ejected.
	fView->SetReplay(nullptr);
	fReplay.Eject();
}


void NomWindow::KeepReplay(int16 row)
{
	// The copy gets the time of its high score row, read under the preferences lock. The row must
	// already be a valid index.
	GameRecording recording = fRecorder.Recording();
	{
		BAutolock lock(PrefsLock());
		recording.entryTime = gPrefs->highScores[row].when;
	}
	if (HallOfFameReplays::Keep(recording, row) != B_OK)
		fprintf(stderr, "The replay of this game could not be kept in %s.\n",
			HallOfFameReplays::Folder(false).c_str());
}


// A replay named on the command line: one that cannot be shown ends the run.
void NomWindow::PlayReplayFile(BMessage* message)
{
	const char* path = nullptr;
	if (message->FindString("path", &path) != B_OK)
		return;
	GameRecording recording;
	const char* error = ReplayFile::Load(path, &recording);
	bool verify = false;
	message->FindBool("verify", &verify);
	if (error == nullptr)
		error = PlayReplay(std::move(recording), verify);
	if (error != nullptr)
		ReportFatalFormat("%s: %s", path, error);
}


void NomWindow::PlayRowReplay(BMessage* message)
{
	int16 row = -1;
	if (message->FindInt16("row", &row) != B_OK || row < 0 || row >= kHighScoreCount)
		return;
	HighScoreEntry entry;
	{
		BAutolock lock(PrefsLock());
		entry = gPrefs->highScores[row];
	}
	// A row without a replay of its own, or one asked for during a game,
	// plays nothing.
	GameRecording recording;
	const char* error = HallOfFameReplays::Load(row, entry, &recording);
	// A running replay does not count as a game, so another row may replace it.
	const bool gameUnderWay = gGameState.gameRunning && !fReplay.IsLoaded();
	if (error == HallOfFameReplays::kNoReplay || gameUnderWay)
		return;
	if (error == nullptr)
		error = PlayReplay(std::move(recording), false);
	if (error != nullptr) {
		BAlert* alert = new BAlert("", error, "Okay");
		alert->Go(nullptr);
		return;
	}
	Activate();
}
