/*
 * Checks the pixel routines of NomBitmap by filling a small 8-bit bitmap with known values,
 * running one routine and comparing the bytes afterwards. Most tests look inside the target block
 * for the new values and outside it for the old ones, so a write one pixel or one row too far is
 * caught. PatternWorld supplies the background for the block and blit tests, and Frame makes the
 * source bitmaps. The digit test also installs a global frame set, which it has to take away
 * again.
 */
#include "data/NomBitmap.h"

#include "data/GameGraphics.h"
#include "data/SpriteFrames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

uint8 PatternAt(int32 x, int32 y)
{
	// Rows are 13 apart and x stays below 12, so no two bytes of the world are equal. The values
	// run from 1 to 1 + 11 + 13 * 7 = 103 and meet neither black (0) nor the transparent byte
	// (0xFF).
	return uint8(1 + x + 13 * y);
}

// A world whose rows are padded (width 10, 12 bytes a row), so a mistake
// between width and BytesPerRow shows.
struct PatternWorld {
	PatternWorld()
		: fWorld(BRect(0, 0, 9, 7), B_CMAP8)
	{
		for (int32 y = 0; y < 8; y++) {
			// Runs to 12, not 10, so that the two padding bytes of each row hold the pattern as
			// well.
			for (int32 x = 0; x < 12; x++)
				Row(y)[x] = PatternAt(x, y);
		}
	}

	uint8* Row(int32 y)
	{
		return static_cast<uint8*>(fWorld.Bits()) + y * fWorld.BytesPerRow();
	}
	uint8 At(int32 x, int32 y) { return Row(y)[x]; }

	// Every pixel outside the rectangle still holds the pattern.
	void ExpectUntouchedOutside(int32 left, int32 top, int32 width, int32 rows)
	{
		for (int32 y = 0; y < 8; y++) {
			for (int32 x = 0; x < 10; x++) {
				const bool inside = x >= left && x < left + width && y >= top
					&& y < top + rows;
				if (!inside) {
					EXPECT_EQ(At(x, y), PatternAt(x, y)) << x << "," << y;
				}
			}
		}
	}

	NomBitmap fWorld;
};

// The pattern is a base class, so each test starts with a newly filled world.
class PixelTest : public testing::Test, public PatternWorld {
};

BBitmap* Frame(int32 width, int32 height, const std::vector<uint8>& pixels)
{
	BBitmap* frame = new BBitmap(BRect(0, 0, width - 1, height - 1), B_CMAP8);
	// The data is copied as raw rows, each padded to a multiple of four bytes: a frame 6 pixels
	// wide needs 8 bytes a row. The caller owns the frame.
	frame->SetBits(pixels.data(), pixels.size(), 0, B_CMAP8);
	return frame;
}

}  // namespace


TEST_F(PixelTest, SaveThenRestoreGivesTheBlockBack)
{
	uint32 buffer[2 * 3];
	// The block width counts 32-bit words: 2 words are 8 pixels, x = 3 to 10, over 3 rows. That
	// makes the 24 bytes of the buffer, and the last column already lies in the row padding.
	fWorld.SaveBlock(3, 2, 2, 3, buffer);
	const uint8* saved = reinterpret_cast<const uint8*>(buffer);
	for (int32 row = 0; row < 3; row++) {
		for (int32 column = 0; column < 8; column++)
			EXPECT_EQ(saved[row * 8 + column], PatternAt(3 + column, 2 + row));
	}

	// Something has to be destroyed first, or a restore that did nothing would pass.
	fWorld.ClearRect(3, 2, 7, 3);
	fWorld.RestoreBlock(3, 2, 2, 3, buffer);
	for (int32 y = 0; y < 8; y++) {
		for (int32 x = 0; x < 12; x++)
			EXPECT_EQ(At(x, y), PatternAt(x, y)) << x << "," << y;
	}
}


TEST(ClearTest, FillsOnlyItsBlockWithBlack)
{
	struct Case {
		int16 x, y, width, rows;
		bool square;
	} cases[] = {
		{0, 0, 3, 3, true},
		{7, 5, 3, 3, true},
		{2, 1, 5, 2, false},
		{4, 4, 1, 4, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.width
										<< "x" << c.rows);
		PatternWorld fresh;
		if (c.square)
			fresh.fWorld.ClearSquare(c.x, c.y, c.width);
		else
			fresh.fWorld.ClearRect(c.x, c.y, c.width, c.rows);
		for (int32 y = c.y; y < c.y + c.rows; y++) {
			for (int32 x = c.x; x < c.x + c.width; x++)
				EXPECT_EQ(fresh.At(x, y), 0);
		}
		fresh.ExpectUntouchedOutside(c.x, c.y, c.width, c.rows);
	}
}


