#ifndef TOOLS_MKCONTENT_LEVELS_MAZEGRID_H
#define TOOLS_MKCONTENT_LEVELS_MAZEGRID_H

#include <array>
#include <cstdint>
#include <string>

// A maze as the level files hold it: 15 rows of 20 cell codes.
constexpr int kMazeColumns = 20;
constexpr int kMazeRows = 15;
constexpr int kMazeCells = kMazeColumns * kMazeRows;

using MazeCells = std::array<uint8_t, kMazeCells>;

// What is wrong with a maze, and where.
struct MazeProblem {
	int column = -1;
	int row = -1;
	std::string what;
};

inline uint8_t CellAt(const MazeCells& maze, int column, int row)
{
	return maze[row * kMazeColumns + column];
}

#endif
