/*
 * Reads and changes the cells of the maze, sorts their codes into walls and food, and finds
 * neighbouring cells. The movement code first asks NeighbourCell for a target, then passes the
 * code from CellAt to a wall test.
 */
#include "engine/MazeCells.h"

#include "engine/Directions.h"
#include "engine/GameState.h"

namespace {

bool OnMaze(int16 column, int16 row)
{
	return column >= 0 && column < kMazeColumns && row >= 0 && row < kMazeRows;
}

}

uint8 CellAt(const GameState& game, int16 column, int16 row)
{
	if (!OnMaze(column, row))
		return 1;
	// Cells lie row by row, so the cell below is kMazeColumns further on.
	return game.maze[row * kMazeColumns + column];
}

void SetCell(GameState& game, int16 column, int16 row, uint8 code)
{
	if (OnMaze(column, row))
		game.maze[row * kMazeColumns + column] = code;
}

bool IsWall(uint8 code)
{
	return (code >= 1 && code <= 45) || (code >= 49 && code <= 75);
}

bool IsEyesWall(uint8 code)
{
	return (code >= 1 && code <= 44) || (code >= 49 && code <= 75);
}

bool IsFood(uint8 code)
{
	return (code >= 46 && code <= 48) || code >= 76;
}

bool IsPill(uint8 code)
{
	return code == 46 || code == 48 || code == 76;
}

int32 FoodPoints(uint8 code)
{
	switch (code) {
		case 46: return 100;
		case 47: return 10;
		case 48: return 250;
		case 76: return 400;
		case 77: return 15;
		case 78: return 20;
		case 79: return 25;
		case 80: return 30;
		default: return 0;
	}
}

// Reads kMazeCells bytes, so the array must hold a whole maze.
int16 CountFood(const uint8* maze)
{
	int16 count = 0;
	for (int32 i = 0; i < kMazeCells; i++) {
		if (IsFood(maze[i]))
			count++;
	}
	return count;
}

// Going left from column 0 gives column kMazeColumns - 1 with wrapped set, which tells the caller
// to jump instead of stepping. Without a direction the result is the starting cell itself.
Neighbour NeighbourCell(int16 column, int16 row, int16 direction)
{
	Neighbour next = {column, row, false};
	switch (direction) {
		case kDirLeft:
			next.column = column - 1;
			if (next.column < 0) {
				next.column = kMazeColumns - 1;
				next.wrapped = true;
			}
			break;
		case kDirRight:
			next.column = column + 1;
			if (next.column >= kMazeColumns) {
				next.column = 0;
				next.wrapped = true;
			}
			break;
		case kDirDown:
			next.row = row + 1;
			if (next.row >= kMazeRows) {
				next.row = 0;
				next.wrapped = true;
			}
			break;
		case kDirUp:
			next.row = row - 1;
			if (next.row < 0) {
				next.row = kMazeRows - 1;
				next.wrapped = true;
			}
			break;
		default:
			break;
	}
	return next;
}
