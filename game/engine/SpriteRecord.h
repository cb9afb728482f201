#ifndef GAME_ENGINE_SPRITERECORD_H
#define GAME_ENGINE_SPRITERECORD_H

#include <support/SupportDefs.h>

#include "engine/EngineConstants.h"

class SpriteFrames;
struct XSheet;

// One step of a ghost's route, remembered to notice eyes going round in a loop.
struct RouteEntry {
	uint8 column;
	uint8 row;
	uint8 directionBefore;
	uint8 directionChosen;
};

constexpr int32 kRouteLength = 300;

// The Nom, a ghost or the fruit slot. Plain data: zeroed whole before it is set up.
struct SpriteRecord {
	uint32 kind;
	uint32 initialKind;
	int16 x, y;
	int16 oldX, oldY;
	int16 dx, dy;
	int16 lastDx, lastDy;
	int16 column, row;
	int16 homeColumn, homeRow;
	int16 wrappedX, wrappedY;
	int16 sheet;
	int16 frame;
	int16 frameCount;
	int16 type;
	int16 direction;
	int16 previousDirection;
	int16 initialDirection;
	int16 chainIndex;
	bigtime_t stateTime;
	bigtime_t framePeriod;
	bigtime_t lastFrameTime;
	int64 houseCounter;
	int64 frightened;
	int64 eaten;
	int64 fruitEdible;
	int64 alternate;
	SpriteFrames* mainFrames;
	SpriteFrames* imposeFrames;
	const XSheet* sheetRecord;
	RouteEntry route[kRouteLength];
	uint32 background[kMaxCellSize * kMaxCellSize / 4];
};

#endif
