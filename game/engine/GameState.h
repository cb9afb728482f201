#ifndef GAME_ENGINE_GAMESTATE_H
#define GAME_ENGINE_GAMESTATE_H

#include <atomic>

#include <interface/Rect.h>
#include <support/SupportDefs.h>

#include "engine/EngineConstants.h"
#include "engine/GameRandom.h"

struct SpriteRecord;

// Everything a game in progress is made of; shared by the game thread and the
// window thread under the window's lock, except the three flags, which the
// window thread writes and the game thread reads without it.
struct GameState {
	SpriteRecord* sprites[kSpriteCount];
	uint8 maze[kMazeCells];
	int16 foodRemaining;
	int16 foodAtStart;
	int32 score;
	int32 topScore;
	int16 lives;
	int32 extraLifeBase;
	int32 extraLifeStep;
	int16 levelsCompleted;
	int16 currentLevelFile;
	int16 currentLevel;
	int16 requestedDirection;
	int16 ghostChain;
	int32 frameCounter;
	bigtime_t powerStart;
	bigtime_t lastFruitTime;
	BRect collision;
	// The game's own time: the frame periods of every turn of the game thread
	// since the game started. The rules read it instead of the system's clock.
	bigtime_t clock;
	// The rules' chance and the random play's choice of levels, seeded when
	// a game starts; apart, so that a game replays without the level list.
	GameRandom rules;
	GameRandom levels;
	std::atomic<bool> gameRunning;
	std::atomic<bool> paused;
	std::atomic<bool> autoPaused;
};

// The one game of the process. Written and read by the thread that holds the
// game window's lock (its own or the game thread); the three flags by any.
extern GameState gGameState;

#endif
