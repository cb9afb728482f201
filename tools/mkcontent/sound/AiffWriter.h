#ifndef TOOLS_MKCONTENT_SOUND_AIFFWRITER_H
#define TOOLS_MKCONTENT_SOUND_AIFFWRITER_H

#include <cstdint>
#include <string>
#include <vector>

// Writes 16-bit mono AIFF: the samples stored big-endian, as the game's effect
// loader expects them.
bool WriteAiff(const std::string& path, const std::vector<int16_t>& samples, uint32_t rate);

#endif
