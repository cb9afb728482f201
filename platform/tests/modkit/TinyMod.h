#ifndef PLATFORM_TESTS_MODKIT_TINYMOD_H
#define PLATFORM_TESTS_MODKIT_TINYMOD_H

#include <cstdint>
#include <string>
#include <vector>

// A four-channel "M.K." module written byte by byte: one pattern cut to 16 rows
// by a pattern break, played `orders` times, at the default 6 ticks a row and
// 125 BPM (0.12 s a row, so 1.92 s an order). Channel 1 strikes a looped square wave on
// every fourth row; the other channels stay empty.
namespace tinymod {

constexpr int kRows = 16;
constexpr double kSeconds = kRows * 0.12;

inline void Put16(std::vector<uint8_t>& out, uint16_t value)
{
	out.push_back(uint8_t(value >> 8));
	out.push_back(uint8_t(value & 0xFF));
}

inline std::vector<uint8_t> Make(int orders = 1)
{
	constexpr int kSampleBytes = 32;
	std::vector<uint8_t> out;
	std::string title = "tiny test";
	title.resize(20, '\0');
	out.insert(out.end(), title.begin(), title.end());
	for (int sample = 0; sample < 31; sample++) {
		std::string name = sample == 0 ? "square" : "";
		name.resize(22, '\0');
		out.insert(out.end(), name.begin(), name.end());
		bool used = sample == 0;
		Put16(out, used ? kSampleBytes / 2 : 0);  // length in words
		out.push_back(0);						  // finetune
		out.push_back(used ? 64 : 0);			  // volume
		Put16(out, 0);							  // loop start in words
		Put16(out, used ? kSampleBytes / 2 : 1);  // loop length in words
	}
	out.push_back(uint8_t(orders));	 // song length
	out.push_back(127);
	for (int order = 0; order < 128; order++)
		out.push_back(0);  // every order plays pattern 0
	for (char c : std::string("M.K."))
		out.push_back(uint8_t(c));
	for (int row = 0; row < 64; row++) {
		for (int channel = 0; channel < 4; channel++) {
			bool note = channel == 0 && row % 4 == 0 && row < kRows;
			uint16_t period = note ? 428 : 0;
			uint8_t sample = note ? 1 : 0;
			uint8_t effect = channel == 1 && row == kRows - 1 ? 0xD : 0;
			out.push_back(uint8_t((sample & 0xF0) | (period >> 8)));
			out.push_back(uint8_t(period & 0xFF));
			out.push_back(uint8_t((sample & 0x0F) << 4 | effect));
			out.push_back(0);
		}
	}
	for (int i = 0; i < kSampleBytes; i++)
		out.push_back(i < kSampleBytes / 2 ? 0x60 : 0xA0);
	return out;
}

}  // namespace tinymod

#endif
