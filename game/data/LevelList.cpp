/*
 * Reads level files into an array of owned LevelFile objects and keeps a table with one byte per
 * level for those played. ReadFile parses and checks a file without touching the list, so
 * ReadLevelFile and PutLevelFile change its files only once nothing more can fail. The played
 * table is flat, in file order, and a level's place in it follows from the counts of the files
 * before. Reset must come before ReadLevelFile, which adds no slots, and SetupPlayedLevels after
 * the last file is read.
 */
#include "data/LevelList.h"

#include <support/BigEndianReader.h>
#include <support/DataIO.h>

#include <cstring>
#include <limits>
#include <new>

LevelList gLevelList;

// The header's fields without padding: 4 + 2 + 34 + 4 + 4 bytes.
static const size_t kLevelHeaderSize = 48;


LevelList::LevelList()
	: fTotalLevels(0),
	  fFileCount(0),
	  fSlotCount(0),
	  fFiles(nullptr),
	  fPlayed(nullptr),
	  fPlayedCount(0),
	  fStartFile(0),
	  fStartLevel(0)
{
}


LevelList::~LevelList()
{
	Clear();
}


void LevelList::Clear()
{
	for (int32 i = 0; i < fFileCount; i++)
		delete fFiles[i];
	delete[] fFiles;
	delete[] fPlayed;
	fFiles = nullptr;
	fPlayed = nullptr;
	fPlayedCount = 0;
	fSlotCount = 0;
	fTotalLevels = 0;
	fFileCount = 0;
	fStartFile = 0;
	fStartLevel = 0;
}


bool LevelList::Reset(int32 slotCount)
{
	Clear();
	if (slotCount < 0)
		return false;
	fFiles = new (std::nothrow) LevelFile*[slotCount > 0 ? slotCount : 1]();
	if (fFiles == nullptr)
		return false;
	fSlotCount = slotCount;
	return true;
}


LevelFile*
LevelList::ReadFile(BDataIO& file, const char* name, int32 replacing) const
{
	uint8 header[kLevelHeaderSize];
	if (file.ReadExactly(header, sizeof(header)) != B_OK)
		return nullptr;
	// The braces zero the whole object: mazes is null, so the destructor can run on a half-read
	// level, and the name keeps its last zero byte after strncpy.
	LevelFile* level = new (std::nothrow) LevelFile{};
	if (level == nullptr)
		return nullptr;
	// Names longer than the field are cut, never left unterminated.
	strncpy(level->name, name, sizeof(level->name) - 1);

	BigEndianReader fields(header, sizeof(header));
	fields.ReadInt32(&level->headerWord);
	fields.ReadInt16(&level->levelCount);
	fields.ReadBytes(level->headerBlock, sizeof(level->headerBlock));
	fields.ReadUInt32(&level->kind);
	fields.ReadInt32(&level->headerWord2);
	const int32 count = level->levelCount;
	const bool knownKind = level->kind == LEVEL_KIND_DEFAULT
		|| level->kind == LEVEL_KIND_CUSTOM;
	// The total is a 16-bit count, like the level numbers built on it.
	const int32 others = fTotalLevels - LevelCount(replacing);
	// With 32700 levels in the other files, one of 67 still fits and one of 68 is refused.
	if (!fields.Ok() || !knownKind || count < 0
		|| others + count > std::numeric_limits<int16>::max()) {
		delete level;
		return nullptr;
	}

	const size_t mazeBytes = size_t(count) * kMazeBytes;
	level->mazes = new (std::nothrow) uint8[mazeBytes + 1];
	if (level->mazes == nullptr || file.ReadExactly(level->mazes, mazeBytes) != B_OK) {
		delete level;
		return nullptr;
	}
	return level;
}


bool LevelList::ReadLevelFile(BDataIO& file, const char* name)
{
	if (fFileCount >= fSlotCount)
		return false;
	// No file has index -1, so LevelCount gives 0 for it and all levels held count toward the
	// limit.
	LevelFile* level = ReadFile(file, name, -1);
	if (level == nullptr)
		return false;
	fFiles[fFileCount++] = level;
	fTotalLevels += level->levelCount;
	return true;
}


