#ifndef GAME_AUDIO_EFFECTSOUND_H
#define GAME_AUDIO_EFFECTSOUND_H

#include <support/SupportDefs.h>

#include <memory>

struct EffectSound;

// Frees a block of EffectSound::Allocate.
struct EffectSoundFree {
	void operator()(EffectSound* sound) const;
};
using EffectSoundPtr = std::unique_ptr<EffectSound, EffectSoundFree>;

// One loaded effect: a block holding four header fields and then the frames,
// 16-bit mono in host byte order, at 22050 or 11025 Hz.
struct EffectSound {
	int32 frameCount;
	int32 frameSize;
	int32 sampleSize;
	int32 samplingRate;

	int16* Frames() { return reinterpret_cast<int16*>(this + 1); }
	const int16* Frames() const { return reinterpret_cast<const int16*>(this + 1); }

	// A block for `frameCount` frames (and 4 spare bytes); null when memory
	// is short.
	static EffectSoundPtr Allocate(int32 frameCount, int32 samplingRate);
};

#endif
