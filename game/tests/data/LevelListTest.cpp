/*
 * Checks how a LevelList is filled, queried and changed: by single files read from memory, by a
 * scan of the level folders on disk, and by one file put into a list already in use. The in-memory
 * tests build file bytes with LevelFileBytes, wrap them in a BMallocIO and then ask the list for
 * counts, names and mazes. The scan tests write real files into a scratch folder, run ScanLevels
 * and compare both the global gLevelList and the exact text on standard error. A list gets its
 * slots from Reset before the first read, and SetupPlayedLevels comes before levels are marked.
 */
#include "data/LevelList.h"

#include "base/AppFolder.h"
#include "base/NomPrefs.h"
#include "tests/data/TestFiles.h"

#include <support/MallocIO.h>
#include <testing/ScopedEnvironment.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace testfiles;

namespace {

// A level file of n mazes; maze i holds the cell code i + 1 in every cell.
Bytes LevelFileBytes(int32 count, uint32 kind = LEVEL_KIND_DEFAULT,
	int32 mazesWritten = -1)
{
	Bytes bytes;
	// The header takes 4 + 2 + 34 + 4 + 4 = 48 bytes, and the mazes follow without a gap. A
	// negative count goes out as its low 16 bits: -2 becomes FF FE.
	bytes.Be32(0x11223344).Be16(count).Fill(34, 0xAB).Be32(kind).Be32(7);
	// mazesWritten lets the count in the header disagree with the data: a count of 3 with 2
	// written announces three mazes and carries two. Left at -1, it follows the count.
	for (int32 i = 0; i < (mazesWritten < 0 ? count : mazesWritten); i++)
		bytes.Fill(kMazeBytes, uint8(i + 1));
	return bytes;
}

bool ReadFromBytes(LevelList& list, const std::vector<uint8_t>& bytes,
	const char* name)
{
	BMallocIO file;
	file.Write(bytes.data(), bytes.size());
	// Writing leaves the position at the end, so without the seek the list would find nothing to
	// read.
	file.Seek(0, SEEK_SET);
	return list.ReadLevelFile(file, name);
}

}  // namespace


TEST(ReadLevelFileTest, ReadsHeaderAndMazes)
{
	LevelList list;
	ASSERT_TRUE(list.Reset(2));
	ASSERT_TRUE(ReadFromBytes(list, LevelFileBytes(3).data, "Three"));
	ASSERT_TRUE(ReadFromBytes(list, LevelFileBytes(2, LEVEL_KIND_CUSTOM).data, "Custom"));

	EXPECT_EQ(list.FileCount(), 2);
	EXPECT_EQ(list.TotalLevels(), 5);
	const LevelFile* file = list.FileAt(0);
	ASSERT_NE(file, nullptr);
	EXPECT_STREQ(file->name, "Three");
	EXPECT_EQ(file->headerWord, 0x11223344);
	EXPECT_EQ(file->levelCount, 3);
	// Index 33 is the last of the 34 filler bytes. A block read too short or too long would also
	// shift the kind and the word after it.
	EXPECT_EQ(file->headerBlock[33], 0xAB);
	EXPECT_EQ(file->kind, uint32(LEVEL_KIND_DEFAULT));
	EXPECT_EQ(file->headerWord2, 7);
	for (int32 level = 0; level < 3; level++) {
		const uint8* maze = list.Maze(0, level);
		ASSERT_NE(maze, nullptr);
		EXPECT_EQ(maze[0], level + 1);
		// The last byte counts as much as the first: a maze taken one byte too late would end in
		// the code of the next maze.
		EXPECT_EQ(maze[kMazeBytes - 1], level + 1);
	}
	// Levels count from 0, so 3 is one past the end of the first file. A file or level out of
	// range gives a null maze, and a file out of range has 0 levels.
	EXPECT_EQ(list.Maze(0, 3), nullptr);
	EXPECT_EQ(list.Maze(0, -1), nullptr);
	EXPECT_EQ(list.Maze(2, 0), nullptr);
	EXPECT_EQ(list.LevelCount(1), 2);
	EXPECT_EQ(list.LevelCount(5), 0);
}


