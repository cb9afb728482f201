/*
 * Reads the text of a maze file line by line into a LevelSource. ParseLevelSource resets the
 * result and feeds each line to a Parser, which hands lines starting with a bar to Row and other
 * lines, trimmed, to Directive. Finish must run last, as only it notices a final maze cut short or
 * a missing kind. The first failure ends the reading and leaves *source partly filled.
 */
#include "levels/LevelSource.h"

#include <sstream>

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

struct Parser {
	LevelSource* source;
	std::string* error;
	int line = 0;
	// Equal to kMazeRows while no maze is open. Starting there refuses rows before the first
	// 'maze' line, yet lets that line pass the check for an incomplete maze.
	int rowsRead = kMazeRows;	// rows of the maze being read

	bool Fail(const std::string& what)
	{
		*error = source->path + ":" + std::to_string(line) + ": " + what;
		return false;
	}

	bool Row(const std::string& text)
	{
		if (source->mazes.empty() || rowsRead == kMazeRows)
			return Fail("a row outside a maze (start one with 'maze <name>')");
		// Line has already seen the front bar, so the length, 20 + 2 = 22, and the closing bar are
		// left to test.
		if (text.size() != kMazeColumns + 2 || text.back() != '|') {
			return Fail("a row holds " + std::to_string(kMazeColumns)
				+ " cells between two bars");
		}
		MazeText& maze = source->mazes.back();
		if (rowsRead == 0)
			maze.firstLine = line;
		maze.rows[rowsRead++] = text.substr(1, kMazeColumns);
		return true;
	}

	bool Directive(const std::string& text)
	{
		if (StartsWith(text, "kind ")) {
			source->kind = Trimmed(text.substr(5));
			if (source->kind != "Defa" && source->kind != "Cust")
				return Fail("the kind is Defa or Cust");
			return true;
		}
		if (StartsWith(text, "maze ")) {
			if (rowsRead != kMazeRows)
				return Fail("the maze before has only " + std::to_string(rowsRead) + " rows");
			source->mazes.push_back(MazeText{Trimmed(text.substr(5)), 0, {}});
			rowsRead = 0;
			return true;
		}
		return Fail("unknown line '" + text + "'");
	}

	bool Line(const std::string& raw)
	{
		line++;
		std::string text = raw;
		if (!text.empty() && text.back() == '\r')
			text.pop_back();
		// Rows are picked out before trimming and before the '#' test, because blanks and '#' are
		// cells in them. An indented row therefore ends in Directive as an unknown line.
		if (!text.empty() && text.front() == '|')
			return Row(text);
		text = Trimmed(text);
		if (text.empty() || text.front() == '#')
			return true;
		return Directive(text);
	}

	bool Finish()
	{
		if (rowsRead != kMazeRows)
			return Fail("the last maze has only " + std::to_string(rowsRead) + " rows");
		if (source->kind.empty())
			return Fail("no 'kind' line");
		if (source->mazes.empty())
			return Fail("no maze");
		return true;
	}
};

}	// namespace

bool ParseLevelSource(const std::string& path, const std::string& fileName,
	const std::string& text, LevelSource* source, std::string* error)
{
	*source = LevelSource{path, fileName, "", {}};
	Parser parser{source, error};
	std::istringstream lines(text);
	std::string line;
	while (std::getline(lines, line)) {
		if (!parser.Line(line))
			return false;
	}
	return parser.Finish();
}
