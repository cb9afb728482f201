#ifndef GAME_WINDOW_LEVELSEQUENCE_H
#define GAME_WINDOW_LEVELSEQUENCE_H

#include <support/SupportDefs.h>

class GameRandom;
class LevelList;

// A random integer in [low, high) from the low 16 bits of the generator's next
// number; low when high is not above low.
int32 RandomRange(GameRandom& random, int32 low, int32 high);

// The level after (file, level) in list order, wrapping from the last file to
// the first; files without levels are passed over. Updates file.
int16 NextLinearLevel(const LevelList& list, int16* file, int16 level);

// The first level not yet played in this game at or after a random start,
// in list order; files without levels are passed over. Sets file.
int16 PickRandomLevel(const LevelList& list, GameRandom& random, int16* file);

#endif
