/*
 * Compiles good and broken maze texts and compares the resulting bytes or the exact fault
 * messages, positions included. The texts come mainly from SampleText, which alters single cells
 * of a playable maze; Faults compiles a text and turns its faults into readable lines. Whole lists
 * are compared, so a missing fault, an extra one or a changed order fails a test. The last test
 * leaves the compiler aside and takes a source through parsing, formatting and parsing again.
 */
#include "tests/maze/PlayableMaze.h"
#include "maze/LevelCompiler.h"
#include "maze/CellCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace maze;

namespace {

// Column and row count from 0 and leave out the bars. Changes are applied in order, so a later one
// for the same cell wins.
struct CellChange {
	int column, row;
	char cell;
};

// The text of one maze (named "Sample", its rows from line 4) with cells
// changed; the rows of the maze after it, when there is one, start on line 21.
std::string SampleText(const std::vector<CellChange>& changes = {}, bool twice = false)
{
	std::string text = "# mine\nkind Cust\nmaze Sample\n";
	std::string rows;
	for (int r = 0; r < kMazeRows; r++) {
		std::string line = kGoodRows[r];
		for (const CellChange& change : changes) {
			if (change.row == r)
				line[size_t(1 + change.column)] = change.cell;
		}
		rows += line + "\n";
	}
	text += rows;
	if (twice)
		text += "\nmaze Again\n" + rows;
	return text;
}

std::vector<std::string> Faults(const std::string& text, LevelFileBytes* file = nullptr)
{
	LevelFileBytes bytes;
	std::vector<SourceFault> faults;
	const bool compiled = CompileLevelText(text, &bytes, &faults);
	// The return value and the list must agree: true just when no fault is listed.
	EXPECT_EQ(compiled, faults.empty());
	std::vector<std::string> told;
	for (const SourceFault& fault : faults)
		told.push_back(DescribeFault("Mine.maze", fault));
	if (file != nullptr)
		*file = bytes;
	return told;
}

}  // namespace

TEST(LevelCompilerTest, AGoodTextGivesItsLevelFile)
{
	LevelFileBytes file;
	ASSERT_EQ(Faults(SampleText(), &file), std::vector<std::string>{});
	// A header of 48 bytes is followed by 20 * 15 = 300 cells, stored row by row.
	ASSERT_EQ(file.size(), 48u + 300u);
	EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 6),
		(std::vector<uint8_t>{0, 0, 0, 0, 0, 1}));
	EXPECT_EQ(std::string(file.begin() + 40, file.begin() + 44), "Cust");
	const uint8_t* cells = file.data() + 48;
	EXPECT_EQ(cells[7 * 20 + 11], CellCode::kDoor);
	EXPECT_EQ(cells[1 * 20 + 1], CellCode::kPill);
	EXPECT_EQ(cells[1 * 20 + 2], CellCode::kDot);
	// The top left corner joins the walls right of and below it.
	EXPECT_EQ(cells[0], WallCode(0, kJoinRight | kJoinDown));
}

TEST(LevelCompilerTest, EachRuleBrokenIsToldAtItsLineAndColumn)
{
	// Most cases are built to break one rule alone. Where (8, 7) is opened, its second change
	// overrides the first, and the wall at (7, 7) keeps the Nom from walking in through the gap,
	// which would be another fault. The post at (6, 9) has walls to its left and above, so it
	// would form a corner.
	const struct {
		std::vector<CellChange> changes;
		std::vector<std::string> told;
	} cases[] = {
		{{{7, 8, '#'}},
			{"Mine.maze:12:9: maze 1 \"Sample\", cell (7, 8): the Nom's start "
			 "cell must be open"}},
		{{{5, 3, 'x'}},
			{"Mine.maze:7:7: maze 1 \"Sample\", cell (5, 3): unknown cell "
			 "character 'x'"}},
		{{{9, 6, '.'}},
			{"Mine.maze:10:11: maze 1 \"Sample\", cell (9, 6): a ghost's start "
			 "cell must be empty"}},
		{{{8, 7, '#'}, {8, 7, ' '}, {7, 7, '#'}},
			{"Mine.maze:11:10: maze 1 \"Sample\", "
			 "cell (8, 7): the ghost house needs a wall here"}},
		{{{11, 6, '#'}},
			{"Mine.maze:10:13: maze 1 \"Sample\", cell (11, 6): the ghost "
			 "house needs its door here"}},
		{{{12, 7, '#'}},
			{"Mine.maze:11:14: maze 1 \"Sample\", cell (12, 7): the way out of "
			 "the ghost house is blocked"}},
		// The house not closed: the Nom walks in from above.
		{{{9, 5, ' '}},
			{"Mine.maze:10:11: maze 1 \"Sample\", cell (9, 6): the Nom can walk "
			 "into the ghost house"}},
		{{{0, 0, '.'}},
			{"Mine.maze:4:2: maze 1 \"Sample\", cell (0, 0): the Nom cannot "
			 "reach this food"}},
		{{{6, 9, 'o'}},
			{"Mine.maze:13:8: maze 1 \"Sample\", cell (6, 9): a post stands "
			 "alone or in a straight line, it cannot turn or branch"}},
		// Eyes cannot get home when a wall stands behind the door.
		{{{10, 6, '#'}, {10, 7, '#'}},
			{"Mine.maze:10:12: maze 1 \"Sample\", cell (10, 6): a ghost's start cell must "
			 "be "
			 "empty",
				"Mine.maze:11:12: maze 1 \"Sample\", cell (10, 7): a ghost's start cell "
				"must be "
				"empty",
				"Mine.maze:10:11: maze 1 \"Sample\", cell (9, 6): eaten ghosts cannot get "
				"back "
				"home",
				"Mine.maze:11:11: maze 1 \"Sample\", cell (9, 7): eaten ghosts cannot get "
				"back "
				"home"}},
		// Every fault is told, not only the first.
		{{{7, 8, '#'}, {5, 3, 'x'}, {11, 7, ' '}},
			{"Mine.maze:7:7: maze 1 \"Sample\", cell (5, 3): unknown cell character 'x'",
				"Mine.maze:12:9: maze 1 \"Sample\", cell (7, 8): the Nom's start cell must "
				"be "
				"open",
				"Mine.maze:11:13: maze 1 \"Sample\", cell (11, 7): the ghost house needs "
				"its "
				"door here"}},
	};
	for (const auto& bad : cases) {
		SCOPED_TRACE(bad.told.front());
		EXPECT_EQ(Faults(SampleText(bad.changes)), bad.told);
	}
}

