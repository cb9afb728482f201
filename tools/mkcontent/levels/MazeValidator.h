#ifndef TOOLS_MKCONTENT_LEVELS_MAZEVALIDATOR_H
#define TOOLS_MKCONTENT_LEVELS_MAZEVALIDATOR_H

#include "levels/MazeGrid.h"

// Checks that a maze can be played: only known codes; the Nom's start cell
// (7, 8) open; the ghost house as the ghosts use it (start cells (9, 6),
// (10, 6), (9, 7), (10, 7) empty, walls left of them, the door in column 11,
// the way out open in column 12 at rows 6 and 7 and joined to the Nom's
// corridors, the house closed to the Nom but open to returning eyes); some
// food, and every food cell reachable from the start, across the edges too.
// Returns false with the first problem found.
bool ValidateMaze(const MazeCells& maze, MazeProblem* problem);

#endif
