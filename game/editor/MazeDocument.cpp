/*
 * Keeps a file of maze texts and the index of the one shown, and rebuilds that maze's cells and
 * faults when its characters or the index change. Painting stores the character each cell held
 * before, grouped into strokes, and Undo writes a stroke back into the maze it names. Strokes name
 * mazes by index, so adding or removing a maze empties the history. Compile covers all the mazes,
 * where Recompile covers just the one shown.
 */
#include "editor/MazeDocument.h"

#include "maze/MazeCompiler.h"
#include "maze/MazeValidator.h"

namespace {

// Playable as it stands, so that every fault the editor shows is one the
// player made.
const char* const kStartingRows[maze::kMazeRows] = {
	"####################",
	"#..................#",
	"#..................#",
	"#..................#",
	"#..................#",
	"#.......####.......#",
	"#.......#  D.......#",
	"#.......#  D.......#",
	"#.......####.......#",
	"#..................#",
	"#..................#",
	"#..................#",
	"#..................#",
	"#..................#",
	"####################",
};

maze::MazeText StartingMaze(const std::string& name)
{
	maze::MazeText text;
	text.name = name;
	for (int row = 0; row < maze::kMazeRows; row++)
		text.rows[size_t(row)] = kStartingRows[row];
	return text;
}

// The line numbers of the mazes as Text() lays them out.
void NumberLines(maze::LevelSource* source)
{
	int line = 1;
	for (maze::MazeText& text : source->mazes) {
		text.nameLine = line + 2;
		text.firstLine = line + 3;
		line += 2 + maze::kMazeRows;
	}
}

}  // namespace

MazeDocument::MazeDocument()
	: fCurrent(0),
	  fCells{},
	  fInStroke(false),
	  fChanged(false)
{
	// Shown() indexes the list of mazes, so the document must hold one before anything recompiles.
	New();
}

void MazeDocument::New()
{
	fSource = maze::LevelSource{"Cust", {StartingMaze("Maze 1")}};
	fCurrent = 0;
	fStrokes.clear();
	fInStroke = false;
	fChanged = false;
	Recompile();
}

bool MazeDocument::Load(const std::string& text, std::vector<maze::SourceFault>* faults)
{
	// The parse fills a local source, so a failed load has touched nothing of the document.
	maze::LevelSource source;
	if (!maze::ParseLevelSource(text, &source, faults))
		return false;
	// The player's files are custom levels, whatever the text says.
	source.kind = "Cust";
	fSource = source;
	fCurrent = 0;
	fStrokes.clear();
	fInStroke = false;
	fChanged = false;
	Recompile();
	return true;
}

std::string MazeDocument::Text() const
{
	return maze::FormatLevelSource(fSource);
}

void MazeDocument::Select(int32_t index)
{
	// An index off either end is ignored, so callers may pass Current() - 1 or + 1 unchecked.
	if (index < 0 || index >= CountMazes() || index == fCurrent)
		return;
	fCurrent = index;
	Recompile();
}

void MazeDocument::AddMaze()
{
	fSource.mazes.insert(fSource.mazes.begin() + fCurrent + 1,
		StartingMaze("Maze " + std::to_string(CountMazes() + 1)));
	// The strokes name mazes by their place, which has moved.
	fStrokes.clear();
	fChanged = true;
	fCurrent++;
	Recompile();
}

bool MazeDocument::RemoveMaze()
{
	if (CountMazes() < 2)
		return false;
	fSource.mazes.erase(fSource.mazes.begin() + fCurrent);
	fStrokes.clear();
	fChanged = true;
	// The next maze slides into the freed place. Only removing the last one leaves the index past
	// the end: of three mazes with index 2 shown, index 1 is shown next.
	if (fCurrent >= CountMazes())
		fCurrent = CountMazes() - 1;
	Recompile();
	return true;
}

void MazeDocument::SetMazeName(const std::string& name)
{
	maze::MazeText& text = fSource.mazes[size_t(fCurrent)];
	if (text.name == name)
		return;
	text.name = name;
	fChanged = true;
}

char MazeDocument::CellAt(int column, int row) const
{
	if (column < 0 || column >= maze::kMazeColumns || row < 0 || row >= maze::kMazeRows)
		return ' ';
	return Shown().rows[size_t(row)][size_t(column)];
}

void MazeDocument::BeginStroke()
{
	EndStroke();
	fStrokes.push_back({fCurrent, {}});
	fInStroke = true;
}

bool MazeDocument::Paint(int column, int row, char character)
{
	if (column < 0 || column >= maze::kMazeColumns || row < 0 || row >= maze::kMazeRows)
		return false;
	char& cell = fSource.mazes[size_t(fCurrent)].rows[size_t(row)][size_t(column)];
	if (cell == character)
		return false;
	// Outside a stroke the cell gets a stroke of its own, so a single key press is one step of
	// Undo.
	const bool single = !fInStroke;
	if (single)
		BeginStroke();
	fStrokes.back().changes.push_back({column, row, cell});
	cell = character;
	fChanged = true;
	if (single)
		EndStroke();
	Recompile();
	return true;
}

void MazeDocument::EndStroke()
{
	if (!fInStroke)
		return;
	fInStroke = false;
	// A stroke that changed nothing would make CanUndo() promise a step with no effect.
	if (fStrokes.back().changes.empty())
		fStrokes.pop_back();
	if (int32_t(fStrokes.size()) > kUndoDepth)
		fStrokes.erase(fStrokes.begin());
}

bool MazeDocument::Undo()
{
	EndStroke();
	if (fStrokes.empty())
		return false;
	const Stroke stroke = fStrokes.back();
	fStrokes.pop_back();
	fCurrent = stroke.maze;
	maze::MazeText& text = fSource.mazes[size_t(fCurrent)];
	// Backwards, because a stroke may hold a cell twice: '.' painted '#' and then ' ' stored '.'
	// and '#', and '.' must be written last.
	for (auto change = stroke.changes.rbegin(); change != stroke.changes.rend(); ++change)
		text.rows[size_t(change->row)][size_t(change->column)] = change->before;
	fChanged = true;
	Recompile();
	return true;
}

bool MazeDocument::Compile(maze::LevelFileBytes* file,
	std::vector<maze::SourceFault>* faults) const
{
	// Works on a copy, since this method is const and the line numbers are needed only for the
	// faults' places.
	maze::LevelSource source = fSource;
	NumberLines(&source);
	return maze::CompileLevelSource(source, file, faults);
}

void MazeDocument::Recompile()
{
	// The cells must be compiled before they are validated; both steps get the same list, emptied
	// first of the last run's faults.
	fFaults.clear();
	maze::CompileMaze(Shown(), &fCells, &fFaults);
	maze::ValidateMaze(fCells, &fFaults);
}
