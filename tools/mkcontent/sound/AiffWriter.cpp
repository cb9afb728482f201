/*
 * Builds a whole one-channel AIFF image in memory, a COMM chunk then an SSND chunk, and writes it
 * out in one go.
 */
#include "sound/AiffWriter.h"

#include "sound/ByteSink.h"

namespace {

// The 80-bit extended float AIFF stores its rate in, for a whole number.
void PutExtended(ByteSink& sink, uint32_t value)
{
	if (value == 0) {
		sink.Zeros(10);
		return;
	}
	int top = 31;
	while ((value & (1u << top)) == 0)
		top--;
	// Shifts the highest set bit to bit 63, since this format stores the leading 1: 22050 has top
	// 14, so exponent 16397.
	uint64_t mantissa = static_cast<uint64_t>(value) << (63 - top);
	sink.Big16(16383 + top);
	sink.Big32(mantissa >> 32);
	sink.Big32(mantissa & 0xffffffffu);
}

}  // namespace

bool WriteAiff(const std::string& path, const std::vector<int16_t>& samples, uint32_t rate)
{
	const uint32_t dataBytes = samples.size() * 2;
	ByteSink sink;
	sink.FixedText("FORM", 4);
	// Counts everything after this field: form type, COMM chunk, SSND chunk.
	sink.Big32(4 + (8 + 18) + (8 + 8 + dataBytes));
	sink.FixedText("AIFF", 4);

	sink.FixedText("COMM", 4);
	sink.Big32(18);
	sink.Big16(1);	// channels
	sink.Big32(samples.size());
	sink.Big16(16);
	PutExtended(sink, rate);

	sink.FixedText("SSND", 4);
	sink.Big32(8 + dataBytes);
	sink.Big32(0);	// offset
	sink.Big32(0);	// block size
	for (int16_t sample : samples)
		sink.Big16(static_cast<uint16_t>(sample));
	return sink.WriteTo(path);
}
