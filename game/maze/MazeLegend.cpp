/*
 * Holds the table that gives each maze character its wall style or cell code, and searches it from
 * the top.
 */
#include "maze/MazeLegend.h"

#include "maze/CellCodes.h"

namespace maze {

// Walls and the post have code 0 here, as theirs depends on their neighbours. The table must fill
// all kMazeLegendSize entries: a zeroed one would match '\0' as a wall of style 0.
const MazeLegendEntry kMazeLegend[kMazeLegendSize] = {
	{' ', "Empty", -1, CellCode::kEmpty},
	{'#', "Blue Tubes", 0, 0},
	{'=', "Red Bricks", 1, 0},
	{'%', "Green Hedge", 2, 0},
	{'&', "Gold Pipes", 3, 0},
	{'o', "Post", kPostStyle, 0},
	{'D', "Door", -1, CellCode::kDoor},
	{'.', "Dot (10)", -1, CellCode::kDot},
	{'1', "Dot (15)", -1, CellCode::kRichDot},
	{'2', "Dot (20)", -1, CellCode::kRichDot + 1},
	{'3', "Dot (25)", -1, CellCode::kRichDot + 2},
	{'4', "Dot (30)", -1, CellCode::kRichDot + 3},
	{'*', "Pill (100)", -1, CellCode::kPill},
	{'@', "Big Pill (250)", -1, CellCode::kBigPill},
	{'$', "Huge Pill (400)", -1, CellCode::kHugePill},
};

const MazeLegendEntry* FindLegendEntry(char character)
{
	for (const MazeLegendEntry& entry : kMazeLegend) {
		if (entry.character == character)
			return &entry;
	}
	return nullptr;
}

}  // namespace maze
