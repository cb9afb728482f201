/*
 * Cuts the master sheet into the frame sets and keeps them in an array parallel to the table, so a
 * set's slot is its row number. GrabSheets walks the table with one cursor that GrabFrames
 * advances, which makes the table's order and counts part of the sheet's layout. A set that could
 * not be cut is stored as null, and FindFrameSet then returns null for it.
 */
#include "data/GameGraphics.h"

#include "data/BitmapGrabber.h"
#include "data/SpriteFrames.h"

BitmapGrabber* gGraphicsSource = nullptr;
SpriteFrames* gFrameSets[kFrameSetCount];

namespace {

struct FrameSetRow {
	int32 identifier;
	int32 count;
	bool cellSized;	 // else a 12 x 19 digit glyph
};

// The master sheet holds the sets in this order, row after row.
const FrameSetRow kFrameSetTable[kFrameSetCount] = {
	{FRAMES_GHOST_0, 18, true},
	{FRAMES_GHOST_1, 18, true},
	{FRAMES_GHOST_2, 18, true},
	{FRAMES_GHOST_3, 18, true},
	{FRAMES_FRUIT_0, 12, true},
	{FRAMES_FRUIT_1, 12, true},
	{FRAMES_FRUIT_2, 12, true},
	{FRAMES_FRUIT_3, 12, true},
	{FRAMES_POINTS, 8, true},
	{FRAMES_EYES, 58, true},
	{FRAMES_NOM, 57, true},
	{FRAMES_MAZE_TILES, 80, true},
	{FRAMES_DIGITS, 11, false}};

}  // namespace


static int32
FrameSetIndex(int32 identifier)
{
	for (int32 i = 0; i < kFrameSetCount; i++) {
		if (kFrameSetTable[i].identifier == identifier)
			return i;
	}
	return -1;
}


SpriteFrames*
FindFrameSet(int32 identifier)
{
	const int32 index = FrameSetIndex(identifier);
	return index >= 0 ? gFrameSets[index] : nullptr;
}


void SetFrameSet(int32 identifier, SpriteFrames* frames)
{
	const int32 index = FrameSetIndex(identifier);
	if (index < 0) {
		delete frames;
		return;
	}
	// Storing the set already kept must not delete it.
	if (gFrameSets[index] != frames)
		delete gFrameSets[index];
	gFrameSets[index] = frames;
}


void GrabSheets(BitmapGrabber* masterSheet, int16 cellSize)
{
	int32 x = 0;
	int32 y = 0;
	for (int32 i = 0; i < kFrameSetCount; i++) {
		const FrameSetRow& row = kFrameSetTable[i];
		SetFrameSet(row.identifier, masterSheet->GrabFrames(row.identifier, row.count, row.cellSized ? cellSize : 12, row.cellSized ? cellSize : 19, &x, &y));
	}
	// The frames hold their own copies of the pixels, so the sheet's bitmap can go.
	masterSheet->DeleteBitmap();
}
