/*
 * Draws the maze, the sprites and the centred banners into gBackgroundWorld, a bitmap that is not
 * on screen itself. CopyToScreen is the separate step that puts a finished rectangle of it into
 * the view, so a sprite is never seen half drawn. While the bitmap does not exist, these methods
 * do nothing.
 */
#include "view/NomView.h"

#include <interface/Bitmap.h>
#include <interface/Window.h>

#include "base/ScreenLayout.h"
#include "data/GameGraphics.h"
#include "data/NomBitmap.h"
#include "data/SpriteFrames.h"
#include "data/XSheet.h"
#include "engine/GameState.h"
#include "engine/SpriteRecord.h"

namespace {

// BRect edges are inclusive, hence the - 1: a cell of 32 pixels runs from 0 to 31.
BRect CellRect()
{
	return BRect(0, 0, gLayout.cellSize - 1, gLayout.cellSize - 1);
}

// Draws one layer of a sprite's frame; false when that layer shows nothing.
bool DrawLayer(SpriteFrames* frames, int16 index, int16 x, int16 y)
{
	// A negative index in an animation step leaves this layer out.
	if (frames == nullptr || index < 0)
		return false;
	BBitmap* frame = frames->FrameAt(index);
	if (frame == nullptr)
		return false;
	gBackgroundWorld->BlitMasked(frame, CellRect(), BPoint(x, y));
	return true;
}

}

void NomView::ClearArea(BRect rect)
{
	if (gBackgroundWorld == nullptr)
		return;
	gBackgroundWorld->ClearRect(int16(rect.left), int16(rect.top),
		int16(rect.right - rect.left), int16(rect.bottom - rect.top));
}

void NomView::DrawMaze()
{
	SpriteFrames* tiles = FindFrameSet(FRAMES_MAZE_TILES);
	if (gBackgroundWorld == nullptr || Window() == nullptr || !Window()->Lock())
		return;
	int16 cell = gLayout.cellSize;
	for (int16 row = 0; row < 15; row++) {
		for (int16 column = 0; column < 20; column++) {
			int16 x = int16(column * cell + gLayout.playfield.left);
			int16 y = int16(row * cell + gLayout.playfield.top);
			// The tile is blitted through its mask, so old pixels would show through its gaps if
			// the square were not cleared first.
			gBackgroundWorld->ClearSquare(x, y, cell);
			// Code 0 is an empty square, the others are one above their frame index: code 5 at row
			// 2, column 3 is maze[43] and draws frame 4.
			uint8 code = gGameState.maze[row * 20 + column];
			BBitmap* tile = code != 0 && tiles != nullptr ? tiles->FrameAt(code - 1) : nullptr;
			if (tile != nullptr)
				gBackgroundWorld->BlitMasked(tile, CellRect(), BPoint(x, y));
		}
	}
	Window()->Unlock();
}

bool NomView::DrawSprite(const SpriteRecord* sprite, BRect* rect)
{
	int16 cell = gLayout.cellSize;
	// Filled in before the checks, so the caller gets the sprite's cell even when nothing is
	// drawn; AnimateUnderBanner counts on that.
	if (rect != nullptr)
		*rect = BRect(sprite->x, sprite->y, sprite->x + cell - 1, sprite->y + cell - 1);
	const XSheet* sheet = sprite->sheetRecord;
	if (sheet == nullptr || gBackgroundWorld == nullptr || sprite->frame < 0
		|| sprite->frame >= sheet->stepCount)
		return false;
	const XSheetStep& step = sheet->steps[sprite->frame];
	bool drawn = DrawLayer(sprite->mainFrames, step.mainFrame, sprite->x, sprite->y);
	// The impose layer goes second, so it lies over the main one.
	if (DrawLayer(sprite->imposeFrames, step.imposeFrame, sprite->x, sprite->y))
		drawn = true;
	return drawn;
}

BRect NomView::DrawTitle(BBitmap* banner)
{
	// Right below left makes an invalid rectangle, which tells the caller that nothing was
	// covered.
	if (banner == nullptr || gBackgroundWorld == nullptr)
		return BRect(0, 0, -1, -1);
	return gBackgroundWorld->BlitCentered(banner, Playfield());
}

void NomView::FlushRect(int16 x, int16 y, int16 width, int16 height)
{
	CopyToScreen(BRect(x, y, x + width, y + height));
}

void NomView::CopyToScreen(BRect rect)
{
	// Bitmap and view share coordinates, so nothing is scaled. The call returns before the drawing
	// is done; RunFrame ends its copies with Sync.
	if (gBackgroundWorld != nullptr)
		DrawBitmapAsync(gBackgroundWorld, rect, rect);
}
