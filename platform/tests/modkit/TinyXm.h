#ifndef PLATFORM_TESTS_MODKIT_TINYXM_H
#define PLATFORM_TESTS_MODKIT_TINYXM_H

#include <cstdint>
#include <string>
#include <vector>

// A one-channel XM written byte by byte: one pattern of four rows and one
// instrument of two 8-bit samples, of 16 and 48 bytes. The instrument gives
// `sampleHeaderSize` as the size of its sample headers, though they are 40
// bytes each, as every XM's are.
namespace tinyxm {

inline void Put16(std::vector<uint8_t>& out, uint32_t value)
{
	out.push_back(uint8_t(value & 0xFF));
	out.push_back(uint8_t(value >> 8));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t value)
{
	Put16(out, value & 0xFFFF);
	Put16(out, value >> 16);
}

inline void PutText(std::vector<uint8_t>& out, std::string text, size_t size)
{
	text.resize(size, '\0');
	out.insert(out.end(), text.begin(), text.end());
}

inline std::vector<uint8_t> Make(uint32_t sampleHeaderSize = 40)
{
	constexpr uint32_t kSampleBytes[] = {16, 48};
	std::vector<uint8_t> out;
	PutText(out, "Extended Module: ", 17);
	PutText(out, "tiny xm", 20);
	out.push_back(0x1A);
	PutText(out, "tests", 20);
	Put16(out, 0x0104);
	Put32(out, 276);				  // header size, counted from here
	Put16(out, 1);					  // song length
	Put16(out, 0);					  // restart position
	Put16(out, 1);					  // channels
	Put16(out, 1);					  // patterns
	Put16(out, 1);					  // instruments
	Put16(out, 1);					  // linear frequencies
	Put16(out, 6);					  // speed
	Put16(out, 125);				  // tempo
	out.resize(out.size() + 256, 0);  // every order plays pattern 0

	const std::vector<uint8_t> rows = {0x83, 49, 1, 0x80, 0x80, 0x80};	// a note, then nothing
	Put32(out, 9);														// pattern header size
	out.push_back(0);
	Put16(out, 4);
	Put16(out, uint32_t(rows.size()));
	out.insert(out.end(), rows.begin(), rows.end());

	const size_t instrument = out.size();
	Put32(out, 263);
	PutText(out, "two samples", 22);
	out.push_back(0);
	Put16(out, 2);
	Put32(out, sampleHeaderSize);
	for (int key = 0; key < 96; key++)
		out.push_back(key < 48 ? 0 : 1);
	out.resize(instrument + 263, 0);  // no envelopes, no vibrato, no fadeout
	for (uint32_t bytes : kSampleBytes) {
		Put32(out, bytes);
		Put32(out, 0);	// loop start
		Put32(out, 0);	// loop length
		out.push_back(64);
		out.push_back(0);	 // finetune
		out.push_back(0);	 // 8-bit, no loop
		out.push_back(128);	 // panning
		out.push_back(0);	 // relative note
		out.push_back(0);
		PutText(out, "sample", 22);
	}
	for (uint32_t bytes : kSampleBytes) {
		for (uint32_t i = 0; i < bytes; i++)
			out.push_back(i == 0 ? 0x40 : i == bytes / 2 ? 0x80
														 : 0);	// deltas of a square wave
	}
	return out;
}

}  // namespace tinyxm

#endif
