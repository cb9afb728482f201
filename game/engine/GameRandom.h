#ifndef GAME_ENGINE_GAMERANDOM_H
#define GAME_ENGINE_GAMERANDOM_H

#include <support/SupportDefs.h>

// The game's own chance: a generator whose whole state follows from its seed,
// so that a game seeded the same and played with the same keys plays out the
// same. Used by the thread that holds the game window's lock.
class GameRandom {
public:
	void Seed(uint32 seed) { fState = seed; }
	// 0 to 2^31 - 1, as random() gives.
	int32 Next();

private:
	uint64 fState;
};

#endif