bool LevelList::GrowSlots()
{
	// From 0 slots this gives 1, then 3, then 7: the added one lets an empty list grow too.
	const int32 slotCount = fSlotCount * 2 + 1;
	LevelFile** files = new (std::nothrow) LevelFile*[slotCount]();
	if (files == nullptr)
		return false;
	for (int32 i = 0; i < fFileCount; i++)
		files[i] = fFiles[i];
	delete[] fFiles;
	fFiles = files;
	fSlotCount = slotCount;
	return true;
}


bool LevelList::PutLevelFile(BDataIO& file, const char* name)
{
	const int16 index = FindLevelFile(name);
	if (index < 0 && fFileCount >= fSlotCount && !GrowSlots())
		return false;
	LevelFile* level = ReadFile(file, name, index);
	if (level == nullptr)
		return false;
	// Allocated before the files change, so that running out of memory leaves them as they were.
	// For a replacement the old file's levels are still counted here, which only makes the block
	// larger than needed.
	uint8* played = new (std::nothrow) uint8[fTotalLevels + level->levelCount + 1]();
	if (played == nullptr) {
		delete level;
		return false;
	}
	if (index >= 0) {
		fTotalLevels -= fFiles[index]->levelCount;
		delete fFiles[index];
		fFiles[index] = level;
	} else {
		fFiles[fFileCount++] = level;
	}
	fTotalLevels += level->levelCount;
	delete[] fPlayed;
	fPlayed = played;
	fPlayedCount = fTotalLevels;
	// A shorter replacement can leave the starting level past its file's end: level 5 does not
	// exist in a file of 5 levels.
	if (fStartLevel >= LevelCount(fStartFile))
		SetStartingLevel(0, 0);
	return true;
}


int16 LevelList::FindLevelFile(const char* name) const
{
	for (int16 i = 0; i < fFileCount; i++) {
		if (strcmp(fFiles[i]->name, name) == 0)
			return i;
	}
	return -1;
}


const LevelFile*
LevelList::FileAt(int32 index) const
{
	if (index < 0 || index >= fFileCount)
		return nullptr;
	return fFiles[index];
}


int16 LevelList::LevelCount(int32 file) const
{
	const LevelFile* levelFile = FileAt(file);
	return levelFile != nullptr ? levelFile->levelCount : 0;
}


const uint8*
LevelList::Maze(int32 file, int32 level) const
{
	const LevelFile* levelFile = FileAt(file);
	return levelFile != nullptr ? levelFile->Maze(level) : nullptr;
}


bool LevelList::SetupPlayedLevels()
{
	delete[] fPlayed;
	fPlayed = new (std::nothrow) uint8[fTotalLevels > 0 ? fTotalLevels : 1]();
	// A count of 0 after a failed allocation makes LevelIndex return -1, so no mark is looked up
	// in the null table.
	fPlayedCount = fPlayed != nullptr ? fTotalLevels : 0;
	return fPlayed != nullptr;
}


int32 LevelList::LevelIndex(int16 file, int16 level) const
{
	if (file < 0 || file >= fFileCount || level < 0
		|| level >= fFiles[file]->levelCount)
		return -1;
	// With files of 10 and 8 levels first, level 3 of file 2 gets index 3 + 10 + 8 = 21.
	int32 index = level;
	for (int16 i = 0; i < file; i++)
		index += fFiles[i]->levelCount;
	// Levels of files appended after the table was made lie past its end; they cannot be marked
	// and count as not played.
	return index < fPlayedCount ? index : -1;
}


void LevelList::MarkLevelPlayed(int16 file, int16 level)
{
	const int32 index = LevelIndex(file, level);
	if (index >= 0)
		fPlayed[index] = 1;
}


bool LevelList::IsLevelPlayed(int16 file, int16 level) const
{
	const int32 index = LevelIndex(file, level);
	return index >= 0 && fPlayed[index] != 0;
}


void LevelList::ClearPlayedLevels()
{
	if (fPlayed != nullptr)
		memset(fPlayed, 0, fPlayedCount);
}


void LevelList::SetStartingLevel(int16 file, int16 level)
{
	fStartFile = file;
	fStartLevel = level;
}


bool LevelList::RestoreStartingLevel(const char* fileName, int16 level)
{
	const int16 file = FindLevelFile(fileName);
	// The settings file is outside input: a negative level is as absent as
	// one past the end.
	if (file < 0 || level < 0 || level >= LevelCount(file)) {
		SetStartingLevel(0, 0);
		return false;
	}
	SetStartingLevel(file, level);
	return true;
}
