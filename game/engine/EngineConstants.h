#ifndef GAME_ENGINE_ENGINECONSTANTS_H
#define GAME_ENGINE_ENGINECONSTANTS_H

#include <support/SupportDefs.h>

constexpr int32 kMazeColumns = 20;
constexpr int32 kMazeRows = 15;
constexpr int32 kMazeCells = kMazeColumns * kMazeRows;
constexpr int32 kSpriteCount = 6;
constexpr int32 kNomSprite = 0;
constexpr int32 kFirstGhost = 1;
constexpr int32 kLastGhost = 4;
constexpr int32 kFruitSprite = 5;

// Times in microseconds of system_time().
constexpr bigtime_t kPowerDuration = 7000000;
constexpr bigtime_t kFlashTime = 1500000;
constexpr bigtime_t kPointsDisplay = 1000000;
// How long a fresh fright shows its first sheet before ghosts show their way.
constexpr bigtime_t kFirstFrightDisplay = 1000000;
constexpr bigtime_t kFruitPointsDisplay = 2500000;
constexpr bigtime_t kFruitGap = 4000000;
constexpr int32 kHouseUnit = 30;

// A ghost that leaves the house at this column is out.
constexpr int16 kHouseExitColumn = 12;

// Values of a ghost's house counter below the waiting frames.
constexpr int64 kHouseReleased = -1;
constexpr int64 kHouseOut = -2;

constexpr int32 kFirstExtraLifeStep = 10000;
constexpr int32 kExtraLifeStep = 50000;
constexpr int16 kStartLives = 5;

// The largest cell side of the two layouts, for the background saved under a sprite.
constexpr int32 kMaxCellSize = 36;

#endif
