#ifndef TOOLS_MKCONTENT_LEVELS_MAZECOMPILER_H
#define TOOLS_MKCONTENT_LEVELS_MAZECOMPILER_H

#include "levels/LevelSource.h"

// Turns a text maze into cell codes. The legend:
//
//   ' '  empty corridor         '.'  food dot (10)
//   '#'  wall, blue tubes       '1'..'4'  richer dots (15, 20, 25, 30)
//   '='  wall, red bricks       '*'  pill (100)
//   '%'  wall, green hedge      '@'  big pill (250)
//   '&'  wall, gold pipes       '$'  huge pill (400)
//   'o'  post: alone or in a straight line
//   'D'  ghost-house door
//
// Walls are tiled by their joins: a wall joins each neighbour that is a wall
// or the door, never across the maze's edge.
bool CompileMaze(const MazeText& text, MazeCells* maze, MazeProblem* problem);

#endif
