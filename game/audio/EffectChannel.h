#ifndef GAME_AUDIO_EFFECTCHANNEL_H
#define GAME_AUDIO_EFFECTCHANNEL_H

#include <support/SupportDefs.h>

#include <atomic>

struct EffectSound;

// One of the two effect channels. The game thread starts an effect on it and
// the audio thread mixes it; the short spin lock keeps a restart from landing
// in the middle of a mix, and `active` is published with release ordering.
struct EffectChannel {
	std::atomic<bool> active{false};
	int32 position = 0;	 // frames of the sound already mixed
	const EffectSound* sound = nullptr;
	int32 step = 4;	 // output values per source frame: 4 at 22050 Hz, 8 at 11025

	void Start(const EffectSound* effect);
	// Adds the channel's next frames into `count` bytes of stereo output.
	void MixInto(int16* buffer, size_t count);

private:
	void Lock();
	void Unlock();

	std::atomic_flag fBusy = ATOMIC_FLAG_INIT;
};

#endif
