/*
 * Translates a text maze cell by cell into numeric codes and stops at the first character or wall
 * shape that has none. CompileMaze tries WallStyle first: a wall's code comes from its style and
 * the neighbours collected by Joins, while other characters go to PlainCode. The rows must be 20
 * characters long, which the parser's Row ensures.
 */
#include "levels/MazeCompiler.h"

#include "levels/CellCodes.h"

namespace {

// Wall style of a character, or -1.
int WallStyle(char c)
{
	switch (c) {
		case '#': return 0;
		case '=': return 1;
		case '%': return 2;
		case '&': return 3;
		case 'o': return kPostStyle;
		default: return -1;
	}
}

// Code of a cell that is no wall, or -1 for an unknown character.
int PlainCode(char c)
{
	switch (c) {
		case ' ': return CellCode::kEmpty;
		case 'D': return CellCode::kDoor;
		case '.': return CellCode::kDot;
		case '*': return CellCode::kPill;
		case '@': return CellCode::kBigPill;
		case '$': return CellCode::kHugePill;
		case '1': case '2': case '3': case '4': return CellCode::kRichDot + (c - '1');
		default: return -1;
	}
}

bool Joinable(const MazeText& text, int column, int row)
{
	// Nothing joins across the edge: a wall in column 0 gets no left join even if column 19 of its
	// row is a wall.
	if (column < 0 || column >= kMazeColumns || row < 0 || row >= kMazeRows)
		return false;
	char c = text.rows[row][column];
	return WallStyle(c) >= 0 || c == 'D';
}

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

}	// namespace

bool CompileMaze(const MazeText& text, MazeCells* maze, MazeProblem* problem)
{
	for (int row = 0; row < kMazeRows; row++) {
		for (int column = 0; column < kMazeColumns; column++) {
			char c = text.rows[row][column];
			int style = WallStyle(c);
			int code = style >= 0 ? WallCode(style, Joins(text, column, row)) : PlainCode(c);
			if (code < 0) {
				*problem = {column, row, std::string("unknown cell character '") + c + "'"};
				return false;
			}
			// WallCode answers 0 for a post whose joins have no tile. The style test keeps the
			// code of a plain cell from being taken for that refusal.
			if (code == 0 && style >= 0) {
				*problem = {column, row, "a post stands alone or in a straight line, "
					"it cannot turn or branch"};
				return false;
			}
			(*maze)[row * kMazeColumns + column] = uint8_t(code);
		}
	}
	return true;
}
