#ifndef GAME_REPLAY_GAMERECORDING_H
#define GAME_REPLAY_GAMERECORDING_H

#include <support/SupportDefs.h>

#include <vector>

#include "engine/EngineConstants.h"

// What one turn of the game thread did.
enum TickKind : uint8 {
	kTickGetReady = 0,	// the sprites animated under the "Get Ready" banner
	kTickPaused = 1,	// the game stood paused
	kTickFrame = 2		// a frame of play ran
};

// Turns of one kind in a row, with the requested direction each frame began
// with (0 for the turns that are not frames).
struct TickRun {
	uint8 kind;
	uint8 direction;  // 0 none, 1 left, 2 right, 3 down, 4 up
	uint32 count;	  // turns, at least 1
};

// The frame period from a turn on, as the speed bar set it.
struct PeriodChange {
	uint32 tick;	// the first turn it applies to
	uint32 period;	// microseconds a turn
};

// A level as it started: where it came from and its cells then.
struct RecordedLevel {
	int16 file;
	int16 level;
	uint8 maze[kMazeCells];
};

// A whole game: enough to play it again exactly, and what it came to.
struct GameRecording {
	bool bigLayout;		// played on the 36-pixel cells
	int16 playMode;		// 1 linear, 2 random
	int16 totalLevels;	// levels of the list: completing that many ends the game
	int32 topScore;		// the best score shown when the game started
	uint32 rulesSeed;
	uint32 levelsSeed;
	int32 entryTime;					// the hall-of-fame row's time, 0 until the game ranks
	std::vector<RecordedLevel> levels;	// in the order they were played
	std::vector<PeriodChange> periods;	// the first at turn 0, then rising
	std::vector<TickRun> ticks;

	// The end of the game.
	int32 finalScore;
	int16 levelsCompleted;
	uint32 frames;		 // frames of play over the whole game
	uint32 tickCount;	 // the turns of all runs
	uint32 finalDigest;	 // GameDigest of every frame, chained, and of the end

	GameRecording()
		: bigLayout(false),
		  playMode(0),
		  totalLevels(0),
		  topScore(0),
		  rulesSeed(0),
		  levelsSeed(0),
		  entryTime(0),
		  finalScore(0),
		  levelsCompleted(0),
		  frames(0),
		  tickCount(0),
		  finalDigest(0)
	{
	}
};

#endif