TEST(ReadLevelFileTest, RejectedFilesLeaveTheListAsItWas)
{
	struct Case {
		const char* what;
		// Cutting kMazeBytes + 1 bytes from a one-level file takes the maze and the last header
		// byte, leaving 47 of 48. The count of 32767 would bring the total to 32768 with the level
		// already in the list, one more than a signed 16-bit number holds.
		std::vector<uint8_t> bytes;
		bool accepted;
	} cases[] = {
		{"no levels", LevelFileBytes(0).data, true},
		{"empty", {}, false},
		{"header cut short", LevelFileBytes(1).Cut(kMazeBytes + 1).data, false},
		{"unknown kind", LevelFileBytes(1, 'Levl').data, false},
		{"last maze cut short", LevelFileBytes(2).Cut(1).data, false},
		{"fewer mazes than counted", LevelFileBytes(3, LEVEL_KIND_DEFAULT, 2).data, false},
		{"negative level count", LevelFileBytes(-2, LEVEL_KIND_DEFAULT, 0).data, false},
		{"count above the 16-bit total", LevelFileBytes(32767, LEVEL_KIND_DEFAULT, 0).data,
			false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// Each case starts from a new list with one good file in it, so a rejected file has
		// something it could spoil and no case depends on the one before.
		LevelList list;
		ASSERT_TRUE(list.Reset(2));
		ASSERT_TRUE(ReadFromBytes(list, LevelFileBytes(1).data, "First"));
		EXPECT_EQ(ReadFromBytes(list, c.bytes, "Second"), c.accepted);
		EXPECT_EQ(list.FileCount(), c.accepted ? 2 : 1);
		// The one accepted file has no levels, so the total stays at 1 in both outcomes.
		EXPECT_EQ(list.TotalLevels(), 1);
		// A rejected file's slot goes to the next one.
		if (!c.accepted) {
			// First fills one of the two slots, so this read can succeed only if the rejected file
			// gave the other one back.
			EXPECT_TRUE(ReadFromBytes(list, LevelFileBytes(2).data, "Next"));
			EXPECT_STREQ(list.FileAt(1)->name, "Next");
		}
	}
}


TEST(ReadLevelFileTest, LongNamesAreCutAndTerminated)
{
	LevelList list;
	ASSERT_TRUE(list.Reset(1));
	const std::string name(400, 'n');
	ASSERT_TRUE(ReadFromBytes(list, LevelFileBytes(1).data, name.c_str()));
	// The 400 characters are cut to leave room for the terminating zero within kLevelNameLength.
	EXPECT_EQ(strlen(list.FileAt(0)->name), size_t(kLevelNameLength - 1));
}


TEST(ReadLevelFileTest, NoFreeSlotRejectsTheFile)
{
	LevelList list;
	// One slot for two files: the second is well formed and is turned away for want of room alone.
	ASSERT_TRUE(list.Reset(1));
	EXPECT_TRUE(ReadFromBytes(list, LevelFileBytes(1).data, "One"));
	EXPECT_FALSE(ReadFromBytes(list, LevelFileBytes(1).data, "Two"));
}


TEST(PlayedLevelsTest, MarksAreKeptPerLevelOfTheWholeList)
{
	LevelList list;
	ASSERT_TRUE(list.Reset(2));
	ASSERT_TRUE(ReadFromBytes(list, LevelFileBytes(2).data, "A"));
	ASSERT_TRUE(ReadFromBytes(list, LevelFileBytes(3).data, "B"));
	ASSERT_TRUE(list.SetupPlayedLevels());

	// Counted through the whole list, file 1 begins after the two levels of file 0. These marks
	// therefore fall on the neighbouring places 2 and 1, and a wrong offset between files would
	// show up in the table below.
	list.MarkLevelPlayed(1, 0);
	list.MarkLevelPlayed(0, 1);
	list.MarkLevelPlayed(1, 3);	 // no such level: ignored
	list.MarkLevelPlayed(-1, 0);
	// The third entry of file 0 is never compared, because that file has two levels.
	const bool expected[2][3] = {{false, true, false}, {true, false, false}};
	for (int16 file = 0; file < 2; file++) {
		for (int16 level = 0; level < list.LevelCount(file); level++)
			EXPECT_EQ(list.IsLevelPlayed(file, level), expected[file][level]);
	}
	EXPECT_FALSE(list.IsLevelPlayed(2, 0));
	list.ClearPlayedLevels();
	EXPECT_FALSE(list.IsLevelPlayed(1, 0));
}


namespace {

class ScanLevelsTest : public testing::Test {
protected:
	void SetUp() override
	{
		// ScanLevels takes its folder and the starting level from globals, so both are set before
		// a test calls Scan.
		SetAppFolder(fFolder.Path().c_str());
		gPrefs = DefaultPrefs();
	}
	void TearDown() override
	{
		delete gPrefs;
		gPrefs = nullptr;
	}

	std::string Level(const std::string& name, const std::vector<uint8_t>& bytes)
	{
		return fFolder.Write("Nom Levels/" + name, bytes);
	}

	std::string PlayerLevel(const std::string& name, const std::vector<uint8_t>& bytes)
	{
		return fFolder.Write("Player/nomly-deluxe/Nom Levels/" + name, bytes);
	}

	// Scans and returns what was reported.
	std::string Scan(bool expected)
	{
		// The capture spans just the scan, so the returned text can be compared as a whole: an
		// unexpected extra message fails a test as surely as a missing one.
		testing::internal::CaptureStderr();
		EXPECT_EQ(ScanLevels(), expected);
		return testing::internal::GetCapturedStderr();
	}

	TempFolder fFolder;
	// Must stay below fFolder: members are built in the order of their declaration, and this one
	// needs the folder's path. It leads the scan to the files PlayerLevel writes.
	const automation::ScopedEnvironment fDataHome{"XDG_DATA_HOME", fFolder / "Player"};
};

}  // namespace


TEST_F(ScanLevelsTest, KeepsTheFolderOrderAndSkipsDamagedFiles)
{
	// Written out of order on purpose: the list is expected sorted by name, whatever the order of
	// creation.
	Level("B Levels", LevelFileBytes(2).data);
	Level("A Levels", LevelFileBytes(1, LEVEL_KIND_CUSTOM).data);
	Level("Broken", LevelFileBytes(2).Cut(10).data);
	Level("C Levels", LevelFileBytes(0).data);

	// The default starting file "Nom Levels" is not there either.
	EXPECT_EQ(Scan(true),
		"NomWindow $ Level file 'Broken' is empty, cut short or of an "
		"unknown kind: it is left out.\n"
		"NomWindow $ Level 1 of 'Nom Levels' is not available: linear play starts from "
		"level 1 of 'A Levels'.\n");
	ASSERT_EQ(gLevelList.FileCount(), 3);
	EXPECT_STREQ(gLevelList.FileAt(0)->name, "A Levels");
	EXPECT_STREQ(gLevelList.FileAt(1)->name, "B Levels");
	EXPECT_STREQ(gLevelList.FileAt(2)->name, "C Levels");
	// 1 + 2 + 0: a file without levels keeps its place in the list but adds nothing to the total.
	EXPECT_EQ(gLevelList.TotalLevels(), 3);
	EXPECT_EQ(gLevelList.FindLevelFile("B Levels"), 1);
	EXPECT_EQ(gLevelList.FindLevelFile("b levels"), -1);
}


TEST_F(ScanLevelsTest, CorrectsTheTypeOfLevelFiles)
{
	const std::string path = Level("Nom Levels", LevelFileBytes(1).data);
	SetFileType(path, "text/plain");
	Scan(true);
	EXPECT_EQ(FileType(path), "application/x-Nomly_Deluxe-data");
}


TEST_F(ScanLevelsTest, StartingLevelFallsBackWhenItNoLongerExists)
{
	struct Case {
		const char* file;
		// The level is an index from 0 while the messages count from 1, so index 3 is reported as
		// level 4 and -1 as level 0.
		int16 level;
		int16 startFile, startLevel;
		const char* told;  // on standard error
	} cases[] = {
		{"Second", 2, 1, 2, ""},
		{"Second", 3, 0, 0,
			"NomWindow $ Level 4 of 'Second' is not available: linear "
			"play starts from level 1 of 'First'.\n"},
		{"Second", -1, 0, 0,
			"NomWindow $ Level 0 of 'Second' is not available: linear "
			"play starts from level 1 of 'First'.\n"},
		{"Gone", 0, 0, 0,
			"NomWindow $ Level 1 of 'Gone' is not available: linear "
			"play starts from level 1 of 'First'.\n"},
		{"First", 0, 0, 0, ""},
		// An empty or cut file is left out, and play moves on without it.
		{"Empty", 0, 0, 0,
			"NomWindow $ Level file 'Empty' is empty, cut short or of an "
			"unknown kind: it is left out.\nNomWindow $ Level 1 of 'Empty' is not "
			"available: linear play starts from level 1 of 'First'.\n"},
	};
	Level("First", LevelFileBytes(2).data);
	Level("Second", LevelFileBytes(3).data);
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.file << " " << c.level);
		// The file stays in the folder once written and would be reported by each later scan, so
		// its case has to remain the last one.
		if (c.file == std::string("Empty"))
			Level("Empty", {});
		strcpy(gPrefs->startFile, c.file);
		gPrefs->startLevel = c.level;
		EXPECT_EQ(Scan(true), c.told);
		EXPECT_EQ(gLevelList.StartFile(), c.startFile);
		EXPECT_EQ(gLevelList.StartLevel(), c.startLevel);
	}
}


