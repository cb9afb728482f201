#ifndef TOOLS_MKCONTENT_ART_GRAPHICSFILE_H
#define TOOLS_MKCONTENT_ART_GRAPHICSFILE_H

#include <cstdint>
#include <string>
#include <vector>

// A graphics data file: the bounds (0, 0, width - 1, height - 1) as four
// big-endian floats, then the 8-bit pixels, rows padded to 4 bytes.
bool WriteGraphicsFile(const std::string& path, int32_t width, int32_t height,
	const std::vector<uint8_t>& pixels);

#endif
