#include "data/LevelList.h"

#include "base/AppFolder.h"
#include "base/NomPrefs.h"
#include "base/PlayerFolder.h"
#include "base/ReportFatal.h"
#include "data/DataFileType.h"

#include <storage/Directory.h>
#include <storage/Entry.h>
#include <storage/File.h>
#include <support/Autolock.h>
#include <support/Locker.h>

#include <cstdio>

static const char* const kClassName = "NomWindow";

namespace {

// Reads every level file of the game's own folder; false after a fatal
// report for a file that cannot be opened.
bool ReadShippedFiles(BDirectory& directory, int32* readCount)
{
	directory.Rewind();
	BEntry entry;
	while (directory.GetNextEntry(&entry) == B_OK) {
		char name[B_FILE_NAME_LENGTH];
		if (entry.GetName(name) != B_OK)
			name[0] = '\0';
		BFile file(&entry, B_READ_WRITE);
		if (file.InitCheck() != B_OK) {
			ReportFatalFormat("%s $ Cannot access level file '%s'.", kClassName,
				name);
			return false;
		}
		CorrectDataFileType(&file);
		if (gLevelList.ReadLevelFile(file, name))
			(*readCount)++;
		else
			fprintf(stderr,
				"%s $ Level file '%s' is empty, cut short or of an unknown "
				"kind: it is left out.\n",
				kClassName, name);
	}
	return true;
}

// Reads the player's level files after the game's own. A file the game
// cannot use, or one named as a file of the game, is told and left out:
// the player's folder never stops the game.
void ReadPlayerFiles(BDirectory& directory, const char* folder, int32* readCount)
{
	const int16 shippedCount = gLevelList.FileCount();
	directory.Rewind();
	BEntry entry;
	while (directory.GetNextEntry(&entry) == B_OK) {
		char name[B_FILE_NAME_LENGTH];
		if (entry.GetName(name) != B_OK)
			continue;
		const int16 twin = gLevelList.FindLevelFile(name);
		if (twin >= 0 && twin < shippedCount) {
			fprintf(stderr,
				"%s $ Level file '%s' in '%s' has the name of one of the "
				"game's own: it is left out.\n",
				kClassName, name, folder);
			continue;
		}
		BFile file(&entry, B_READ_ONLY);
		if (file.InitCheck() == B_OK && gLevelList.ReadLevelFile(file, name))
			(*readCount)++;
		else
			fprintf(stderr,
				"%s $ Level file '%s' in '%s' cannot be read, is empty, cut "
				"short or of an unknown kind: it is left out.\n",
				kClassName, name, folder);
	}
}

}  // namespace


bool ScanLevels()
{
	char folder[2048];
	snprintf(folder, sizeof(folder), "%sNom Levels", AppFolder());
	BDirectory directory(folder);
	if (directory.InitCheck() != B_OK) {
		ReportFatalFormat("%s $ Cannot access levels directory '%s'.", kClassName,
			folder);
		return false;
	}
	// The player's folder is made when the player first saves a maze.
	const std::string playerFolder = PlayerLevelsFolder();
	BDirectory playerDirectory(playerFolder.c_str());
	const bool havePlayerFolder = playerDirectory.InitCheck() == B_OK;

	const int32 slots = directory.CountEntries()
		+ (havePlayerFolder ? playerDirectory.CountEntries() : 0);
	if (!gLevelList.Reset(slots)) {
		ReportFatal("Not enough memory to read levels list.");
		return false;
	}

	int32 readCount = 0;
	if (!ReadShippedFiles(directory, &readCount))
		return false;
	if (havePlayerFolder)
		ReadPlayerFiles(playerDirectory, playerFolder.c_str(), &readCount);

	if (readCount == 0) {
		ReportFatalFormat("%s $ No level files available in '%s'.", kClassName,
			folder);
		return false;
	}
	if (!gLevelList.SetupPlayedLevels()) {
		ReportFatal("Not enough memory to setup levels list.");
		return false;
	}

	BAutolock lock(PrefsLock());
	if (gPrefs != nullptr
		&& !gLevelList.RestoreStartingLevel(gPrefs->startFile, gPrefs->startLevel)) {
		fprintf(stderr,
			"%s $ Level %d of '%s' is not available: linear play starts "
			"from level 1 of '%s'.\n",
			kClassName, gPrefs->startLevel + 1,
			gPrefs->startFile, gLevelList.FileAt(0)->name);
	}
	return true;
}