TEST_F(ScanLevelsTest, FatalConditionsAreReported)
{
	const std::string folder = fFolder / "Nom Levels";
	// The steps build on each other: no folder, an empty one, one with just a damaged file, and
	// finally one with an entry that is not a file.
	EXPECT_EQ(Scan(false), "NomWindow $ Cannot access levels directory '" + folder + "'.\n");

	std::filesystem::create_directory(folder);
	EXPECT_EQ(Scan(false), "NomWindow $ No level files available in '" + folder + "'.\n");

	Level("Damaged", LevelFileBytes(1).Cut(1).data);
	EXPECT_EQ(Scan(false),
		"NomWindow $ Level file 'Damaged' is empty, cut short or of an "
		"unknown kind: it is left out.\nNomWindow $ No level files available in '"
			+ folder
			+ "'.\n");

	// An entry that cannot be opened for writing ends the scan.
	Level("A Good One", LevelFileBytes(1).data);
	std::filesystem::create_directory(folder + "/Sub Folder");
	// Entries are taken by name: "A Good One" loads silently, "Damaged" is skipped, and "Sub
	// Folder" makes the scan fail although a good file was found.
	EXPECT_EQ(Scan(false),
		"NomWindow $ Level file 'Damaged' is empty, cut short or of an "
		"unknown kind: it is left out.\nNomWindow $ Cannot access level file 'Sub Folder'.\n");
}


