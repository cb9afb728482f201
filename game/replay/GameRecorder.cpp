/*
 * Builds a recording as the game runs: Begin opens it, LevelStarted and Tick add to it, and Finish
 * closes it with the result. Calls before Begin or after Finish change nothing.
 */
#include "replay/GameRecorder.h"

#include <cstring>

void GameRecorder::Begin(const GameRecording& start)
{
	// Keeps the set-up fields and clears all that play will add.
	fRecording = start;
	fRecording.levels.clear();
	fRecording.periods.clear();
	fRecording.ticks.clear();
	fRecording.finalScore = 0;
	fRecording.levelsCompleted = 0;
	fRecording.frames = 0;
	fRecording.tickCount = 0;
	fRecording.finalDigest = 0;
	fActive = true;
	fFinished = false;
}

void GameRecorder::LevelStarted(int16 file, int16 level, const uint8* maze)
{
	if (!fActive || fFinished)
		return;
	RecordedLevel started;
	started.file = file;
	started.level = level;
	memcpy(started.maze, maze, sizeof(started.maze));
	fRecording.levels.push_back(started);
}

void GameRecorder::Tick(TickKind kind, int16 direction, bigtime_t period)
{
	if (!fActive || fFinished)
		return;
	uint32 micros = uint32(period);
	// tickCount is still this turn's index here, so the first period is stored at turn 0.
	if (fRecording.periods.empty() || fRecording.periods.back().period != micros)
		fRecording.periods.push_back({fRecording.tickCount, micros});
	// Without the 0, a changing direction would split a run of paused turns. Three frames going
	// left and two paused turns give the runs {2, 1, 3} and {1, 0, 2}.
	uint8 wanted = kind == kTickFrame ? uint8(direction) : 0;
	if (!fRecording.ticks.empty() && fRecording.ticks.back().kind == kind
		&& fRecording.ticks.back().direction == wanted)
		fRecording.ticks.back().count++;
	else
		fRecording.ticks.push_back({uint8(kind), wanted, 1});
	fRecording.tickCount++;
	if (kind == kTickFrame)
		fRecording.frames++;
}

void GameRecorder::Finish(int32 score, int16 levelsCompleted, uint32 digest)
{
	if (!fActive || fFinished)
		return;
	fRecording.finalScore = score;
	fRecording.levelsCompleted = levelsCompleted;
	fRecording.finalDigest = digest;
	fFinished = true;
}
