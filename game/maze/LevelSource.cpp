/*
 * Reads the text form of a level file line by line into a LevelSource, and writes one back as
 * text. Parser carries the state between lines: Line sends rows to Row and other text to
 * Directive, and Finish must follow the last line to check what is still open. Faults do not stop
 * the reading, so one pass reports them all, and a damaged maze stays in the list marked as not
 * well formed.
 */
#include "maze/LevelSource.h"

#include <sstream>

namespace maze {

namespace {

std::string Trimmed(const std::string& line)
{
	size_t first = line.find_first_not_of(" \t\r");
	if (first == std::string::npos)
		return "";
	size_t last = line.find_last_not_of(" \t\r");
	return line.substr(first, last - first + 1);
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
	return text.compare(0, prefix.size(), prefix) == 0;
}

// The column where a row of the wrong width goes wrong: the first character
// past the closing bar's place, or where the row ends too soon.
int WidthFaultColumn(const std::string& text)
{
	const size_t width = kMazeColumns + 2;
	// A row of 5 characters that ends too soon gives column 6; one that is long enough gives the
	// closing bar's place.
	if (text.size() < width)
		return int(text.size()) + 1;
	return int(width);
}

struct Parser {
	LevelSource* source;
	std::vector<SourceFault>* faults;
	int line = 0;
	// The full count also means that no maze is open, which is why it is the starting value.
	int rowsRead = kMazeRows;  // rows of the maze being read
	bool kindSeen = false;

	void Fault(int column, const std::string& what)
	{
		faults->push_back({line, column, what});
	}

	void Row(const std::string& text)
	{
		// Rows past the last one of a maze are refused here too, so rowsRead never indexes beyond
		// the rows.
		if (source->mazes.empty() || rowsRead == kMazeRows) {
			Fault(1, "a row outside a maze (start one with 'maze <name>')");
			return;
		}
		MazeText& maze = source->mazes.back();
		if (rowsRead == 0)
			maze.firstLine = line;
		std::string cells = text.substr(1, kMazeColumns);
		if (text.size() != kMazeColumns + 2 || text.back() != '|') {
			Fault(WidthFaultColumn(text),
				"a row holds " + std::to_string(kMazeColumns) + " cells between two bars");
			// A bad row is padded and still counted, so it does not also cause a fault about
			// missing rows.
			cells.resize(kMazeColumns, ' ');
			maze.wellFormed = false;
		}
		maze.rows[rowsRead++] = cells;
	}

	void Directive(const std::string& text, int column)
	{
		if (StartsWith(text, "kind ")) {
			source->kind = Trimmed(text.substr(5));
			kindSeen = true;
			if (source->kind != "Defa" && source->kind != "Cust")
				Fault(column, "the kind is Defa or Cust");
			return;
		}
		// The text is trimmed before it gets here, so "maze" without a name lacks the space and
		// ends as an unknown line.
		if (StartsWith(text, "maze ")) {
			// This marks the last maze in the list, so it has to run before the new one is added.
			EndMaze("the maze before");
			MazeText maze;
			maze.name = Trimmed(text.substr(5));
			maze.nameLine = line;
			source->mazes.push_back(maze);
			rowsRead = 0;
			return;
		}
		Fault(column, "unknown line '" + text + "'");
	}

	void EndMaze(const std::string& which)
	{
		// A partial count occurs only after a maze line, so the list is not empty here.
		if (rowsRead != kMazeRows) {
			source->mazes.back().wellFormed = false;
			Fault(1,
				which + " has only " + std::to_string(rowsRead) + " rows of "
					+ std::to_string(kMazeRows));
		}
	}

	void Line(const std::string& raw)
	{
		line++;
		std::string text = raw;
		if (!text.empty() && text.back() == '\r')
			text.pop_back();
		// Tested before trimming: a row's bar must be the line's first character, and an indented
		// row is taken for a directive.
		if (!text.empty() && text.front() == '|') {
			Row(text);
			return;
		}
		const int column = int(text.find_first_not_of(" \t")) + 1;
		text = Trimmed(text);
		if (text.empty() || text.front() == '#')
			return;
		Directive(text, column);
	}

	void Finish()
	{
		EndMaze("the last maze");
		line = 1;
		if (!kindSeen)
			Fault(1, "no 'kind' line");
		if (source->mazes.empty())
			Fault(1, "no maze");
	}
};

}  // namespace

bool ParseLevelSource(const std::string& text, LevelSource* source,
	std::vector<SourceFault>* faults)
{
	*source = LevelSource{};
	const size_t before = faults->size();
	Parser parser{source, faults};
	std::istringstream lines(text);
	std::string line;
	while (std::getline(lines, line))
		parser.Line(line);
	parser.Finish();
	// On false the source still holds what was read, for the caller to check further.
	return faults->size() == before;
}

// Comment lines are not part of a LevelSource, so they are lost when a text is read and written
// again.
std::string FormatLevelSource(const LevelSource& source)
{
	std::string text = "kind " + source.kind + "\n";
	for (const MazeText& maze : source.mazes) {
		text += "\nmaze " + maze.name + "\n";
		for (const std::string& row : maze.rows)
			text += "|" + row + "|\n";
	}
	return text;
}

std::string DescribeFault(const std::string& path, const SourceFault& fault)
{
	return path + ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column)
		+ ": " + fault.what;
}

}  // namespace maze
