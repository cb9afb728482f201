#ifndef GAME_DATA_LEVELLIST_H
#define GAME_DATA_LEVELLIST_H

#include "data/LevelFile.h"

class BDataIO;

// Every level file read from the game's "Nom Levels", then from the
// player's, each in the order its folder handed them out, with the table of
// levels played in the current game and the level linear play starts from. A level is addressed by a file index and a
// level number within that file.
class LevelList {
public:
	LevelList();
	~LevelList();

	LevelList(const LevelList&) = delete;
	LevelList& operator=(const LevelList&) = delete;

	// Empties the list and makes room for slotCount files.
	bool Reset(int32 slotCount);

	// Appends the level file read from its start; false, leaving the list as
	// it was, for a short file, an unknown kind, a negative level count, no
	// free slot, too many levels in all or no memory.
	bool ReadLevelFile(BDataIO& file, const char* name);

	// Puts the level file read from its start in place of the file of that
	// name, or after the last file when there is none; then marks no level
	// played and moves a starting level that no longer exists to file 0,
	// level 0. False, leaving the list as it was, when the file cannot be read
	// as by ReadLevelFile.
	bool PutLevelFile(BDataIO& file, const char* name);

	// The first file of exactly that name, or -1.
	int16 FindLevelFile(const char* name) const;

	int16 TotalLevels() const { return fTotalLevels; }
	int16 FileCount() const { return fFileCount; }
	const LevelFile* FileAt(int32 index) const;
	// 0 for an index outside the list.
	int16 LevelCount(int32 file) const;
	const uint8* Maze(int32 file, int32 level) const;

	// One mark per level of the whole list, made once every file is read.
	bool SetupPlayedLevels();
	void MarkLevelPlayed(int16 file, int16 level);
	bool IsLevelPlayed(int16 file, int16 level) const;
	void ClearPlayedLevels();

	// The level linear play starts from, restored from the settings' file name
	// and level number; a level that no longer exists gives file 0, level 0,
	// and false.
	bool RestoreStartingLevel(const char* fileName, int16 level);
	void SetStartingLevel(int16 file, int16 level);
	int16 StartFile() const { return fStartFile; }
	int16 StartLevel() const { return fStartLevel; }

private:
	// A file read from its start, or null (see ReadLevelFile); the total of
	// levels it would make leaves out the file of index `replacing`.
	LevelFile* ReadFile(BDataIO& file, const char* name, int32 replacing) const;
	bool GrowSlots();
	// Index of a level in the played table, or -1.
	int32 LevelIndex(int16 file, int16 level) const;
	void Clear();

	int16 fTotalLevels;
	int16 fFileCount;
	int32 fSlotCount;
	LevelFile** fFiles;
	uint8* fPlayed;
	int32 fPlayedCount;
	int16 fStartFile;
	int16 fStartLevel;
};

// Filled by the application's thread before the game window shows; then
// read and written only by the thread that holds the game window's lock.
extern LevelList gLevelList;

// The game window's scan of "Nom Levels" into gLevelList, then of the
// player's (base/PlayerFolder.h), with the starting level taken from the
// settings. Reports through ReportFatal and returns false when the game's
// folder cannot be read or no usable level file was found. A file left out
// (a player's file named as one of the game's among them), and a starting
// level that moves for want of its file, are told on standard error: the
// game goes on without them.
bool ScanLevels();

#endif
