/*
 * Checks that the layout follows from the screen width alone, with 800 still small and 801 already
 * big.
 */
#include "base/ScreenLayout.h"

#include <gtest/gtest.h>

TEST(ScreenLayoutTest, ScreensWiderThan800GetTheBigLayout)
{
	// In both layouts a cell is four steps (4 * 7 = 28, 4 * 9 = 36), and the playfield keeps 40
	// pixels free at the sides and 30 above and below.
	struct Case {
		int32 screenWidth;
		bool big;
		int32 width, height;
		int16 cell, step;
		BRect playfield;
	} cases[] = {
		{640, false, 640, 480, 28, 7, BRect(40, 30, 600, 450)},
		{800, false, 640, 480, 28, 7, BRect(40, 30, 600, 450)},
		{801, true, 800, 600, 36, 9, BRect(40, 30, 760, 570)},
		{1024, true, 800, 600, 36, 9, BRect(40, 30, 760, 570)},
		{0, false, 640, 480, 28, 7, BRect(40, 30, 600, 450)},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.screenWidth);
		const ScreenLayout layout = ScreenLayout::ForScreenWidth(c.screenWidth);
		EXPECT_EQ(layout.bigGraphics, c.big);
		EXPECT_EQ(layout.contentWidth, c.width);
		EXPECT_EQ(layout.contentHeight, c.height);
		EXPECT_EQ(layout.cellSize, c.cell);
		EXPECT_EQ(layout.step, c.step);
		EXPECT_EQ(layout.spriteMargin, c.step);
		EXPECT_EQ(layout.playfield, c.playfield);
	}
}
