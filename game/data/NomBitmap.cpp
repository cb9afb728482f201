/*
 * Copies blocks of 8-bit pixels between bitmaps and plain buffers by stepping raw row pointers.
 * SaveBlock and RestoreBlock are a pair: called with the same position and size, the second puts
 * back what the first took. The blits differ in what they skip: BlitMasked leaves out transparent
 * bytes, BlitCentered zero bytes, BlitOpaque nothing. Only BlitCentered clips; the other copies
 * and the clears need a target area inside the bitmap. LoadTitle reads banner pictures and keeps
 * their grabbers, which own the bitmaps it returns.
 */
#include "data/NomBitmap.h"

#include "base/AppFolder.h"
#include "base/ReportFatal.h"
#include "data/BitmapGrabber.h"
#include "data/GameGraphics.h"
#include "data/SpriteFrames.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include <new>

// 0xFF in every byte of the word that holds B_TRANSPARENT_8_BIT, 0 elsewhere:
// a masked copy then takes eight pixels at a time without a branch.
static inline uint64
TransparentBytes(uint64 word)
{
	static_assert(B_TRANSPARENT_8_BIT == 0xFF);
	const uint64 low7 = 0x7F7F7F7F7F7F7F7FULL;
	// Inverting turns 0xFF bytes into zero, so the search becomes one for zero bytes.
	const uint64 inverted = ~word;
	// Adding 0x7F to the low seven bits raises a byte's high bit when one of them is set, and the
	// OR covers the high bit itself. Masking first keeps a carry from reaching the next byte.
	const uint64 nonZero = ((inverted & low7) + low7) | inverted;
	const uint64 zeroHighBits = ~(nonZero | low7);
	// A pixel 0xFF has become 0x80 here, is shifted to 0x01 and multiplied to 0xFF; a pixel 0x3F
	// has become 0x00 and stays so.
	return (zeroHighBits >> 7) * 0xFF;
}


NomBitmap::NomBitmap(BRect bounds, color_space space, bool acceptsViews,
	bool needsContiguous)
	: BBitmap(bounds, space, acceptsViews, needsContiguous)
{
}


NomBitmap::~NomBitmap()
{
}


void NomBitmap::SaveBlock(int16 x, int16 y, int16 wordsPerRow, int16 rows,
	uint32* buffer) const
{
	const int32 bytesPerRow = BytesPerRow();
	// The width counts 32-bit words: 7 words are 28 pixels. Rows lie in the buffer without gaps,
	// so it must hold wordsPerRow x rows words.
	const size_t rowBytes = size_t(wordsPerRow) * 4;
	const uint8* source = static_cast<const uint8*>(Bits())
		+ int32(y) * bytesPerRow + x;
	uint8* target = reinterpret_cast<uint8*>(buffer);
	for (int16 row = 0; row < rows; row++) {
		memcpy(target, source, rowBytes);
		target += rowBytes;
		source += bytesPerRow;
	}
}


void NomBitmap::RestoreBlock(int16 x, int16 y, int16 wordsPerRow, int16 rows,
	const uint32* buffer)
{
	const int32 bytesPerRow = BytesPerRow();
	const size_t rowBytes = size_t(wordsPerRow) * 4;
	uint8* target = static_cast<uint8*>(Bits()) + int32(y) * bytesPerRow + x;
	const uint8* source = reinterpret_cast<const uint8*>(buffer);
	for (int16 row = 0; row < rows; row++) {
		memcpy(target, source, rowBytes);
		source += rowBytes;
		target += bytesPerRow;
	}
}


// The rect gives only the size, edges included, so 0 to 27 is 28 pixels; reading starts at the
// source's first byte wherever the rect lies.
void NomBitmap::BlitMasked(const BBitmap* source, BRect rect, BPoint point)
{
	const int32 x = int32(point.x);
	const int32 y = int32(point.y);
	const int32 width = int32(rect.right - rect.left + 1);
	const int32 rows = int32(rect.bottom - rect.top + 1);
	const int32 bytesPerRow = BytesPerRow();

	const uint8* from = static_cast<const uint8*>(source->Bits());
	uint8* to = static_cast<uint8*>(Bits()) + y * bytesPerRow + x;
	for (int32 row = 0; row < rows; row++) {
		int32 column = 0;
		for (; column + 8 <= width; column += 8) {
			uint64 source;
			uint64 target;
			// Copied with memcpy because a sprite's position need not be aligned for 64-bit
			// access.
			memcpy(&source, from + column, 8);
			memcpy(&target, to + column, 8);
			const uint64 keep = TransparentBytes(source);
			target = (target & keep) | (source & ~keep);
			memcpy(to + column, &target, 8);
		}
		for (; column < width; column++) {
			if (from[column] != B_TRANSPARENT_8_BIT)
				to[column] = from[column];
		}
		// Source rows are taken to lie width bytes apart. This holds for a bitmap exactly as wide
		// as the rect with a width that is a multiple of four, such as 28 or 36; padded rows would
		// come out slanted.
		from += width;
		to += bytesPerRow;
	}
}