TEST_F(PixelTest, BlitMaskedSkipsOnlyTheTransparentByte)
{
	// A packed 4 x 2 frame: transparent, black, colour, transparent / ...
	BBitmap* frame = Frame(4, 2, {0xFF, 0x00, 0x30, 0xFF, 0x3F, 0x31, 0xFF, 0x32});
	// The frame is read from its own first pixel although the rectangle starts at 10, 10: the
	// rectangle gives just the size. The target is cut to whole pixels, from 5.9, 1.2 to 5, 1.
	fWorld.BlitMasked(frame, BRect(10, 10, 13, 11), BPoint(5.9, 1.2));
	const uint8 expected[2][4] = {
		{PatternAt(5, 1), 0x00, 0x30, PatternAt(8, 1)},
		{0x3F, 0x31, PatternAt(7, 2), 0x32},
	};
	for (int32 row = 0; row < 2; row++) {
		for (int32 column = 0; column < 4; column++)
			EXPECT_EQ(At(5 + column, 1 + row), expected[row][column]);
	}
	ExpectUntouchedOutside(5, 1, 4, 2);
	delete frame;
}


TEST(BlitMaskedTest, WideFramesSkipExactlyTheTransparentBytes)
{
	// Values next to 0xFF in either half of a byte must still be drawn.
	const std::vector<uint8> row = {0xFF, 0xFE, 0x7F, 0x80, 0x00, 0x01, 0xFF, 0xFF,
		0xEF, 0xF7, 0xFF, 0x3F, 0x40, 0xFF, 0x7E, 0xBF, 0xFF, 0xFD};
	const int32 width = int32(row.size());
	BBitmap* frame = Frame(width, 1, row);
	// The row under test is the second of two, and it starts at x = 3, off any four-byte boundary.
	NomBitmap world(BRect(0, 0, 39, 1), B_CMAP8);
	memset(world.Bits(), 0x55, world.BitsLength());

	world.BlitMasked(frame, BRect(0, 0, width - 1, 0), BPoint(3, 1));
	const uint8* bits = static_cast<const uint8*>(world.Bits()) + world.BytesPerRow();
	for (int32 x = 0; x < 40; x++) {
		uint8 expected = 0x55;
		if (x >= 3 && x < 3 + width && row[x - 3] != 0xFF)
			expected = row[x - 3];
		EXPECT_EQ(bits[x], expected) << x;
	}
	delete frame;
}


TEST_F(PixelTest, BlitOpaqueStepsTheSourceByItsOwnRows)
{
	// Width 6: rows of 8 bytes in the source.
	std::vector<uint8> pixels(8 * 2, 0xFF);
	for (int32 i = 0; i < 6; i++) {
		pixels[i] = uint8(0x40 + i);
		pixels[8 + i] = uint8(0x50 + i);
	}
	BBitmap* source = Frame(6, 2, pixels);
	fWorld.BlitOpaque(source, BRect(0, 0, 5, 1), BPoint(2, 5));
	for (int32 i = 0; i < 6; i++) {
		EXPECT_EQ(At(2 + i, 5), 0x40 + i);
		EXPECT_EQ(At(2 + i, 6), 0x50 + i);
	}
	ExpectUntouchedOutside(2, 5, 6, 2);
	delete source;
}


TEST(BlitCenteredTest, CentresAndSkipsIndexZero)
{
	NomBitmap world(BRect(0, 0, 639, 479), B_CMAP8);
	memset(world.Bits(), 7, world.BitsLength());
	std::vector<uint8> pixels(100 * 50, 9);
	// One pixel of index 0 next to drawn ones: here 0 is what lets the background through, not
	// 0xFF as in BlitMasked.
	pixels[1] = 0;
	BBitmap* banner = Frame(100, 50, pixels);

	const BRect covered = world.BlitCentered(banner, BRect(0, 0, 640, 480));
	// (640 - 100) / 2 = 270 and (480 - 50) / 2 = 215. The edges of a BRect are inclusive, so the
	// right one is 270 + 99 = 369 and the bottom one 215 + 49 = 264.
	EXPECT_EQ(covered, BRect(270, 215, 369, 264));
	const uint8* bits = static_cast<const uint8*>(world.Bits());
	const int32 bytesPerRow = world.BytesPerRow();
	EXPECT_EQ(bits[215 * bytesPerRow + 270], 9);
	EXPECT_EQ(bits[215 * bytesPerRow + 271], 7);
	EXPECT_EQ(bits[264 * bytesPerRow + 369], 9);
	EXPECT_EQ(bits[265 * bytesPerRow + 369], 7);
	EXPECT_EQ(bits[264 * bytesPerRow + 370], 7);
	delete banner;
}


