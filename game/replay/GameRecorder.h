#ifndef GAME_REPLAY_GAMERECORDER_H
#define GAME_REPLAY_GAMERECORDER_H

#include <support/SupportDefs.h>

#include "replay/GameRecording.h"

// Keeps the game being played as a recording: a few bytes a change of input,
// nothing a frame. Used by whichever thread holds the game window's lock.
class GameRecorder {
public:
	// A new game: its layout, play mode, level count, top score and seeds.
	void Begin(const GameRecording& start);
	void LevelStarted(int16 file, int16 level, const uint8* maze);
	// One turn of the game thread; direction is what the frame starts with.
	void Tick(TickKind kind, int16 direction, bigtime_t period);
	void Finish(int32 score, int16 levelsCompleted, uint32 digest);

	const GameRecording& Recording() const { return fRecording; }

private:
	GameRecording fRecording;
	bool fActive = false;	 // a game has begun
	bool fFinished = false;	 // and ended: nothing more is added
};

#endif
