#ifndef GAME_REPLAY_REPLAYDECK_H
#define GAME_REPLAY_REPLAYDECK_H

#include <support/SupportDefs.h>

#include <memory>

#include "replay/GameRecording.h"
#include "replay/ReplayCursor.h"

// A recording being played back: the turns in order, the levels in the order
// they were played, and whether the playing came to what was recorded. Loaded
// by the window's thread before the game thread starts, then used by the
// thread that holds the game window's lock.
class ReplayDeck {
public:
	// fullSpeed: no sleep between turns.
	void Load(GameRecording&& recording, bool fullSpeed);
	void Eject();
	bool IsLoaded() const { return fLoaded; }
	bool IsFullSpeed() const { return fFullSpeed; }
	const GameRecording& Recording() const { return fRecording; }

	// The period before the next turn; 0 when the recording has run out.
	bigtime_t PendingPeriod() const { return fHasPending ? fPending.period : 0; }
	// The next turn; false when the recording has run out.
	bool TakeTurn(TickKind* kind, int16* direction, bigtime_t* period);

	// The level played after `completed` levels; false when there is none.
	bool LevelAfter(int16 completed, int16* file, int16* level) const;
	const uint8* MazeAfter(int16 completed) const;

	enum Outcome {
		kPlaying,
		kAsRecorded,  // every turn played, the same score, levels, frames and digest
		kOtherwise
	};
	// The game played back has ended with these.
	void GameEnded(int32 score, int16 levelsCompleted, uint32 digest);
	// The game went otherwise than the recording (it ran past its end, or it
	// was not waiting where the recording waited).
	void WentOtherwise() { fOutcome = kOtherwise; }
	Outcome GetOutcome() const { return fOutcome; }
	uint32 FramesPlayed() const { return fFrames; }

private:
	struct Turn {
		TickKind kind;
		int16 direction;
		bigtime_t period;
	};

	GameRecording fRecording;
	std::unique_ptr<ReplayCursor> fCursor;
	Turn fPending = {kTickFrame, 0, 0};
	bool fHasPending = false;
	bool fLoaded = false;
	bool fFullSpeed = false;
	uint32 fFrames = 0;
	Outcome fOutcome = kPlaying;
};

#endif
