#ifndef TOOLS_MKCONTENT_ART_FRAMESETS_H
#define TOOLS_MKCONTENT_ART_FRAMESETS_H

#include <cstdint>

// The 13 frame sets of a master sheet, in the order the game cuts them.
// A size of 0 means the cell size.
struct FrameSetSpec {
	int32_t identifier;
	int32_t count;
	int32_t width;
	int32_t height;
};

constexpr int kFrameSetCount = 13;
constexpr FrameSetSpec kFrameSets[kFrameSetCount] = {
	{1000, 18, 0, 0},
	{1100, 18, 0, 0},
	{1200, 18, 0, 0},
	{1300, 18, 0, 0},
	{10000, 12, 0, 0},
	{11000, 12, 0, 0},
	{12000, 12, 0, 0},
	{13000, 12, 0, 0},
	{128, 8, 0, 0},
	{2000, 58, 0, 0},
	{3000, 57, 0, 0},
	{4000, 80, 0, 0},
	{5000, 11, 12, 19},
};

constexpr int kDigitWidth = 12;
constexpr int kDigitHeight = 19;

// Master sheets are this many cells wide.
constexpr int kSheetColumns = 20;

#endif
