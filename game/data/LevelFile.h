#ifndef GAME_DATA_LEVELFILE_H
#define GAME_DATA_LEVELFILE_H

#include <support/SupportDefs.h>

enum {
	LEVEL_KIND_DEFAULT = 'Defa',
	LEVEL_KIND_CUSTOM = 'Cust'
};

const int32 kMazeBytes = 300;  // 15 rows of 20 cell codes
const int32 kLevelNameLength = 256;

// One file of "Nom Levels" as read at start-up: its header fields in host
// order and its mazes.
struct LevelFile {
	char name[kLevelNameLength];  // always terminated
	int32 headerWord;
	int16 levelCount;
	uint8 headerBlock[34];
	uint32 kind;
	int32 headerWord2;
	uint8* mazes;  // levelCount x kMazeBytes

	~LevelFile() { delete[] mazes; }

	// The 300 cells of a level, or null when there is no such level.
	const uint8* Maze(int32 level) const
	{
		if (level < 0 || level >= levelCount)
			return nullptr;
		return mazes + size_t(level) * kMazeBytes;
	}
};

#endif
