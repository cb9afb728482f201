#ifndef GAME_REPLAY_REPLAYCURSOR_H
#define GAME_REPLAY_REPLAYCURSOR_H

#include <support/SupportDefs.h>

#include "replay/GameRecording.h"

// Walks a recording a turn at a time, as the game thread played it.
class ReplayCursor {
public:
	explicit ReplayCursor(const GameRecording& recording)
		: fRecording(recording)
	{}

	// The next turn's kind, the direction its frame starts with and its
	// period; false after the last turn.
	bool Next(TickKind* kind, int16* direction, bigtime_t* period);
	// Turns handed out so far.
	uint32 Turns() const { return fTurn; }

private:
	const GameRecording& fRecording;
	size_t fRun = 0;
	uint32 fInRun = 0;
	size_t fPeriod = 0;
	uint32 fTurn = 0;
};

#endif