TEST_F(ScanLevelsTest, ThePlayersFilesComeAfterTheGamesOwn)
{
	Level("Nom Levels", LevelFileBytes(2).data);
	PlayerLevel("A Mine", LevelFileBytes(3, LEVEL_KIND_CUSTOM).data);
	PlayerLevel("Nom Levels", LevelFileBytes(1, LEVEL_KIND_CUSTOM).data);
	PlayerLevel("Broken", LevelFileBytes(2).Cut(5).data);
	// The same kind of entry that ends the scan in the game's folder is merely reported here.
	std::filesystem::create_directory(fFolder / "Player/nomly-deluxe/Nom Levels/Sub Folder");
	strcpy(gPrefs->startFile, "A Mine");
	gPrefs->startLevel = 2;

	const std::string player = fFolder / "Player/nomly-deluxe/Nom Levels/";
	// Nothing of the player's folder ends the game.
	EXPECT_EQ(Scan(true), "NomWindow $ Level file 'Broken' in '" + player +
			"' cannot be "
			"read, is empty, cut short or of an unknown kind: it is left out.\n"
			"NomWindow $ Level file 'Nom Levels' in '"
			+ player +
			"' has the name of one of "
			"the game's own: it is left out.\n"
			"NomWindow $ Level file 'Sub Folder' in '"
			+ player +
			"' cannot be read, is "
			"empty, cut short or of an unknown kind: it is left out.\n");
	ASSERT_EQ(gLevelList.FileCount(), 2);
	EXPECT_STREQ(gLevelList.FileAt(0)->name, "Nom Levels");
	// Two levels prove that the game's "Nom Levels" was kept, since the player's file of that name
	// has one.
	EXPECT_EQ(gLevelList.LevelCount(0), 2);
	EXPECT_STREQ(gLevelList.FileAt(1)->name, "A Mine");
	EXPECT_EQ(gLevelList.TotalLevels(), 5);
	// The settings name a player's file as they name the game's.
	EXPECT_EQ(gLevelList.StartFile(), 1);
	EXPECT_EQ(gLevelList.StartLevel(), 2);
}


