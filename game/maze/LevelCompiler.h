#ifndef GAME_MAZE_LEVELCOMPILER_H
#define GAME_MAZE_LEVELCOMPILER_H

#include "maze/LevelSource.h"

#include <cstdint>
#include <vector>

namespace maze {

// The one way from maze text to a level file, for the content tool, the
// game's --make-levels and its maze editor.
//
// A level file, big-endian: a header word (0), the level count (16 bits), a
// header block of 34 zero bytes, the kind's four characters, a header word
// (0), then 300 cell codes a maze.
using LevelFileBytes = std::vector<uint8_t>;

LevelFileBytes EncodeLevelFile(const std::string& kind, const std::vector<MazeCells>& mazes);

// Every fault of one maze of a source, placed on the maze's lines: a cell's
// at its character, a rule of the whole maze at its "maze" line.
void FindMazeFaults(const MazeText& maze, int index, MazeCells* cells,
	std::vector<SourceFault>* faults);

// Compiles and checks every well-formed maze, and that no maze is there
// twice; fills *file only when no fault was found.
bool CompileLevelSource(const LevelSource& source, LevelFileBytes* file,
	std::vector<SourceFault>* faults);

// Parses, then compiles what was read: every fault of the text, or its
// level file.
bool CompileLevelText(const std::string& text, LevelFileBytes* file,
	std::vector<SourceFault>* faults);

}  // namespace maze

#endif
