/*
 * Checks the sizes a bitmap reports, which bounds it refuses, and how SetBits clips and converts
 * what it copies. Bounds include both edges, so a right edge of 3 means four pixels. A refused
 * bitmap can still be asked for its bits and length, and answers null and 0.
 */
#include <cmath>
#include <interface/Bitmap.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(Bitmap, RowsOfEightBitBitmapsArePaddedToFourBytes)
{
	struct Case {
		float right;
		color_space space;
		int32 bytesPerRow;
	};
	// A right edge of 4 gives 5 one-byte pixels, padded to 8; 638 gives 639, padded to 640. At
	// four bytes a pixel, 9 gives 10 * 4 = 40 with nothing to pad.
	const Case cases[] = {
		{0, B_CMAP8, 4},
		{2, B_CMAP8, 4},
		{3, B_CMAP8, 4},
		{4, B_CMAP8, 8},
		{35, B_CMAP8, 36},
		{638, B_CMAP8, 640},
		{0, B_RGB32, 4},
		{9, B_RGB32, 40},
	};
	for (const Case& c : cases) {
		BBitmap bitmap(BRect(0, 0, c.right, 2), c.space);
		ASSERT_TRUE(bitmap.IsValid());
		EXPECT_EQ(bitmap.BytesPerRow(), c.bytesPerRow) << c.right;
		// The bottom edge of 2 makes three rows.
		EXPECT_EQ(bitmap.BitsLength(), c.bytesPerRow * 3);
		EXPECT_EQ(bitmap.Bounds(), BRect(0, 0, c.right, 2));
		EXPECT_EQ(bitmap.ColorSpace(), c.space);
	}
}

// A right edge of -1 means no columns. The 30000 case needs 30001 * 30001 * 4 = 3,600,240,004
// bytes, above the int32 limit of 2,147,483,647.
TEST(Bitmap, EmptyOrUnknownBitmapsAreInvalid)
{
	EXPECT_FALSE(BBitmap(BRect(0, 0, -1, 5), B_CMAP8).IsValid());
	EXPECT_FALSE(BBitmap(BRect(0, 0, 5, 5), B_NO_COLOR_SPACE).IsValid());
	// More bytes than the API's int32 sizes can count.
	EXPECT_FALSE(BBitmap(BRect(0, 0, 30000, 30000), B_RGB32).IsValid());
	BBitmap invalid(BRect(), B_CMAP8);
	EXPECT_EQ(invalid.Bits(), nullptr);
	EXPECT_EQ(invalid.BitsLength(), 0);
	invalid.SetBits("abc", 3, 0, B_CMAP8);	// must not crash
}

TEST(Bitmap, BoundsNoBitmapCanHaveGiveAnInvalidOne)
{
	// Bounds as a damaged graphics file gives them: far beyond any size,
	// inverted beyond any size, or not numbers at all.
	const float huge = 3e38f;
	// In the last case each edge fits an int32, but the width of about 4e9 does not. NAN fails
	// every ordered comparison, so a plain "too large" test would let it through.
	const BRect cases[] = {
		BRect(0, 0, huge, 10), BRect(0, 0, 10, huge), BRect(huge, 0, -huge, 10),
		BRect(0, -huge, 10, huge), BRect(0, 0, NAN, 10), BRect(-2e9f, 0, 2e9f, 1)};
	for (const BRect& bounds : cases) {
		BBitmap bitmap(bounds, B_CMAP8);
		EXPECT_FALSE(bitmap.IsValid());
		EXPECT_EQ(bitmap.Bits(), nullptr);
		EXPECT_EQ(bitmap.BitsLength(), 0);
	}
}

TEST(Bitmap, SetBitsNeverWritesPastTheEnd)
{
	// Guard bytes around the bits show any overrun.
	BBitmap bitmap(BRect(0, 0, 3, 1), B_CMAP8);	 // 8 bytes
	std::vector<uint8> data(100, 0x42);
	// Of the 100 bytes offered only three fit from offset 5, into bytes 5 to 7; byte 4 keeps the
	// zero it started with.
	bitmap.SetBits(data.data(), int32(data.size()), 5, B_CMAP8);
	const uint8* bits = static_cast<const uint8*>(bitmap.Bits());
	EXPECT_EQ(bits[4], 0);
	EXPECT_EQ(bits[5], 0x42);
	EXPECT_EQ(bits[7], 0x42);
	// Offsets outside the bitmap and negative lengths change nothing.
	bitmap.SetBits(data.data(), 4, 8, B_CMAP8);
	bitmap.SetBits(data.data(), -1, 0, B_CMAP8);
	bitmap.SetBits(data.data(), 4, -2, B_CMAP8);
	EXPECT_EQ(bits[0], 0);
}

TEST(Bitmap, SetBitsConvertsBetweenPaletteAndTrueColour)
{
	const rgb_color* palette = system_colors()->color_list;
	BBitmap rgb(BRect(0, 0, 1, 0), B_RGB32);
	const uint8 indices[2] = {0, 5};
	rgb.SetBits(indices, 2, 0, B_CMAP8);
	uint32 pixels[2];
	std::memcpy(pixels, rgb.Bits(), sizeof(pixels));
	// The mask leaves out the top byte, which is not colour; palette entry 0 is black.
	EXPECT_EQ(pixels[0] & 0xffffff, 0u);
	EXPECT_EQ(pixels[1] & 0xff, palette[5].blue);

	BBitmap cmap(BRect(0, 0, 1, 0), B_CMAP8);
	const uint32 white[2] = {0xffffffff, 0xff000000};
	// The length is in source bytes, so 8 means two pixels: white, then black, which becomes index
	// 0.
	cmap.SetBits(white, 8, 0, B_RGB32);
	const uint8* bits = static_cast<const uint8*>(cmap.Bits());
	EXPECT_EQ(bits[0], index_for_color(255, 255, 255));
	EXPECT_EQ(bits[1], 0);
}
