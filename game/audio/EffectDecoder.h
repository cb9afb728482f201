#ifndef GAME_AUDIO_EFFECTDECODER_H
#define GAME_AUDIO_EFFECTDECODER_H

#include "audio/EffectSound.h"

#include <support/SupportDefs.h>

// How the frames of a sound file are stored.
struct StoredSound {
	int32 fileFormat;  // B_AIFF_FILE or B_WAVE_FILE
	int32 channels;
	int32 sampleSize;  // bytes
	int32 byteOrder;   // B_BIG_ENDIAN or B_LITTLE_ENDIAN
	int32 samplingRate;
};

// Makes an effect out of `frameCount` stored frames: 16-bit mono in host byte
// order at 22050 or 11025 Hz, the two rates the mixer repeats up to 44100.
// Other shapes are converted: channels averaged, samples brought to 16 bits
// (8-bit WAV samples are unsigned), other rates resampled to 22050 Hz.
// Null when memory is short.
EffectSoundPtr DecodeEffect(const char* frames, int32 frameCount, const StoredSound& stored);

// True when DecodeEffect keeps the samples as they are, only putting them in
// host byte order.
bool IsNativeEffect(const StoredSound& stored);

#endif
