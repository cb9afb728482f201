/*
 * Decides whether a compiled maze can be played, reporting the first cell that breaks a rule.
 * ValidateMaze runs from cheap local checks to reachability: codes, the start cell, the fixed
 * cells of the ghost house, then two flood fills, one for the Nom and one for returning eyes. The
 * later steps rely on the earlier ones, so their order matters.
 */
#include "levels/MazeValidator.h"

#include "levels/CellCodes.h"

#include <vector>

namespace {

constexpr int kStartColumn = 7, kStartRow = 8;
constexpr int kHouseCells[4][2] = {{9, 6}, {10, 6}, {9, 7}, {10, 7}};
constexpr int kHouseRows[2] = {6, 7};
constexpr int kHouseLeftWall = 8, kDoorColumn = 11, kExitColumn = 12;

using Passable = bool (*)(uint8_t);
using Reached = std::vector<bool>;

// Every cell reachable from (column, row), moving as the game does: the
// neighbour of an edge cell is the cell on the opposite edge.
Reached Flood(const MazeCells& maze, int column, int row, Passable passable)
{
	Reached reached(kMazeCells, false);
	std::vector<int> pending{row * kMazeColumns + column};
	// The start cell is marked without asking passable, so callers check it beforehand. Marking a
	// cell when it is pushed, not when it is popped, keeps it from entering the list twice.
	reached[pending.back()] = true;
	while (!pending.empty()) {
		int cell = pending.back();
		pending.pop_back();
		int c = cell % kMazeColumns, r = cell / kMazeColumns;
		// Adding the size before the modulo keeps the index from going negative: left of column 0
		// is (0 + 20 - 1) % 20 = 19.
		const int neighbours[4][2] = {{(c + kMazeColumns - 1) % kMazeColumns, r},
			{(c + 1) % kMazeColumns, r}, {c, (r + 1) % kMazeRows},
			{c, (r + kMazeRows - 1) % kMazeRows}};
		for (const auto& n : neighbours) {
			int next = n[1] * kMazeColumns + n[0];
			if (!reached[next] && passable(maze[next])) {
				reached[next] = true;
				pending.push_back(next);
			}
		}
	}
	return reached;
}

bool Fail(MazeProblem* problem, int column, int row, const char* what)
{
	*problem = {column, row, what};
	return false;
}

bool CheckCodes(const MazeCells& maze, MazeProblem* problem)
{
	for (int cell = 0; cell < kMazeCells; cell++) {
		if (maze[cell] > CellCode::kLastCode) {
			return Fail(problem, cell % kMazeColumns, cell / kMazeColumns,
				"the code is no cell code");
		}
	}
	return true;
}

bool CheckHouse(const MazeCells& maze, MazeProblem* problem)
{
	for (const auto& home : kHouseCells) {
		if (CellAt(maze, home[0], home[1]) != CellCode::kEmpty)
			return Fail(problem, home[0], home[1], "a ghost's start cell must be empty");
	}
	for (int row : kHouseRows) {
		if (!IsWall(CellAt(maze, kHouseLeftWall, row)))
			return Fail(problem, kHouseLeftWall, row, "the ghost house needs a wall here");
		if (CellAt(maze, kDoorColumn, row) != CellCode::kDoor)
			return Fail(problem, kDoorColumn, row, "the ghost house needs its door here");
		if (!PassableForNom(CellAt(maze, kExitColumn, row)))
			return Fail(problem, kExitColumn, row, "the way out of the ghost house is blocked");
	}
	return true;
}

bool CheckReach(const MazeCells& maze, MazeProblem* problem)
{
	// One fill from the start cell serves three tests: the house must lie outside it, the way out
	// and the food inside it.
	Reached nom = Flood(maze, kStartColumn, kStartRow, PassableForNom);
	for (const auto& home : kHouseCells) {
		if (nom[home[1] * kMazeColumns + home[0]])
			return Fail(problem, home[0], home[1], "the Nom can walk into the ghost house");
	}
	for (int row : kHouseRows) {
		if (!nom[row * kMazeColumns + kExitColumn]) {
			return Fail(problem, kExitColumn, row,
				"the ghosts' way out does not lead to the Nom's corridors");
		}
	}
	// The eyes start from the upper exit cell alone. That is enough, since each of the four home
	// cells is then looked up in the result.
	Reached eyes = Flood(maze, kExitColumn, kHouseRows[0], PassableForEyes);
	for (const auto& home : kHouseCells) {
		if (!eyes[home[1] * kMazeColumns + home[0]])
			return Fail(problem, home[0], home[1], "eaten ghosts cannot get back home");
	}
	bool anyFood = false;
	for (int cell = 0; cell < kMazeCells; cell++) {
		if (!IsFood(maze[cell]))
			continue;
		anyFood = true;
		if (!nom[cell]) {
			return Fail(problem, cell % kMazeColumns, cell / kMazeColumns,
				"the Nom cannot reach this food");
		}
	}
	// Column and row -1 say that the problem belongs to the maze as a whole.
	if (!anyFood)
		return Fail(problem, -1, -1, "the maze has no food");
	return true;
}

}	// namespace

bool ValidateMaze(const MazeCells& maze, MazeProblem* problem)
{
	// Codes come first, so that the passability and food tests only see known ones. The start cell
	// must be proven open here because Flood would mark it as reached even if it were a wall.
	if (!CheckCodes(maze, problem))
		return false;
	if (!PassableForNom(CellAt(maze, kStartColumn, kStartRow)))
		return Fail(problem, kStartColumn, kStartRow, "the Nom's start cell must be open");
	return CheckHouse(maze, problem) && CheckReach(maze, problem);
}
