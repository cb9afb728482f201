// The made files read back with the game's own readers.
#include "ContentFiles.h"

#include "data/LevelList.h"
#include "data/XSheet.h"

#include <storage/File.h>
#include <storage/StorageDefs.h>

#include <gtest/gtest.h>

using namespace content_test;

namespace {

TEST(GameReaderTest, TheGameReadsEverySheet)
{
	// File names count from 128 while gXSheets counts from 0, so i = 2 opens "XSheet 130" and
	// fills gXSheets[2].
	for (int32 i = 0; i < kXSheetCount; i++) {
		std::string path = DataFolder() + "/Nom Anim/XSheet " + std::to_string(128 + i);
		BFile file(path.c_str(), B_READ_ONLY);
		ASSERT_EQ(file.InitCheck(), B_OK) << path;
		ASSERT_TRUE(ReadXSheet(file, i)) << path;
		// The tests' own reader parses the same file, which gives the game's result something to
		// be compared with.
		Sheet mine;
		ASSERT_TRUE(ReadSheet(path, &mine));
		EXPECT_EQ(gXSheets[i]->mainKind, mine.mainKind);
		EXPECT_EQ(gXSheets[i]->stepCount, int16(mine.steps.size()));
		EXPECT_GT(gXSheets[i]->StepDuration(), 0);
	}
}

TEST(GameReaderTest, TheGameReadsBothLevelFiles)
{
	LevelList list;
	ASSERT_TRUE(list.Reset(2));
	int total = 0;
	for (const char* name : {"Nom Levels", "Tricky Mazes"}) {
		std::string path = DataFolder() + "/Nom Levels/" + name;
		BFile file(path.c_str(), B_READ_ONLY);
		ASSERT_EQ(file.InitCheck(), B_OK) << path;
		ASSERT_TRUE(list.ReadLevelFile(file, name)) << path;
		LevelFileContents mine;
		ASSERT_TRUE(ReadLevels(path, &mine));
		// The sum over both files is what the list must report, since it gathers them one after
		// the other.
		total += mine.count;
	}
	EXPECT_EQ(list.FileCount(), 2);
	EXPECT_EQ(list.TotalLevels(), total);
	// Files are indexed in the order they were read, so the second one is 1.
	EXPECT_EQ(list.FindLevelFile("Tricky Mazes"), 1);
	// Row 8, column 7 is index 167, the cell where NomReach begins its search.
	EXPECT_EQ(list.Maze(0, 0)[8 * 20 + 7], 0) << "the Nom's start is open";
}

}  // namespace
