#include "replay/ReplayChecksum.h"

uint32 ReplayChecksum(const uint8* data, size_t size)
{
	uint32 crc = 0xFFFFFFFFu;
	for (size_t i = 0; i < size; i++) {
		crc ^= data[i];
		for (int bit = 0; bit < 8; bit++)
			crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
	}
	return ~crc;
}
