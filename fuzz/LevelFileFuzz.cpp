// A level file of "Nom Levels".

#include "data/LevelList.h"

#include <support/MallocIO.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	LevelList list;
	if (!list.Reset(2))
		return 0;
	BMallocIO file;
	file.Write(data, size);
	file.Seek(0, SEEK_SET);
	if (!list.ReadLevelFile(file, "fuzzed"))
		return 0;
	// Every maze the list claims must be readable whole.
	volatile uint8 sum = 0;
	for (int16 level = 0; level < list.LevelCount(0); level++) {
		const uint8* maze = list.Maze(0, level);
		for (int32 i = 0; maze != nullptr && i < kMazeBytes; i++)
			sum = uint8(sum + maze[i]);
	}
	list.SetupPlayedLevels();
	return 0;
}
