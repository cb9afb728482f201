/*
 * Chooses which level comes next, in list order or at random. Both ways step over files without
 * levels through NextFileWithLevels and hand the file back through a pointer.
 */
#include "window/LevelSequence.h"

#include "data/LevelList.h"
#include "engine/GameRandom.h"

int32 RandomRange(GameRandom& random, int32 low, int32 high)
{
	if (high <= low)
		return low;
	// Scales 16 random bits to the range: 0x8000 with low 0 and high 10 gives 327680 / 65536 = 5.
	return low + int32((random.Next() & 0xFFFF) * (high - low)) / 65536;
}


// Moves to the first level of the next file that has levels, wrapping.
static void
NextFileWithLevels(const LevelList& list, int16* file, int16* level)
{
	const int16 files = list.FileCount();
	// One try per file ends the search even when no file has levels.
	for (int16 tries = 0; tries < files; tries++) {
		*file = *file + 1 < files ? *file + 1 : 0;
		*level = 0;
		if (list.LevelCount(*file) > 0)
			return;
	}
}


int16 NextLinearLevel(const LevelList& list, int16* file, int16 level)
{
	level++;
	if (level >= list.LevelCount(*file))
		NextFileWithLevels(list, file, &level);
	return level;
}


int16 PickRandomLevel(const LevelList& list, GameRandom& random, int16* file)
{
	const int16 files = list.FileCount();
	*file = int16(RandomRange(random, 0, files));
	if (*file >= files)
		(*file)--;
	const int16 count = list.LevelCount(*file);
	int16 level = int16(RandomRange(random, 0, count));
	// With a count of 0 the level becomes -1, which the test below takes as an empty file.
	if (level >= count)
		level--;
	// An empty file offers no level to start from.
	if (level < 0) {
		level = 0;
		NextFileWithLevels(list, file, &level);
	}

	// Once every level is played, the repeat limit ends the walk and a played level is returned.
	for (int32 repeats = 0; list.IsLevelPlayed(*file, level)
		 && repeats < list.TotalLevels();
		 repeats++) {
		level++;
		if (level >= list.LevelCount(*file))
			NextFileWithLevels(list, file, &level);
	}
	return level;
}
