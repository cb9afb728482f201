#ifndef TOOLS_MKCONTENT_ART_MASTERSHEET_H
#define TOOLS_MKCONTENT_ART_MASTERSHEET_H

#include <cstdint>
#include <vector>

// A master sheet: every frame set painted and quantised, each frame placed
// where the game's frame cutter will read it. Pixels nothing covers are
// transparent (0xFF).
struct MasterSheet {
	int32_t width = 0;
	int32_t height = 0;
	std::vector<uint8_t> pixels;  // width bytes a row (width is a multiple of 4)
};

// False, with a message on standard error, if a frame would not fit.
bool PaintMasterSheet(int cell, MasterSheet* sheet);

#endif
