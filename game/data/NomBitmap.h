#ifndef GAME_DATA_NOMBITMAP_H
#define GAME_DATA_NOMBITMAP_H

#include <interface/Bitmap.h>

// The background world: the 8-bit offscreen bitmap in which every picture of
// the playfield is composed, with the byte operations the game draws with.
// One byte is one palette index; rows are BytesPerRow() apart. The block and
// frame operations do not clip: callers keep them inside the bitmap (the
// playfield geometry does). Only BlitCentered clips, since banners come from
// files.
class NomBitmap : public BBitmap {
public:
	NomBitmap(BRect bounds, color_space space, bool acceptsViews = false,
		bool needsContiguous = false);
	virtual ~NomBitmap();

	// A block of rows x (4 x wordsPerRow) bytes at (x, y), to or from a packed
	// buffer: the background under a moving sprite.
	void SaveBlock(int16 x, int16 y, int16 wordsPerRow, int16 rows,
		uint32* buffer) const;
	void RestoreBlock(int16 x, int16 y, int16 wordsPerRow, int16 rows,
		const uint32* buffer);

	// Copies a source of the rectangle's size, from its first pixel, to the
	// point. BlitMasked reads a packed source and skips B_TRANSPARENT_8_BIT;
	// BlitOpaque copies every pixel, stepping the source by its own rows.
	void BlitMasked(const BBitmap* source, BRect rect, BPoint point);
	void BlitOpaque(const BBitmap* source, BRect rect, BPoint point);

	// Fill with index 0, black.
	void ClearSquare(int16 x, int16 y, int16 side);
	void ClearRect(int16 x, int16 y, int16 width, int16 rows);

	// Draws a banner centred in the area with index 0 transparent, clipped to
	// the area and to this bitmap; returns the rectangle covered.
	BRect BlitCentered(const BBitmap* source, BRect area);

	// Draws the digits and spaces of the text with the 12 x 19 digit glyphs
	// (frame set 5000) from the rectangle's left and top; other characters
	// are skipped without moving the pen.
	void DrawDigits(BRect rect, const char* text);

	// The banner of that name from "Nom Titles"; null after reporting.
	static BBitmap* LoadTitle(const char* name);
};

#endif
