#ifndef GAME_ENGINE_SPRITEART_H
#define GAME_ENGINE_SPRITEART_H

#include "engine/SheetNumbers.h"

class SpriteFrames;
struct XSheet;

// The sheets and frame sets that sprites are bound to.
struct SpriteArt {
	XSheet* sheets[kSheetCount];
	SpriteFrames* ghosts[4];
	SpriteFrames* fruits[4];
	SpriteFrames* points;
	SpriteFrames* eyes;
	SpriteFrames* nom;
};

#endif
