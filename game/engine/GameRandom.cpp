#include "engine/GameRandom.h"

// A 64-bit mixing step over a counter: every seed, zero too, starts a long
// sequence of its own.
int32 GameRandom::Next()
{
	fState += 0x9E3779B97F4A7C15ULL;
	uint64 mixed = fState;
	mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
	mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
	mixed ^= mixed >> 31;
	return int32(mixed >> 33);
}
