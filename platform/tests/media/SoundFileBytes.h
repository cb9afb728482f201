#ifndef PLATFORM_TESTS_MEDIA_SOUNDFILEBYTES_H
#define PLATFORM_TESTS_MEDIA_SOUNDFILEBYTES_H

#include <cstdint>
#include <cstring>
#include <vector>

// AIFF and WAV files written byte by byte, for tests of their readers.
namespace soundbytes {

using Bytes = std::vector<uint8_t>;

inline void Text(Bytes& out, const char* text) { out.insert(out.end(), text, text + strlen(text)); }
inline void Big16(Bytes& out, uint32_t v)
{
	out.push_back(uint8_t(v >> 8));
	out.push_back(uint8_t(v));
}
inline void Big32(Bytes& out, uint32_t v)
{
	Big16(out, v >> 16);
	Big16(out, v & 0xFFFF);
}
inline void Little16(Bytes& out, uint32_t v)
{
	out.push_back(uint8_t(v));
	out.push_back(uint8_t(v >> 8));
}
inline void Little32(Bytes& out, uint32_t v)
{
	Little16(out, v & 0xFFFF);
	Little16(out, v >> 16);
}

// The rates we write, as the 80-bit floats an AIFF stores them in.
inline void Extended(Bytes& out, uint32_t rate)
{
	int exponent = rate != 0 ? 16383 + 31 : 0;
	uint64_t mantissa = uint64_t(rate) << 32;
	while (mantissa != 0 && (mantissa & (uint64_t(1) << 63)) == 0) {
		mantissa <<= 1;
		exponent--;
	}
	Big16(out, uint32_t(exponent));
	Big32(out, uint32_t(mantissa >> 32));
	Big32(out, uint32_t(mantissa));
}

struct Shape {
	uint16_t channels;
	uint16_t bits;
	uint32_t rate;
};

// FORM AIFF (or AIFC with `compression`) holding COMM and SSND; `frames` is
// what COMM claims, `data` what SSND holds.
inline Bytes Aiff(Shape shape, uint32_t frames, const Bytes& data, const char* compression = nullptr)
{
	Bytes body;
	Text(body, compression != nullptr ? "AIFC" : "AIFF");
	Text(body, "COMM");
	Big32(body, compression != nullptr ? 22 : 18);
	Big16(body, shape.channels);
	Big32(body, frames);
	Big16(body, shape.bits);
	Extended(body, shape.rate);
	if (compression != nullptr)
		Text(body, compression);
	Text(body, "SSND");
	Big32(body, uint32_t(8 + data.size()));
	Big32(body, 0);
	Big32(body, 0);
	body.insert(body.end(), data.begin(), data.end());
	Bytes out;
	Text(out, "FORM");
	Big32(out, uint32_t(body.size()));
	out.insert(out.end(), body.begin(), body.end());
	return out;
}

inline Bytes Wave(Shape shape, const Bytes& data, uint16_t tag = 1)
{
	uint16_t align = uint16_t(shape.channels * ((shape.bits + 7) / 8));
	Bytes body;
	Text(body, "WAVE");
	Text(body, "LIST");	 // a chunk readers must skip
	Little32(body, 3);
	Text(body, "abc");
	body.push_back(0);	// its pad byte
	Text(body, "fmt ");
	Little32(body, 16);
	Little16(body, tag);
	Little16(body, shape.channels);
	Little32(body, shape.rate);
	Little32(body, shape.rate * align);
	Little16(body, align);
	Little16(body, shape.bits);
	Text(body, "data");
	Little32(body, uint32_t(data.size()));
	body.insert(body.end(), data.begin(), data.end());
	Bytes out;
	Text(out, "RIFF");
	Little32(out, uint32_t(body.size()));
	out.insert(out.end(), body.begin(), body.end());
	return out;
}

}  // namespace soundbytes

#endif