// The cell right of the start, (8, 8), is a wall in the playable maze already; walls to the left,
// below and above close the ring.
TEST(LevelCompilerTest, AWalledInStartHidesNoFaultBehindAHundredOthers)
{
	// Walled in, every food cell is out of reach: the start is the fault.
	const std::vector<std::string> told = Faults(
		SampleText({{6, 8, '#'}, {7, 9, '#'}, {7, 7, '#'}}));
	EXPECT_EQ(told,
		std::vector<std::string>{
			"Mine.maze:12:9: maze 1 \"Sample\", cell "
			"(7, 8): the Nom's start is walled in, away from the ghosts' way out"});
}

TEST(LevelCompilerTest, MalformedLinesAreToldWithTheFaultsOfTheMazesRead)
{
	std::string shortRow = SampleText({{7, 8, '#'}});
	shortRow.replace(shortRow.find("|#..................#|"), 22, "|#.....#|");
	const struct {
		std::string text;
		std::vector<std::string> told;
	} cases[] = {
		// The maze with the short row is not compiled; its other faults wait.
		{shortRow, {"Mine.maze:7:10: a row holds 20 cells between two bars"}},
		{SampleText({{7, 8, '#'}}) + "|####################|\n",
			{"Mine.maze:19:1: a row outside a maze (start one with 'maze <name>')",
				"Mine.maze:12:9: maze 1 \"Sample\", cell (7, 8): the Nom's start cell must "
				"be "
				"open"}},
		{"kind Mine\n  size 3\n",
			{"Mine.maze:1:1: the kind is Defa or Cust",
				"Mine.maze:2:3: unknown line 'size 3'", "Mine.maze:1:1: no maze"}},
		{"maze Sample\n",
			{"Mine.maze:1:1: the last maze has only 0 rows of 15",
				"Mine.maze:1:1: no 'kind' line"}},
		{SampleText({}, true),
			{"Mine.maze:20:1: maze 2 \"Again\": the same maze is in the "
			 "file twice"}},
	};
	for (const auto& bad : cases) {
		SCOPED_TRACE(bad.told.front());
		EXPECT_EQ(Faults(bad.text), bad.told);
	}
}

TEST(LevelCompilerTest, AFormattedSourceReadsBackAsItWas)
{
	LevelSource source;
	std::vector<SourceFault> faults;
	ASSERT_TRUE(ParseLevelSource(SampleText({{3, 3, '$'}}, true), &source, &faults));
	// SampleText gives both mazes the same rows, which parsing accepts and compiling does not.
	// With one cell changed they differ, so rows read back into the wrong maze would be noticed.
	source.mazes[1].rows[13][2] = '4';
	LevelSource again;
	ASSERT_TRUE(ParseLevelSource(FormatLevelSource(source), &again, &faults));
	EXPECT_EQ(again.kind, "Cust");
	ASSERT_EQ(again.mazes.size(), 2u);
	EXPECT_EQ(again.mazes[0].name, "Sample");
	EXPECT_EQ(again.mazes[1].name, "Again");
	EXPECT_EQ(again.mazes[0].rows, source.mazes[0].rows);
	EXPECT_EQ(again.mazes[1].rows, source.mazes[1].rows);
}
