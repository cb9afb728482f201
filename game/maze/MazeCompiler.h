#ifndef GAME_MAZE_MAZECOMPILER_H
#define GAME_MAZE_MAZECOMPILER_H

#include "maze/LevelSource.h"

#include <vector>

namespace maze {

// Turns a text maze (its characters in MazeLegend.h) into cell codes. Walls
// are tiled by their joins: a wall joins each neighbour that is a wall or the
// door, never across the maze's edge. Every cell is compiled: an unknown
// character becomes an empty cell and a post that turns or branches a post
// standing alone, each with its fault appended. False when any was found.
bool CompileMaze(const MazeText& text, MazeCells* maze, std::vector<MazeFault>* faults);

}  // namespace maze

#endif
