/*
 * Runs one cursor through the frame sets in order, noting each frame's place before moving on; the
 * cursor is not reset between sets, so their order fixes every position.
 */
#include "art/FramePlaces.h"

#include "art/FrameSets.h"
#include "data/FrameCursor.h"

std::vector<FramePlace> PlaceFrames(int cell, int32_t sheetWidth)
{
	std::vector<FramePlace> places;
	int32_t x = 0, y = 0;
	float right = float(sheetWidth - 1);
	for (int set = 0; set < kFrameSetCount; set++) {
		int32_t w = kFrameSets[set].width ? kFrameSets[set].width : cell;
		int32_t h = kFrameSets[set].height ? kFrameSets[set].height : cell;
		for (int i = 0; i < kFrameSets[set].count; i++) {
			places.push_back({set, i, x, y, w, h});
			AdvanceFrameCursor(&x, &y, w, h, right);
		}
	}
	return places;
}
