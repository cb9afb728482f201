/*
 * Derives the whole display geometry from the screen width. gLayout starts as the normal layout,
 * since 800 itself is not above the limit.
 */
#include "base/ScreenLayout.h"

// The maze, in cells.
static const int32 kColumns = 20;
static const int32 kRows = 15;

ScreenLayout gLayout = ScreenLayout::ForScreenWidth(800);


ScreenLayout
ScreenLayout::ForScreenWidth(int32 screenWidth)
{
	ScreenLayout layout;
	layout.bigGraphics = screenWidth > 800;
	layout.contentWidth = layout.bigGraphics ? 800 : 640;
	layout.contentHeight = layout.bigGraphics ? 600 : 480;
	layout.cellSize = layout.bigGraphics ? 36 : 28;
	// Four steps cross one cell: 9 pixels each in the big layout, 7 in the normal one.
	layout.step = layout.cellSize / 4;
	layout.spriteMargin = layout.cellSize / 4;

	// Big: (800 - 20 * 36) / 2 = 40; normal: (640 - 20 * 28) / 2 = 40.
	const int32 left = (layout.contentWidth - kColumns * layout.cellSize) / 2;
	const int32 top = (layout.contentHeight - kRows * layout.cellSize) / 2;
	layout.playfield = BRect(left, top, left + kColumns * layout.cellSize,
		top + kRows * layout.cellSize);
	return layout;
}
