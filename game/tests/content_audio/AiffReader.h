#ifndef GAME_TESTS_CONTENT_AUDIO_AIFFREADER_H
#define GAME_TESTS_CONTENT_AUDIO_AIFFREADER_H

#include <cstdint>
#include <string>
#include <vector>

// Just enough of an AIFF reader to check the effects the content tool writes:
// the COMM fields and the SSND samples (big-endian 16-bit).
struct AiffSound {
	int channels = 0;
	uint32_t frames = 0;
	int bits = 0;
	double rate = 0.0;
	std::vector<int16_t> samples;
};

// Returns an empty string on success, else what is wrong with the file.
std::string ReadAiff(const std::string& path, AiffSound& sound);

// The whole file, or nothing when it cannot be read.
std::vector<uint8_t> ReadWholeFile(const std::string& path);

#endif
