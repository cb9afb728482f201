#ifndef GAME_TESTS_CONTENT_FRAMESETTABLE_H
#define GAME_TESTS_CONTENT_FRAMESETTABLE_H

#include "ContentFiles.h"
#include "data/FrameCursor.h"

#include <functional>

namespace content_test {

// The 13 frame sets in cutting order; size 0 = the cell size.
struct FrameSetRow {
	int32_t identifier, count, width, height;
};

constexpr FrameSetRow kFrameSetRows[13] = {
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

inline int FrameCount(int32_t identifier)
{
	for (const FrameSetRow& row : kFrameSetRows) {
		if (row.identifier == identifier)
			return row.count;
	}
	return 0;
}

// Visits every frame where the game's cutter will read it.
using FrameVisit = std::function<void(int set, int frame, int x, int y, int w, int h)>;

inline void WalkSheet(const Picture& sheet, int cell, const FrameVisit& visit)
{
	int32_t x = 0, y = 0;
	for (int set = 0; set < 13; set++) {
		int w = kFrameSetRows[set].width ? kFrameSetRows[set].width : cell;
		int h = kFrameSetRows[set].height ? kFrameSetRows[set].height : cell;
		for (int i = 0; i < kFrameSetRows[set].count; i++) {
			visit(set, i, x, y, w, h);
			AdvanceFrameCursor(&x, &y, w, h, sheet.right);
		}
	}
}

// One cut frame, as the game's cutter leaves it (0x3F reads as transparent too).
inline Bytes CutFrame(const Picture& sheet, int x, int y, int w, int h)
{
	Bytes frame;
	for (int row = 0; row < h; row++) {
		for (int column = 0; column < w; column++) {
			uint8_t pixel = sheet.At(x + column, y + row);
			frame.push_back(pixel == 0x3F ? 0xFF : pixel);
		}
	}
	return frame;
}

}  // namespace content_test

#endif
