/*
 * Checks that the three banner pictures fit within 560 x 420, have transparent corners and are
 * more than half covered by visible pixels.
 */
#include "ContentFiles.h"

#include <gtest/gtest.h>

using namespace content_test;

namespace {

// Banners are drawn centred in the playfield with index 0 transparent.
TEST(TitleTest, BannersFitTheSmallPlayfieldOnAClearGround)
{
	for (const char* name : {"Get Ready", "Game Over", "Last Level Reached!"}) {
		SCOPED_TRACE(name);
		Picture banner;
		ASSERT_TRUE(ReadPicture(DataFolder() + "/Nom Titles/" + name, &banner));
		EXPECT_EQ(banner.left, 0);
		EXPECT_EQ(banner.top, 0);
		EXPECT_EQ(banner.width % 4, 0) << "drawn from packed rows";
		EXPECT_LE(banner.width, 560);
		EXPECT_LE(banner.height, 420);
		// A 16-byte header and one byte per pixel; a width divisible by 4 leaves no row padding to
		// count.
		EXPECT_EQ(banner.fileSize, 16 + size_t(banner.width) * banner.height);
		EXPECT_EQ(banner.At(0, 0), 0);
		EXPECT_EQ(banner.At(banner.width - 1, banner.height - 1), 0);
		int visible = 0;
		for (uint8_t pixel : banner.pixels) {
			EXPECT_NE(pixel, 0xFF);
			visible += pixel != 0;
		}
		EXPECT_GT(visible, banner.width * banner.height / 2);
	}
}

}  // namespace
