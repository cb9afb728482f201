#ifndef GAME_ENGINE_MAZECELLS_H
#define GAME_ENGINE_MAZECELLS_H

#include <support/SupportDefs.h>

struct GameState;

// Cell codes of the maze.
constexpr uint8 kCellEmpty = 0;
constexpr uint8 kCellDoor = 45;

// The cell of a maze; a position off the maze reads as a wall.
uint8 CellAt(const GameState& game, int16 column, int16 row);
void SetCell(GameState& game, int16 column, int16 row, uint8 code);

// Walls for the Nom and for ghosts that are not eyes: 1-45 and 49-75.
bool IsWall(uint8 code);
// Walls for eyes, which pass through the door: 1-44 and 49-75.
bool IsEyesWall(uint8 code);
// Food that has to be eaten to finish a level: 46-48 and 76 on.
bool IsFood(uint8 code);
bool IsPill(uint8 code);
// Points of a food dot or pill; 0 for anything else.
int32 FoodPoints(uint8 code);
int16 CountFood(const uint8* maze);

// The neighbouring cell in a direction, wrapping round the maze's edges.
struct Neighbour {
	int16 column;
	int16 row;
	bool wrapped;
};
Neighbour NeighbourCell(int16 column, int16 row, int16 direction);

#endif
