#ifndef GAME_EDITOR_MAZETILES_H
#define GAME_EDITOR_MAZETILES_H

#include "maze/MazeGrid.h"

#include <support/SupportDefs.h>

#include <memory>
#include <vector>

class BBitmap;
class NomBitmap;

// The editor's own copy of the game's maze tiles (frame set 4000), so that
// its windows never read the game window's graphics. Made on a thread that
// holds the game window's lock; then only read.
class MazeTiles {
public:
	// A copy of the tiles cut for the game; without them, every cell is
	// drawn black.
	MazeTiles();
	~MazeTiles();

	int32 CellSize() const { return fCellSize; }
	// The tile of a cell code, or null for the empty cell and unknown codes.
	const BBitmap* Tile(uint8 code) const;
	// Draws the maze's cells into a canvas of 20 x 15 cells.
	void Compose(const maze::MazeCells& cells, NomBitmap* canvas) const;

private:
	int32 fCellSize;
	std::vector<std::unique_ptr<BBitmap>> fTiles;  // code k is tile k - 1
};

#endif
