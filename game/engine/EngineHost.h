#ifndef GAME_ENGINE_ENGINEHOST_H
#define GAME_ENGINE_ENGINEHOST_H

#include <support/SupportDefs.h>

#include "audio/SoundEffectId.h"

struct SpriteRecord;

// Status-line numbers that UpdateFoodAndLives redraws.
enum : uint32 {
	kShowFood = 1,
	kShowLives = 2
};

// What the rules need from the rest of the game: the clock, chance, the
// screen, the sounds and the level list. The view provides it during play;
// tests provide their own. The rules take time and chance only from here,
// and decide nothing by the sounds (they only choose whether to start one),
// so a game is its seeds, its levels and the keys of each frame.
class EngineHost {
public:
	virtual ~EngineHost() = default;

	// The game's time, in microseconds: never the system's clock during play.
	virtual bigtime_t Now() = 0;
	// 0 to 2^31 - 1 from the game's seeded generator.
	virtual int32 Random() = 0;
	virtual void Sleep(bigtime_t microseconds) = 0;

	// Adds points by the scoring rule and refreshes the numbers it changed.
	virtual void AddScore(int32 points) = 0;
	virtual void UpdateFoodAndLives(uint32 mask, bool showNow) = 0;
	// Empties a cell-sized square of the background world.
	virtual void ClearSquare(int16 x, int16 y) = 0;
	virtual void SaveBackground(SpriteRecord* sprite) = 0;
	// Puts a fresh copy of the maze on the screen after a lost life.
	virtual void RedrawPlayfield() = 0;
	virtual void EnterGetReady() = 0;
	// The maze of a level that starts, which the engine copies, or nullptr
	// once the host has reported why there is none.
	virtual const uint8* LevelMaze(int16 file, int16 level) = 0;
	// Draws the maze and the status line of a level that starts.
	virtual void ShowLevelStart() = 0;

	virtual void PlayEffect(SoundEffectId effect, int16 channel) = 0;
	virtual bool IsEffectPlaying(int16 channel) = 0;
	virtual SoundEffectId LastEffect() = 0;
	virtual bool WakaWakaOn() = 0;

	virtual void ReportFatal(const char* message) = 0;
};

#endif