TEST_F(ScanLevelsTest, ThePlayersFilesAloneAreEnoughToPlay)
{
	// The game's folder may be empty but has to exist, since a missing one ends the scan.
	std::filesystem::create_directory(fFolder / "Nom Levels");
	PlayerLevel("Mine", LevelFileBytes(1, LEVEL_KIND_CUSTOM).data);
	Scan(true);
	ASSERT_EQ(gLevelList.FileCount(), 1);
	EXPECT_STREQ(gLevelList.FileAt(0)->name, "Mine");
}


namespace {

bool PutFromBytes(LevelList& list, const std::vector<uint8_t>& bytes, const char* name)
{
	BMallocIO file;
	file.Write(bytes.data(), bytes.size());
	file.Seek(0, SEEK_SET);
	return list.PutLevelFile(file, name);
}

}  // namespace


TEST(PutLevelFileTest, ReplacesTheFileOfItsNameOrComesLast)
{
	LevelList list;
	ASSERT_TRUE(list.Reset(2));
	ASSERT_TRUE(ReadFromBytes(list, LevelFileBytes(2).data, "Game"));
	ASSERT_TRUE(ReadFromBytes(list, LevelFileBytes(3, LEVEL_KIND_CUSTOM).data, "Mine"));
	ASSERT_TRUE(list.SetupPlayedLevels());
	// Index 2 is the last of the three levels in "Mine", and the replacement below has no such
	// level.
	list.SetStartingLevel(1, 2);
	list.MarkLevelPlayed(0, 1);

	// In place, with fewer levels: the starting level is gone with them.
	ASSERT_TRUE(PutFromBytes(list, LevelFileBytes(1, LEVEL_KIND_CUSTOM).data, "Mine"));
	EXPECT_EQ(list.FileCount(), 2);
	EXPECT_EQ(list.LevelCount(1), 1);
	EXPECT_EQ(list.TotalLevels(), 3);
	EXPECT_EQ(list.StartFile(), 0);
	EXPECT_EQ(list.StartLevel(), 0);
	// The mark was on "Game", which was not replaced: putting a file clears the marks of the whole
	// list.
	EXPECT_FALSE(list.IsLevelPlayed(0, 1));

	// Past the slots the scan made room for.
	ASSERT_TRUE(PutFromBytes(list, LevelFileBytes(4, LEVEL_KIND_CUSTOM).data, "New"));
	ASSERT_EQ(list.FileCount(), 3);
	EXPECT_STREQ(list.FileAt(2)->name, "New");
	EXPECT_EQ(list.TotalLevels(), 7);
	// The last level of the added file can be marked without another SetupPlayedLevels, so the
	// room for marks has to grow with the list.
	list.MarkLevelPlayed(2, 3);
	EXPECT_TRUE(list.IsLevelPlayed(2, 3));
	EXPECT_EQ(list.Maze(2, 3)[0], 4);

	// A damaged file changes nothing.
	EXPECT_FALSE(PutFromBytes(list, LevelFileBytes(2).Cut(3).data, "Mine"));
	EXPECT_EQ(list.LevelCount(1), 1);
	// Still 2 + 1 + 4 levels, as before the damaged file.
	EXPECT_EQ(list.TotalLevels(), 7);
}
