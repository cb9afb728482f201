/*
 * Allocates and frees the single malloc block that holds an effect's header and its frames.
 */
#include "audio/EffectSound.h"

#include <cstdlib>

void EffectSoundFree::operator()(EffectSound* sound) const
{
	free(sound);
}

EffectSoundPtr EffectSound::Allocate(int32 frameCount, int32 samplingRate)
{
	if (frameCount < 0)
		return nullptr;
	// Three frames take the header plus 6 bytes plus the 4 spare ones.
	size_t bytes = sizeof(EffectSound) + size_t(frameCount) * sizeof(int16) + 4;
	EffectSoundPtr sound(static_cast<EffectSound*>(malloc(bytes)));
	if (sound == nullptr)
		return nullptr;
	sound->frameCount = frameCount;
	sound->frameSize = int32(sizeof(int16));
	sound->sampleSize = int32(sizeof(int16));
	sound->samplingRate = samplingRate;
	return sound;
}
