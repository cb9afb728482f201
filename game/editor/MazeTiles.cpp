/*
 * Copies the maze tile frames into bitmaps of its own and composes a whole maze from them. If the
 * frame set is absent or cut for another cell size, fTiles stays empty, Tile returns null for each
 * code and Compose leaves cleared squares.
 */
#include "editor/MazeTiles.h"

#include "base/ScreenLayout.h"
#include "data/GameGraphics.h"
#include "data/NomBitmap.h"
#include "data/SpriteFrames.h"

#include <interface/Bitmap.h>

MazeTiles::MazeTiles()
	: fCellSize(gLayout.cellSize > 0 ? gLayout.cellSize : 28)
{
	const SpriteFrames* frames = FindFrameSet(FRAMES_MAZE_TILES);
	if (frames == nullptr || frames->Width() != fCellSize || frames->Height() != fCellSize)
		return;
	const BRect bounds(0, 0, fCellSize - 1, fCellSize - 1);
	for (int32 i = 0; i < frames->Count(); i++) {
		const uint8* bits = frames->FrameBits(i);
		if (bits == nullptr) {
			// A missing frame still takes a slot, or each later code would find the wrong tile.
			fTiles.emplace_back();
			continue;
		}
		auto tile = std::make_unique<BBitmap>(bounds, B_CMAP8);
		tile->SetBits(bits, fCellSize * fCellSize, 0, B_CMAP8);
		fTiles.push_back(std::move(tile));
	}
}

MazeTiles::~MazeTiles() = default;

const BBitmap* MazeTiles::Tile(uint8 code) const
{
	if (code == 0 || code > fTiles.size())
		return nullptr;
	return fTiles[code - 1].get();
}

void MazeTiles::Compose(const maze::MazeCells& cells, NomBitmap* canvas) const
{
	const int16 side = int16(fCellSize);
	const BRect cell(0, 0, side - 1, side - 1);
	for (int row = 0; row < maze::kMazeRows; row++) {
		for (int column = 0; column < maze::kMazeColumns; column++) {
			const int16 x = int16(column * side);
			const int16 y = int16(row * side);
			// The blit is masked, so without clearing first the old picture would show through.
			canvas->ClearSquare(x, y, side);
			if (const BBitmap* tile = Tile(maze::CellAt(cells, column, row)))
				canvas->BlitMasked(tile, cell, BPoint(x, y));
		}
	}
}
