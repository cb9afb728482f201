/*
 * Loads an AIFF file whole, checks its FORM header, then walks the chunks and copies the format
 * fields and 16-bit samples into the caller's AiffSound. Big does no range check of its own, so
 * ReadAiff tests sizes before it calls. On an error the sound may already be partly filled.
 */
#include "AiffReader.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

uint32_t
Big(const std::vector<uint8_t>& bytes, size_t at, int width)
{
	uint32_t value = 0;
	for (int i = 0; i < width; i++)
		value = value << 8 | bytes[at + i];
	return value;
}

double
Extended(const std::vector<uint8_t>& bytes, size_t at)
{
	// The 80-bit float has a sign bit, a 15-bit exponent biased by 16383 and a 64-bit mantissa.
	// For 22050 the exponent is 14, so the mantissa is scaled by 2^-49.
	int exponent = static_cast<int>(Big(bytes, at, 2) & 0x7fff) - 16383;
	double mantissa = Big(bytes, at + 2, 4) * 4294967296.0 + Big(bytes, at + 6, 4);
	return std::ldexp(mantissa, exponent - 63);
}

}	// namespace

std::vector<uint8_t>
ReadWholeFile(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string
ReadAiff(const std::string& path, AiffSound& sound)
{
	const std::vector<uint8_t> bytes = ReadWholeFile(path);
	if (bytes.size() < 12 || Big(bytes, 0, 4) != 0x464f524d || Big(bytes, 8, 4) != 0x41494646)
		return "not a FORM/AIFF file";
	if (Big(bytes, 4, 4) + 8 != bytes.size())
		return "FORM size does not match the file size";
	bool haveCommon = false;
	bool haveData = false;
	for (size_t at = 12; at + 8 <= bytes.size();) {
		const uint32_t id = Big(bytes, at, 4);
		const uint32_t size = Big(bytes, at + 4, 4);
		const size_t body = at + 8;
		if (body + size > bytes.size())
			return "a chunk runs past the end of the file";
		if (id == 0x434f4d4d && size >= 18) {	// COMM
			sound.channels = Big(bytes, body, 2);
			sound.frames = Big(bytes, body + 2, 4);
			sound.bits = Big(bytes, body + 6, 2);
			sound.rate = Extended(bytes, body + 8);
			haveCommon = true;
		} else if (id == 0x53534e44 && size >= 8) {	// SSND
			// The samples start after two 4-byte fields, plus the offset that the first field
			// gives.
			const size_t first = body + 8 + Big(bytes, body, 4);
			for (size_t i = first; i + 1 < body + size; i += 2)
				sound.samples.push_back(static_cast<int16_t>(Big(bytes, i, 2)));
			haveData = true;
		}
		// An odd-sized chunk has a pad byte its size leaves out: 19 bytes advance by 20.
		at = body + size + (size & 1);
	}
	if (!haveCommon || !haveData)
		return "COMM or SSND chunk missing";
	return "";
}