TEST(BlitCenteredTest, BannerLargerThanTheAreaIsClippedToIt)
{
	struct Case {
		const char* what;
		int32 width, height;
		BRect area;
	} cases[] = {
		{"wider and taller than the area", 60, 40, BRect(10, 10, 30, 20)},
		{"larger than the world", 200, 100, BRect(0, 0, 63, 47)},
		{"area partly outside the world", 20, 20, BRect(50, 30, 90, 60)},
		{"area outside the world", 20, 20, BRect(70, 60, 90, 80)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		NomBitmap world(BRect(0, 0, 63, 47), B_CMAP8);
		memset(world.Bits(), 7, world.BitsLength());
		BBitmap* banner = Frame(c.width, c.height,
			std::vector<uint8>(size_t((c.width + 3) & ~3) * c.height, 9));

		const BRect covered = world.BlitCentered(banner, c.area);
		const BRect inside = c.area & world.Bounds();
		// With nothing to draw the result may be an invalid rectangle. It contains no point, so
		// the loop below then expects the background everywhere.
		if (covered.IsValid()) {
			EXPECT_TRUE(inside.Contains(covered));
		}
		const uint8* bits = static_cast<const uint8*>(world.Bits());
		for (int32 y = 0; y < 48; y++) {
			for (int32 x = 0; x < 64; x++) {
				const uint8 expected = covered.Contains(BPoint(x, y)) ? 9 : 7;
				ASSERT_EQ(bits[y * world.BytesPerRow() + x], expected) << x << "," << y;
			}
		}
		delete banner;
	}
}


TEST(DrawDigitsTest, DrawsDigitsAndBlanksTwelvePixelsApart)
{
	// Glyph g is filled with 0x80 + g; the blank is glyph 10.
	SpriteFrames* glyphs = new SpriteFrames(12, 19, 11, FRAMES_DIGITS);
	for (int32 g = 0; g < 11; g++)
		glyphs->SetFrame(g, Frame(12, 19, std::vector<uint8>(12 * 19, uint8(0x80 + g))));
	// DrawDigits gets no glyphs as an argument; it finds them in this global set.
	SetFrameSet(FRAMES_DIGITS, glyphs);

	struct Case {
		const char* text;
		std::vector<int32> glyphs;	// drawn from x = 4 on, 12 pixels each
	} cases[] = {
		{"  12", {10, 10, 1, 2}},
		{"1,2", {1, 2}},
		{"907", {9, 0, 7}},
		{"", {}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text);
		NomBitmap world(BRect(0, 0, 79, 23), B_CMAP8);
		memset(world.Bits(), 7, world.BitsLength());
		world.DrawDigits(BRect(4, 2, 100, 100), c.text);

		const uint8* bits = static_cast<const uint8*>(world.Bits());
		const int32 bytesPerRow = world.BytesPerRow();
		const int32 end = 4 + 12 * int32(c.glyphs.size());
		for (int32 x = 0; x < 80; x++) {
			uint8 expected = 7;
			// For "  12" the end is 4 + 12 * 4 = 52. At x = 28 the glyph is number (28 - 4) / 12 =
			// 2 in the list, a 1, so 0x81 is expected. The comma in "1,2" takes up no room.
			if (x >= 4 && x < end)
				expected = uint8(0x80 + c.glyphs[(x - 4) / 12]);
			EXPECT_EQ(bits[2 * bytesPerRow + x], expected) << x;
			// Glyphs are 19 rows high and start at row 2, so row 20 is their last and row 21 must
			// be untouched.
			EXPECT_EQ(bits[20 * bytesPerRow + x], expected) << x;
			EXPECT_EQ(bits[21 * bytesPerRow + x], 7) << x;
		}
	}
	// The set is global and would otherwise outlive this test.
	SetFrameSet(FRAMES_DIGITS, nullptr);
}
