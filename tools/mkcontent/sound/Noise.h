#ifndef TOOLS_MKCONTENT_SOUND_NOISE_H
#define TOOLS_MKCONTENT_SOUND_NOISE_H

#include <cstdint>

// White noise from a fixed seed (xorshift32): the same seed gives the same
// samples on every machine, which keeps the data folders byte-identical.
class Noise {
public:
	explicit Noise(uint32_t seed)
		: fState(seed != 0 ? seed : 0x9E3779B9u)
	{}

	// A value in [-1, 1).
	double Next()
	{
		fState ^= fState << 13;
		fState ^= fState >> 17;
		fState ^= fState << 5;
		return static_cast<double>(fState) / 2147483648.0 - 1.0;
	}

private:
	uint32_t fState;
};

#endif
