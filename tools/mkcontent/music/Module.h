#ifndef TOOLS_MKCONTENT_MUSIC_MODULE_H
#define TOOLS_MKCONTENT_MUSIC_MODULE_H

#include <cstdint>
#include <string>
#include <vector>

// A tracker module before it is written in one of the three file formats.
// Notes are keys: semitones from the reference C at which a sample plays at
// its own rate (C-4 in S3M and XM, C-2 in MOD).
const int16_t kNoKey = -1000;
const int16_t kKeyOff = -1001;

struct ModuleSample {
	std::string name;
	std::vector<int16_t> frames;  // mono; MOD keeps the high byte
	uint32_t loopStart = 0;
	uint32_t loopLength = 0;	// 0: plays once
	uint8_t volume = 64;		// 0 to 64
	uint32_t rate = 8363;		// Hz at the reference C
	uint16_t releaseTicks = 0;	// fade after a key-off where the format has envelopes
};

struct ModuleCell {
	int16_t key = kNoKey;
	uint8_t instrument = 0;	 // 1-based; 0 = none
	int8_t volume = -1;		 // 0 to 64; -1 = the sample's own
	uint8_t vibrato = 0;	 // speed << 4 | depth on a held note's rows; 0 = none
};

struct ModulePattern {
	int rows = 64;
	std::vector<ModuleCell> cells;	// row by row, channel by channel
};

struct ModuleChannel {
	std::string name;
	double pan = 0.0;  // -1 left to 1 right
};

struct Module {
	std::string title;
	int speed = 6;	  // ticks a row
	int tempo = 125;  // beats a minute, four rows a beat at speed 6
	std::vector<ModuleChannel> channels;
	std::vector<ModuleSample> samples;
	std::vector<ModulePattern> patterns;
	std::vector<uint8_t> order;

	ModuleCell& Cell(int pattern, int row, int channel)
	{
		return patterns[pattern].cells[row * channels.size() + channel];
	}
	const ModuleCell& Cell(int pattern, int row, int channel) const
	{
		return patterns[pattern].cells[row * channels.size() + channel];
	}
};

// A frame rounded to the 8 bits that MOD samples hold.
inline int8_t
EightBit(int16_t frame)
{
	int value = (frame + 128) >> 8;
	return static_cast<int8_t>(value > 127 ? 127 : value);
}

// Each writer checks the limits of its format and prints what does not fit.
bool WriteModFile(const Module& module, const std::string& path);
bool WriteS3mFile(const Module& module, const std::string& path);
bool WriteXmFile(const Module& module, const std::string& path);

// Prints "path: message" to standard error for a module that cannot be
// written; returns false, for the writers to return.
bool ModuleWriteFailure(const std::string& path, const std::string& message);

#endif
