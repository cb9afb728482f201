#ifndef GAME_MAZE_MAZEGRID_H
#define GAME_MAZE_MAZEGRID_H

#include <array>
#include <cstdint>
#include <string>

namespace maze {

// A maze as the level files hold it: 15 rows of 20 cell codes.
constexpr int kMazeColumns = 20;
constexpr int kMazeRows = 15;
constexpr int kMazeCells = kMazeColumns * kMazeRows;

using MazeCells = std::array<uint8_t, kMazeCells>;

// A rule a maze breaks, and the cell that breaks it; column and row are -1
// for a rule of the whole maze.
struct MazeFault {
	int column = -1;
	int row = -1;
	std::string what;
};

inline uint8_t CellAt(const MazeCells& maze, int column, int row)
{
	return maze[row * kMazeColumns + column];
}

}  // namespace maze

#endif
