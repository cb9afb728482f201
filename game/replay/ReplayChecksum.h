#ifndef GAME_REPLAY_REPLAYCHECKSUM_H
#define GAME_REPLAY_REPLAYCHECKSUM_H

#include <support/SupportDefs.h>

#include <cstddef>

// The CRC-32 of the common file formats (reflected, polynomial 0xEDB88320),
// which catches every burst of damage up to 32 bits long.
uint32 ReplayChecksum(const uint8* data, size_t size);

#endif