void NomBitmap::BlitOpaque(const BBitmap* source, BRect rect, BPoint point)
{
	const int32 x = int32(point.x);
	const int32 y = int32(point.y);
	const int32 width = int32(rect.right - rect.left + 1);
	const int32 rows = int32(rect.bottom - rect.top + 1);
	const int32 bytesPerRow = BytesPerRow();
	const int32 sourceBytesPerRow = source->BytesPerRow();

	const uint8* from = static_cast<const uint8*>(source->Bits());
	uint8* to = static_cast<uint8*>(Bits()) + y * bytesPerRow + x;
	for (int32 row = 0; row < rows; row++) {
		memcpy(to, from, width);
		from += sourceBytesPerRow;
		to += bytesPerRow;
	}
}


void NomBitmap::ClearRect(int16 x, int16 y, int16 width, int16 rows)
{
	const int32 bytesPerRow = BytesPerRow();
	uint8* to = static_cast<uint8*>(Bits()) + int32(y) * bytesPerRow + x;
	for (int16 row = 0; row < rows; row++) {
		memset(to, 0, width);
		to += bytesPerRow;
	}
}


void NomBitmap::ClearSquare(int16 x, int16 y, int16 side)
{
	ClearRect(x, y, side, side);
}


BRect NomBitmap::BlitCentered(const BBitmap* source, BRect area)
{
	const BRect sourceBounds = source->Bounds();
	const int16 width = int16(sourceBounds.right + 1);
	const int16 rows = int16(sourceBounds.bottom + 1);
	const int16 areaWidth = int16(area.right - area.left);
	const int16 areaHeight = int16(area.bottom - area.top);
	// In an area from 40 to 600, a banner 200 wide starts at (560 - 200) / 2 + 40 = 220. A banner
	// wider than the area starts left of it and is cut below.
	const int32 x = int32((areaWidth - width) / 2 + area.left);
	const int32 y = int32((areaHeight - rows) / 2 + area.top);

	// A banner from the file may be larger than the area: draw only the part
	// inside both the area and this bitmap.
	const BRect bounds = Bounds();
	const int32 left = std::max<int32>({x, int32(area.left), 0});
	const int32 top = std::max<int32>({y, int32(area.top), 0});
	const int32 right = std::min<int32>({x + width, int32(area.right) + 1,
		int32(bounds.right) + 1});
	const int32 bottom = std::min<int32>({y + rows, int32(area.bottom) + 1,
		int32(bounds.bottom) + 1});
	// Nothing to draw: the rect returned ends before it starts, so its IsValid() is false.
	if (left >= right || top >= bottom || width <= 0)
		return BRect(left, top, left - 1, top - 1);

	// Banner rows are laid out as the file stored them, BytesPerRow() apart.
	const int32 bytesPerRow = BytesPerRow();
	const int32 sourceBytesPerRow = source->BytesPerRow();
	// Skips what was cut off at the top and left: with x = -10 and left = 0, reading starts at
	// column 10 of the banner.
	const uint8* from = static_cast<const uint8*>(source->Bits())
		+ (top - y) * sourceBytesPerRow + (left - x);
	uint8* to = static_cast<uint8*>(Bits()) + top * bytesPerRow + left;
	for (int32 row = top; row < bottom; row++) {
		for (int32 column = 0; column < right - left; column++) {
			if (from[column] != 0)
				to[column] = from[column];
		}
		from += sourceBytesPerRow;
		to += bytesPerRow;
	}
	return BRect(left, top, right - 1, bottom - 1);
}


void NomBitmap::DrawDigits(BRect rect, const char* text)
{
	const SpriteFrames* glyphs = FindFrameSet(kDigitGlyphsId);
	// Inclusive edges for the 12 x 19 glyphs cut from the master sheet.
	const BRect glyphRect(0, 0, 11, 18);
	BPoint pen(rect.left, rect.top);
	for (int16 i = 0; text[i] != '\0'; i++) {
		int32 glyph;
		if (text[i] == ' ')
			glyph = 10;
		else if (text[i] >= '0' && text[i] <= '9')
			glyph = text[i] - '0';
		else
			continue;
		const BBitmap* frame = glyphs != nullptr ? glyphs->FrameAt(glyph) : nullptr;
		if (frame != nullptr)
			BlitOpaque(frame, glyphRect, pen);
		// Reached for a missing glyph too, so the digits after it keep their places; characters
		// other than digits and spaces take no room.
		pen.x += 12;
	}
}


BBitmap*
NomBitmap::LoadTitle(const char* name)
{
	char path[2048];
	snprintf(path, sizeof(path), "%s%s/%s", AppFolder(), "Nom Titles", name);

	// The grabber stays alive as the owner of the banner for the whole run.
	static std::vector<BitmapGrabber*>* sTitleOwners = new std::vector<BitmapGrabber*>;
	// The path already includes the application folder, so the grabber must not add it again.
	BitmapGrabber* grabber = new (std::nothrow) BitmapGrabber(path, false);
	if (grabber == nullptr) {
		ReportFatalFormat("%s $ Cannot access title file '%s'.", "NomBitmap", path);
		return nullptr;
	}
	// A grabber that read nothing has told why; one that read a header of
	// no picture has not.
	BBitmap* title = grabber->MakeBitmap(true);
	if (title == nullptr) {
		// A failed MakeBitmap does not release the file's bytes, so HasData still tells a loaded
		// file from one that could not be read.
		if (grabber->HasData())
			ReportFatalFormat("%s $ Title file '%s' holds no picture.", "NomBitmap", path);
		delete grabber;
	} else
		sTitleOwners->push_back(grabber);
	return title;
}
