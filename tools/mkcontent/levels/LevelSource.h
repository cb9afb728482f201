#ifndef TOOLS_MKCONTENT_LEVELS_LEVELSOURCE_H
#define TOOLS_MKCONTENT_LEVELS_LEVELSOURCE_H

#include "levels/MazeGrid.h"

#include <string>
#include <vector>

// A text file of mazes (game/content/levels/<file name>.maze):
//
//   # a comment
//   kind Defa                  the level file's kind, Defa or Cust
//   maze Name Of The Maze      then 15 rows, each 20 cells between bars:
//   |####################|
//
// One character a cell; the legend is in MazeCompiler.h.
struct MazeText {
	std::string name;
	int firstLine = 0;	// line number of the first row, for messages
	std::array<std::string, kMazeRows> rows;
};

struct LevelSource {
	std::string path;	// for messages
	std::string fileName;	// the level file's name in "Nom Levels"
	std::string kind;
	std::vector<MazeText> mazes;
};

// False with *error set ("<path>:<line>: <what>") when the text is malformed.
bool ParseLevelSource(const std::string& path, const std::string& fileName,
	const std::string& text, LevelSource* source, std::string* error);

#endif
