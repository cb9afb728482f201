/*
 * Exercises the maze editor's document without a window: painting, undo, faults, several mazes,
 * and saving and loading as text. Paint changes one cell of the current maze and says whether it
 * did; paints between BeginStroke and EndStroke are undone together. Faults looks at the current
 * maze alone, while Compile judges the whole document and places each fault by line and column in
 * the text that Text returns.
 */
#include "editor/MazeDocument.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::vector<std::string> FaultTexts(const MazeDocument& document)
{
	std::vector<std::string> texts;
	for (const maze::MazeFault& fault : document.Faults()) {
		texts.push_back("(" + std::to_string(fault.column) + ", "
			+ std::to_string(fault.row) + ") " + fault.what);
	}
	return texts;
}

// Lines count from 1. The loop body is empty because the condition does the reading.
std::string LineOf(const std::string& text, int number)
{
	std::istringstream lines(text);
	std::string line;
	for (int i = 0; i < number && std::getline(lines, line); i++) {
	}
	return line;
}

}  // namespace

TEST(MazeDocumentTest, TheStartingMazeIsPlayable)
{
	MazeDocument document;
	// The streamed text is evaluated only when the check fails, so front() is not called on an
	// empty list.
	EXPECT_TRUE(document.Faults().empty()) << FaultTexts(document).front();
	maze::LevelFileBytes file;
	std::vector<maze::SourceFault> faults;
	EXPECT_TRUE(document.Compile(&file, &faults));
	// A 48-byte header and one maze of 300 bytes.
	EXPECT_EQ(file.size(), 48u + 300u);
	EXPECT_FALSE(document.IsChanged());
}

TEST(MazeDocumentTest, AFaultComesWithThePaintAndGoesWithUndo)
{
	MazeDocument document;
	ASSERT_TRUE(document.Paint(7, 8, '#'));
	EXPECT_EQ(FaultTexts(document),
		std::vector<std::string>{"(7, 8) the Nom's start cell must be open"});
	EXPECT_TRUE(document.IsChanged());
	EXPECT_FALSE(document.Paint(7, 8, '#')) << "the cell holds it already";
	EXPECT_FALSE(document.Paint(20, 8, '#')) << "off the maze";
	ASSERT_TRUE(document.Undo());
	EXPECT_TRUE(document.Faults().empty());
	EXPECT_EQ(document.CellAt(7, 8), '.');
	// The two refused paints left no undo step, so the one Undo above used up the history.
	EXPECT_FALSE(document.Undo());
}

TEST(MazeDocumentTest, UndoTakesBackAWholeStrokeAndOnlyTheLastOnes)
{
	MazeDocument document;
	document.Paint(3, 3, '*');
	// The star was painted outside the stroke and is a step of its own. The stroke covers (3, 3)
	// twice, and its undo must bring back the star, not the '=' of the first pass.
	document.BeginStroke();
	for (int column = 2; column <= 6; column++)
		document.Paint(column, 3, '=');
	// The drag comes back over a cell it painted.
	document.Paint(3, 3, '=');
	document.EndStroke();
	EXPECT_EQ(document.CellAt(3, 3), '=');
	ASSERT_TRUE(document.Undo());
	for (int column = 2; column <= 6; column++)
		EXPECT_EQ(document.CellAt(column, 3), column == 3 ? '*' : '.') << column;
	ASSERT_TRUE(document.Undo());
	EXPECT_EQ(document.CellAt(3, 3), '.');

	// 72 cells, then the same again with another dot: every paint a change.
	for (int i = 0; i < MazeDocument::kUndoDepth + 5; i++)
		ASSERT_TRUE(document.Paint(1 + i % 18, 1 + i / 18 % 4, i / 72 == 0 ? '1' : '2'));
	int undone = 0;
	while (document.Undo())
		undone++;
	// Of the kUndoDepth + 5 single paints, the five oldest can no longer be undone.
	EXPECT_EQ(undone, MazeDocument::kUndoDepth);
}

TEST(MazeDocumentTest, MazesAreAddedRemovedAndFaultedOnTheirOwnLines)
{
	MazeDocument document;
	document.AddMaze();
	EXPECT_EQ(document.CountMazes(), 2);
	EXPECT_EQ(document.Current(), 1);
	EXPECT_EQ(document.MazeName(), "Maze 2");
	document.SetMazeName("Second");
	document.Paint(0, 0, '.');
	// Two faults in the second maze: an opened corner and an unknown character. The latter is
	// reported first although it is further down, so the list does not follow the order of the
	// text.
	document.Paint(5, 5, 'x');

	maze::LevelFileBytes file;
	std::vector<maze::SourceFault> faults;
	ASSERT_FALSE(document.Compile(&file, &faults));
	ASSERT_EQ(faults.size(), 2u);
	const std::string text = document.Text();
	for (const maze::SourceFault& fault : faults) {
		SCOPED_TRACE(fault.what);
		// rfind with position 0 tests whether the text starts with this prefix.
		EXPECT_EQ(fault.what.rfind("maze 2 \"Second\", cell (", 0), 0u);
	}
	// The faults point at the characters of the text the document saves.
	EXPECT_EQ(LineOf(text, faults[0].line)[size_t(faults[0].column - 1)], 'x');
	EXPECT_EQ(LineOf(text, faults[1].line)[size_t(faults[1].column - 1)], '.');

	// The second maze still has its faults; only the current maze counts here.
	document.Select(0);
	EXPECT_TRUE(document.Faults().empty());
	EXPECT_TRUE(document.RemoveMaze());
	EXPECT_EQ(document.MazeName(), "Second");
	EXPECT_FALSE(document.RemoveMaze()) << "a file keeps one maze";
}

TEST(MazeDocumentTest, ATextLoadsAsItWasSavedAndABadOneChangesNothing)
{
	MazeDocument saved;
	saved.Paint(4, 4, '$');
	saved.AddMaze();
	saved.Paint(2, 2, '%');
	const std::string text = saved.Text();

	MazeDocument document;
	std::vector<maze::SourceFault> faults;
	ASSERT_TRUE(document.Load(text, &faults));
	EXPECT_EQ(document.Text(), text);
	EXPECT_EQ(document.CountMazes(), 2);
	// The '$' was painted in the first maze, so loading leaves that one current.
	EXPECT_EQ(document.CellAt(4, 4), '$');
	EXPECT_FALSE(document.IsChanged());
	EXPECT_FALSE(document.CanUndo());

	// A maze with a single short row is refused, and the document loaded before must remain whole.
	EXPECT_FALSE(document.Load("kind Cust\nmaze Short\n|####|\n", &faults));
	EXPECT_EQ(document.Text(), text);
}
