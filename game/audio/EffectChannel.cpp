/*
 * Plays one effect at a time by adding its frames to the sound already in the output; position
 * carries over between buffers until the effect runs out.
 */
#include "audio/EffectChannel.h"

#include "audio/EffectSound.h"

void EffectChannel::Lock()
{
	// Held for a handful of stores or one buffer's mix: never long enough to sleep.
	while (fBusy.test_and_set(std::memory_order_acquire)) {
	}
}

void EffectChannel::Unlock()
{
	fBusy.clear(std::memory_order_release);
}

void EffectChannel::Start(const EffectSound* effect)
{
	Lock();
	position = 0;
	sound = effect;
	if (effect->samplingRate == 22050)
		step = 4;
	else if (effect->samplingRate == 11025)
		step = 8;
	active.store(true, std::memory_order_release);
	Unlock();
}

void EffectChannel::MixInto(int16* buffer, size_t count)
{
	if (!active.load(std::memory_order_acquire))
		return;
	Lock();
	const EffectSound* effect = sound;
	// For 4096 bytes, a frameSize of 2 and a step of 4, this asks for 512 source frames.
	uint32 wanted = uint32(count / size_t(effect->frameSize)) / uint32(step);
	uint32 remaining = uint32(effect->frameCount - position);
	// An effect that exactly fills the buffer stays active; the next call mixes no frames and ends
	// it.
	bool ends = wanted > remaining;
	uint32 frames = ends ? remaining : wanted;
	const int16* source = effect->Frames() + position;
	position += int32(frames);
	int16* out = buffer;
	for (uint32 i = 0; i < frames; i++) {
		int32 value = int32(source[i]) + int32(out[0]);
		value = value > 32767 ? 32767 : value < -32768 ? -32768
													   : value;
		for (int32 j = 0; j < step; j++)
			out[j] = int16(value);
		out += step;
	}
	// Cleared while the lock is held, so that it cannot cancel a Start that follows.
	if (ends)
		active.store(false, std::memory_order_release);
	Unlock();
}
