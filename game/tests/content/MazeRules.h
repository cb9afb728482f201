/*
 * Decides whether a maze can be played, for the level tests. MazeFault first checks the codes, the
 * start cell and the ghost house, then lets NomReach flood the maze from the start and looks for
 * food the flood did not touch. It returns at the first fault, so later checks can rely on the
 * earlier ones.
 */
#ifndef GAME_TESTS_CONTENT_MAZERULES_H
#define GAME_TESTS_CONTENT_MAZERULES_H

#include "ContentFiles.h"

#include <string>
#include <vector>

namespace content_test {

inline bool IsWallCode(uint8_t c) { return (c >= 1 && c <= 44) || (c >= 49 && c <= 75); }
inline bool IsFoodCode(uint8_t c) { return (c >= 46 && c <= 48) || (c >= 76 && c <= 80); }
inline bool NomPasses(uint8_t c) { return c == 0 || IsFoodCode(c); }
inline uint8_t At(const Maze& m, int column, int row) { return m[row * 20 + column]; }

// Cells the Nom can reach from its start, moving as the game does.
inline std::vector<bool> NomReach(const Maze& maze)
{
	std::vector<bool> seen(300, false);
	std::vector<int> todo{8 * 20 + 7};
	seen[todo[0]] = true;
	while (!todo.empty()) {
		int cell = todo.back();
		todo.pop_back();
		int c = cell % 20, r = cell / 20;
		// Moves wrap at the borders: from column 0, (0 + 19) % 20 is column 19. Adding 19 instead
		// of taking 1 away keeps the remainder from going negative.
		for (int next : {r * 20 + (c + 19) % 20, r * 20 + (c + 1) % 20,
				 (r + 1) % 15 * 20 + c, (r + 14) % 15 * 20 + c}) {
			if (!seen[next] && NomPasses(maze[next])) {
				// Marking a cell as it is pushed keeps it from entering the list twice, so the
				// loop ends.
				seen[next] = true;
				todo.push_back(next);
			}
		}
	}
	return seen;
}

// Empty when the maze is playable, else what is wrong.
inline std::string MazeFault(const Maze& maze)
{
	for (uint8_t c : maze) {
		if (c > 80)
			return "code " + std::to_string(c);
	}
	if (!NomPasses(At(maze, 7, 8)))
		return "start blocked";
	// On both rows the house is a wall at column 8, empty cells at 9 and 10, the door at 11 and
	// the way out at 12.
	for (int row : {6, 7}) {
		if (At(maze, 9, row) != 0 || At(maze, 10, row) != 0)
			return "ghost start not empty";
		if (!IsWallCode(At(maze, 8, row)))
			return "no wall left of the house";
		if (At(maze, 11, row) != 45)
			return "no door";
		if (!NomPasses(At(maze, 12, row)))
			return "way out blocked";
	}
	std::vector<bool> reach = NomReach(maze);
	// The four house cells are known to be open and adjacent here, so testing one of them covers
	// all.
	if (reach[6 * 20 + 9] || !reach[6 * 20 + 12] || !reach[7 * 20 + 12])
		return "house open to the Nom or cut off";
	int food = 0;
	for (int cell = 0; cell < 300; cell++) {
		if (IsFoodCode(maze[cell])) {
			food++;
			if (!reach[cell])
				return "food out of reach at " + std::to_string(cell);
		}
	}
	return food > 0 ? "" : "no food";
}

}  // namespace content_test

#endif
