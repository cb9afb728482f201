#include "replay/ReplayChecksum.h"

#include <array>

namespace {

// The remainder of each byte value, worked out bit by bit once at compile
// time, so that a byte costs one look-up.
constexpr std::array<uint32, 256> MakeTable()
{
	std::array<uint32, 256> table = {};
	for (uint32 byte = 0; byte < 256; byte++) {
		uint32 crc = byte;
		for (int bit = 0; bit < 8; bit++)
			crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
		table[byte] = crc;
	}
	return table;
}

constexpr std::array<uint32, 256> kTable = MakeTable();

}  // namespace

uint32 ReplayChecksum(const uint8* data, size_t size)
{
	uint32 crc = 0xFFFFFFFFu;
	for (size_t i = 0; i < size; i++)
		crc = (crc >> 8) ^ kTable[(crc ^ data[i]) & 0xFF];
	return ~crc;
}
