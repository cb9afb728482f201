#ifndef TOOLS_MKCONTENT_ART_FRAMEPLACES_H
#define TOOLS_MKCONTENT_ART_FRAMEPLACES_H

#include <cstdint>
#include <vector>

// Where each frame of each set lies on a master sheet of the given width,
// found by walking the sheet exactly as the game's frame cutter does.
struct FramePlace {
	int set;  // index into kFrameSets
	int frame;
	int32_t x, y, width, height;
};

std::vector<FramePlace> PlaceFrames(int cell, int32_t sheetWidth);

#endif
