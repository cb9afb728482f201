#ifndef GAME_MAZE_LEVELSOURCE_H
#define GAME_MAZE_LEVELSOURCE_H

#include "maze/MazeGrid.h"

#include <string>
#include <vector>

namespace maze {

// A text file of mazes, which compiles into one level file:
//
//   # a comment
//   kind Cust                  the level file's kind, Defa or Cust
//   maze Name Of The Maze      then 15 rows, each 20 cells between bars:
//   |####################|
//
// One character a cell; the legend is in MazeLegend.h.
struct MazeText {
	std::string name;
	int nameLine = 0;						  // line numbers of its "maze" line and its first row,
	int firstLine = 0;						  // for messages
	std::array<std::string, kMazeRows> rows;  // kMazeColumns characters each
	bool wellFormed = true;					  // false when a row was missing or of the wrong width
};

struct LevelSource {
	std::string kind;
	std::vector<MazeText> mazes;
};

// A fault of a maze text: its line and column (both from 1) and the rule it
// breaks.
struct SourceFault {
	int line = 0;
	int column = 0;
	std::string what;
};

// Reads a maze text, appending a fault for each line of the wrong form;
// false when there was one. The mazes read are kept, each telling whether
// its rows were well formed.
bool ParseLevelSource(const std::string& text, LevelSource* source,
	std::vector<SourceFault>* faults);

// The text that reads back as the source (with its line numbers set).
std::string FormatLevelSource(const LevelSource& source);

// "<path>:<line>:<column>: <what>"
std::string DescribeFault(const std::string& path, const SourceFault& fault);

}  // namespace maze

#endif
