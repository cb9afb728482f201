/*
 * Fills gLevelList from the level folder, then prepares the played marks and the starting level.
 * The order matters: the list needs its slots before reading, and the marks and the start need the
 * finished list. A file that cannot be opened ends the scan, while one with unusable contents is
 * only skipped.
 */
#include "data/LevelList.h"

#include "base/AppFolder.h"
#include "base/NomPrefs.h"
#include "base/ReportFatal.h"
#include "data/DataFileType.h"

#include <storage/Directory.h>
#include <storage/Entry.h>
#include <storage/File.h>
#include <support/Autolock.h>
#include <support/Locker.h>

#include <cstdio>

static const char* const kClassName = "NomWindow";


bool
ScanLevels()
{
	char folder[2048];
	snprintf(folder, sizeof(folder), "%sNom Levels", AppFolder());
	BDirectory directory(folder);
	if (directory.InitCheck() != B_OK) {
		ReportFatalFormat("%s $ Cannot access levels directory '%s'.", kClassName,
			folder);
		return false;
	}

	// The entry count is an upper limit, as skipped files use no slot. A negative error code is
	// refused by Reset.
	if (!gLevelList.Reset(directory.CountEntries())) {
		ReportFatal("Not enough memory to read levels list.");
		return false;
	}

	int32 readCount = 0;
	// Reading must begin at the first entry, wherever counting left the directory.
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
			readCount++;
		else
			fprintf(stderr, "%s $ Level file '%s' is empty, cut short or of an unknown "
				"kind: it is left out.\n", kClassName, name);
	}

	if (readCount == 0) {
		ReportFatalFormat("%s $ No level files available in '%s'.", kClassName,
			folder);
		return false;
	}
	if (!gLevelList.SetupPlayedLevels()) {
		ReportFatal("Not enough memory to setup levels list.");
		return false;
	}

	// The lock is held to the end because the message below still reads the settings. Without
	// settings, the start stays at file 0, level 0 from Reset.
	BAutolock lock(PrefsLock());
	if (gPrefs != nullptr
		&& !gLevelList.RestoreStartingLevel(gPrefs->startFile, gPrefs->startLevel)) {
		fprintf(stderr, "%s $ Level %d of '%s' is not available: linear play starts "
			"from level 1 of '%s'.\n", kClassName, gPrefs->startLevel + 1,
			gPrefs->startFile, gLevelList.FileAt(0)->name);
	}
	return true;
}
