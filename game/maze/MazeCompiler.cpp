/*
 * Compiles a text maze row by row, one cell at a time. A cell that is no wall takes its code
 * straight from the legend, while a wall's code is worked out from its style and the neighbours it
 * joins. Faults go to the caller's list and the work goes on past them.
 */
#include "maze/MazeCompiler.h"

#include "maze/CellCodes.h"
#include "maze/MazeLegend.h"

namespace maze {

namespace {

bool Joinable(const MazeText& text, int column, int row)
{
	// Tested before the look-up, as Joins asks for column -1 or row 15 at the edges.
	if (column < 0 || column >= kMazeColumns || row < 0 || row >= kMazeRows)
		return false;
	const MazeLegendEntry* entry = FindLegendEntry(text.rows[row][column]);
	return entry != nullptr && (entry->wallStyle >= 0 || entry->code == CellCode::kDoor);
}

// A wall with walls to its left and below gives kJoinLeft | kJoinDown.
int Joins(const MazeText& text, int column, int row)
{
	int joins = 0;
	if (Joinable(text, column - 1, row))
		joins |= kJoinLeft;
	if (Joinable(text, column + 1, row))
		joins |= kJoinRight;
	if (Joinable(text, column, row + 1))
		joins |= kJoinDown;
	if (Joinable(text, column, row - 1))
		joins |= kJoinUp;
	return joins;
}

// The code of one cell; 0 with a fault for a cell that cannot be compiled.
uint8_t CellCodeAt(const MazeText& text, int column, int row, std::vector<MazeFault>* faults)
{
	const char c = text.rows[row][column];
	const MazeLegendEntry* entry = FindLegendEntry(c);
	if (entry == nullptr) {
		faults->push_back({column, row, std::string("unknown cell character '") + c + "'"});
		return CellCode::kEmpty;
	}
	if (entry->wallStyle < 0)
		return entry->code;
	const uint8_t code = WallCode(entry->wallStyle, Joins(text, column, row));
	if (code != 0)
		return code;
	// A code of 0 means that the style has no tile for these joins.
	faults->push_back({column, row,
		"a post stands alone or in a straight line, it cannot turn or branch"});
	return WallCode(entry->wallStyle, 0);
}

}  // namespace

bool CompileMaze(const MazeText& text, MazeCells* maze, std::vector<MazeFault>* faults)
{
	// The list may hold earlier faults, so only its growth counts.
	const size_t before = faults->size();
	for (int row = 0; row < kMazeRows; row++) {
		for (int column = 0; column < kMazeColumns; column++)
			(*maze)[row * kMazeColumns + column] = CellCodeAt(text, column, row, faults);
	}
	return faults->size() == before;
}

}  // namespace maze
