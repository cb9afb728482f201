/*
 * Turns the stored frames of a sound file into a mono 16-bit effect. DecodeEffect settles the
 * output rate and length first, then fills each output frame through ReadFrame, which averages the
 * channels that ReadSample has scaled.
 */
#include "audio/EffectDecoder.h"

#include "audio/EffectSound.h"

#include <media/SoundFile.h>

#include <cstdlib>

namespace {

constexpr int32 kConvertedRate = 22050;

// One stored sample scaled to the 16-bit range.
int32 ReadSample(const uint8* p, const StoredSound& stored)
{
	int32 size = stored.sampleSize;
	int64 value = 0;
	for (int32 i = 0; i < size; i++) {
		int32 at = stored.byteOrder == B_BIG_ENDIAN ? i : size - 1 - i;
		value = value << 8 | p[at];
	}
	// WAV bytes are centred on 128: 200 becomes 72, then 18432. Other samples take their sign from
	// the top bit: an AIFF byte of 255 becomes -1, then -256.
	if (size == 1 && stored.fileFormat == B_WAVE_FILE)
		value -= 128;
	else if ((value & (int64(1) << (size * 8 - 1))) != 0)
		value -= int64(1) << (size * 8);
	if (size == 1)
		return int32(value * 256);
	return int32(value >> (8 * (size - 2)));
}

int32 ReadFrame(const char* frames, int32 index, const StoredSound& stored)
{
	const uint8* p = reinterpret_cast<const uint8*>(frames)
		+ size_t(index) * size_t(stored.channels * stored.sampleSize);
	int64 sum = 0;
	for (int32 c = 0; c < stored.channels; c++)
		sum += ReadSample(p + c * stored.sampleSize, stored);
	return int32(sum / stored.channels);
}

}  // namespace

bool IsNativeEffect(const StoredSound& stored)
{
	return stored.channels == 1 && stored.sampleSize == 2
		&& (stored.samplingRate == 22050 || stored.samplingRate == 11025);
}

EffectSoundPtr DecodeEffect(const char* frames, int32 frameCount, const StoredSound& stored)
{
	if (stored.channels < 1 || stored.sampleSize < 1 || stored.sampleSize > 4
		|| stored.samplingRate < 1)
		return nullptr;
	bool keepRate = stored.samplingRate == 22050 || stored.samplingRate == 11025;
	int32 rate = keepRate ? stored.samplingRate : kConvertedRate;
	int64 count = keepRate ? frameCount
						   : int64(frameCount) * kConvertedRate / stored.samplingRate;
	// Keeps the size of the frames, two bytes each, within an int32.
	if (count > INT32_MAX / 2)
		return nullptr;
	EffectSoundPtr sound = EffectSound::Allocate(int32(count), rate);
	if (sound == nullptr)
		return nullptr;
	int16* out = sound->Frames();
	for (int64 i = 0; i < count; i++) {
		if (keepRate) {
			out[i] = int16(ReadFrame(frames, int32(i), stored));
			continue;
		}
		// Linear interpolation between the two stored frames around the new one.
		int64 scaled = i * stored.samplingRate;
		// From 8000 Hz, 100 frames become 275. Output frame 1 lies 8000/22050 of the way from
		// stored frame 0 to 1; frame 274 falls past stored frame 99, the last, which is then used
		// alone.
		int32 at = int32(scaled / kConvertedRate);
		int32 fraction = int32(scaled % kConvertedRate);
		int32 a = ReadFrame(frames, at, stored);
		int32 b = at + 1 < frameCount ? ReadFrame(frames, at + 1, stored) : a;
		out[i] = int16(a + int64(b - a) * fraction / kConvertedRate);
	}
	return sound;
}
