/*
 * Checks a compiled maze in stages, each relying on the one before. Unknown codes end the work at
 * once; then come the fixed cells of the start and the ghost house, and last, if the start is
 * open, what can be reached from it. Reachability comes from two flood fills, one moving as the
 * Nom and one as returning eyes. The stages share one fault list and avoid reporting the same
 * cause twice.
 */
#include "maze/MazeValidator.h"

#include "maze/CellCodes.h"

namespace maze {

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
	// The first cell counts as reached without being tested, so a caller that needs it passable
	// must check that itself.
	Reached reached(kMazeCells, false);
	std::vector<int> pending{row * kMazeColumns + column};
	reached[pending.back()] = true;
	while (!pending.empty()) {
		int cell = pending.back();
		pending.pop_back();
		int c = cell % kMazeColumns, r = cell / kMazeColumns;
		// Adding the size less one steps back without going negative: from column 0, (0 + 19) % 20
		// is 19, and from row 0, (0 + 14) % 15 is 14.
		const int neighbours[4][2] = {{(c + kMazeColumns - 1) % kMazeColumns, r},
			{(c + 1) % kMazeColumns, r}, {c, (r + 1) % kMazeRows},
			{c, (r + kMazeRows - 1) % kMazeRows}};
		for (const auto& n : neighbours) {
			int next = n[1] * kMazeColumns + n[0];
			// Marked when pushed, not when popped, so that a cell enters the list once and the
			// loop ends.
			if (!reached[next] && passable(maze[next])) {
				reached[next] = true;
				pending.push_back(next);
			}
		}
	}
	return reached;
}

bool Reaches(const Reached& reached, int column, int row)
{
	return reached[row * kMazeColumns + column];
}

// One run of the rules over one maze. It keeps a reference to the maze and a pointer to the list,
// so both must outlive it.
class Checks {
public:
	Checks(const MazeCells& maze, std::vector<MazeFault>* faults)
		: fMaze(maze),
		  fFaults(faults)
	{}

	// Codes the game does not know make every other rule meaningless.
	bool Codes()
	{
		for (int cell = 0; cell < kMazeCells; cell++) {
			if (fMaze[cell] > CellCode::kLastCode)
				Fault(cell % kMazeColumns, cell / kMazeColumns, "the code is no cell code");
		}
		// Compares with the list's size at construction, so this must run before the other checks
		// for the answer to be about codes alone.
		return fFaults->size() == fBefore;
	}

	bool Start()
	{
		if (PassableForNom(CellAt(fMaze, kStartColumn, kStartRow)))
			return true;
		Fault(kStartColumn, kStartRow, "the Nom's start cell must be open");
		return false;
	}

	// Looks at single cells only, for both rows of the house; whether the ways between them join
	// up is left to Reach.
	void House()
	{
		for (const auto& home : kHouseCells) {
			if (CellAt(fMaze, home[0], home[1]) != CellCode::kEmpty)
				Fault(home[0], home[1], "a ghost's start cell must be empty");
		}
		for (int row : kHouseRows) {
			if (!IsWall(CellAt(fMaze, kHouseLeftWall, row)))
				Fault(kHouseLeftWall, row, "the ghost house needs a wall here");
			if (CellAt(fMaze, kDoorColumn, row) != CellCode::kDoor)
				Fault(kDoorColumn, row, "the ghost house needs its door here");
			if (!PassableForNom(CellAt(fMaze, kExitColumn, row)))
				Fault(kExitColumn, row, "the way out of the ghost house is blocked");
		}
	}

	// Needs the start to be open, as the fill from it does not test that cell.
	void Reach()
	{
		const Reached nom = Flood(fMaze, kStartColumn, kStartRow, PassableForNom);
		bool houseOpen = false;
		for (const auto& home : kHouseCells) {
			// The four cells lie together, so one fault stands for the whole house.
			if (!houseOpen && Reaches(nom, home[0], home[1])) {
				Fault(home[0], home[1], "the Nom can walk into the ghost house");
				houseOpen = true;
			}
		}
		bool walledIn = false;
		for (int row : kHouseRows) {
			// A blocked way out is a fault from House already; only an open one that the Nom
			// cannot get to shows a start walled in.
			if (PassableForNom(CellAt(fMaze, kExitColumn, row))
				&& !Reaches(nom, kExitColumn, row))
				walledIn = true;
		}
		// Then every food cell beyond the walls is out of reach too: the
		// walls round the start are the one fault.
		if (walledIn) {
			Fault(kStartColumn, kStartRow,
				"the Nom's start is walled in, away from the ghosts' way out");
		}
		// The eyes come in from the upper exit cell, row 6.
		const Reached eyes = Flood(fMaze, kExitColumn, kHouseRows[0], PassableForEyes);
		for (const auto& home : kHouseCells) {
			// A home cell that is not empty has its fault from House.
			if (CellAt(fMaze, home[0], home[1]) == CellCode::kEmpty
				&& !Reaches(eyes, home[0], home[1]))
				Fault(home[0], home[1], "eaten ghosts cannot get back home");
		}
		Food(nom, walledIn);
	}

private:
	static bool InHouse(int cell)
	{
		for (const auto& home : kHouseCells) {
			if (cell == home[1] * kMazeColumns + home[0])
				return true;
		}
		return false;
	}

	// Food in the house is a fault of the house already.
	void Food(const Reached& nom, bool walledIn)
	{
		bool anyFood = false;
		for (int cell = 0; cell < kMazeCells; cell++) {
			if (!IsFood(fMaze[cell]))
				continue;
			// Set before the reach test, so food out of reach still counts as food and the maze is
			// not also called empty of it.
			anyFood = true;
			if (!walledIn && !nom[cell] && !InHouse(cell)) {
				Fault(cell % kMazeColumns, cell / kMazeColumns,
					"the Nom cannot reach this food");
			}
		}
		if (!anyFood)
			Fault(-1, -1, "the maze has no food");
	}

	void Fault(int column, int row, const char* what)
	{
		fFaults->push_back({column, row, what});
	}

	const MazeCells& fMaze;
	std::vector<MazeFault>* fFaults;
	// Declared after fFaults because members are initialised in that order and this one reads it.
	const size_t fBefore = fFaults->size();
};

}  // namespace

bool ValidateMaze(const MazeCells& maze, std::vector<MazeFault>* faults)
{
	const size_t before = faults->size();
	Checks checks(maze, faults);
	if (!checks.Codes())
		return false;
	const bool startOpen = checks.Start();
	checks.House();
	// From a walled-in start every food cell would be a fault of its own.
	if (startOpen)
		checks.Reach();
	return faults->size() == before;
}

}  // namespace maze
