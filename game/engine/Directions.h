/*
 * Maps direction numbers to their opposites and axes. Opposites are neighbouring numbers, 1 with 2
 * and 3 with 4, which GameEngine::LastResort relies on; an unknown number reverses to kDirNone and
 * has no axis.
 */
#ifndef GAME_ENGINE_DIRECTIONS_H
#define GAME_ENGINE_DIRECTIONS_H

#include <support/SupportDefs.h>

// Directions as the whole game numbers them.
enum : int16 {
	kDirNone = 0,
	kDirLeft = 1,
	kDirRight = 2,
	kDirDown = 3,
	kDirUp = 4
};

inline int16 ReverseDirection(int16 direction)
{
	switch (direction) {
		case kDirLeft: return kDirRight;
		case kDirRight: return kDirLeft;
		case kDirDown: return kDirUp;
		case kDirUp: return kDirDown;
		default: return kDirNone;
	}
}

inline bool IsHorizontal(int16 direction)
{
	return direction == kDirLeft || direction == kDirRight;
}

inline bool IsVertical(int16 direction)
{
	return direction == kDirDown || direction == kDirUp;
}

#endif
