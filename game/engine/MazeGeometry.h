#ifndef GAME_ENGINE_MAZEGEOMETRY_H
#define GAME_ENGINE_MAZEGEOMETRY_H

#include <support/SupportDefs.h>

// Where the maze lies in the background world, in whole pixels.
struct MazeGeometry {
	int16 cellSize;
	int16 step;
	int16 left;
	int16 top;

	int16 CellX(int16 column) const { return int16(column * cellSize + left); }
	int16 CellY(int16 row) const { return int16(row * cellSize + top); }
};

#endif
