#ifndef GAME_MAZE_MAZEVALIDATOR_H
#define GAME_MAZE_MAZEVALIDATOR_H

#include "maze/MazeGrid.h"

#include <vector>

namespace maze {

// Checks that a maze can be played: only known codes; the Nom's start cell
// (7, 8) open; the ghost house as the ghosts use it (start cells (9, 6),
// (10, 6), (9, 7), (10, 7) empty, walls left of them, the door in column 11,
// the way out open in column 12 at rows 6 and 7 and joined to the Nom's
// corridors, the house closed to the Nom but open to returning eyes); some
// food, and every food cell reachable from the start, across the edges too.
// Appends every fault found (one for a start walled in, rather than one for
// each food cell beyond its walls); false when there was one.
bool ValidateMaze(const MazeCells& maze, std::vector<MazeFault>* faults);

}  // namespace maze

#endif
