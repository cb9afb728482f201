/*
 * Opens the numbered XSheet files in turn, corrects each one's type and hands it with its index to
 * ReadXSheet; the first failure is reported and ends the loading.
 */
#include "data/GameGraphics.h"

#include "base/AppFolder.h"
#include "base/ReportFatal.h"
#include "data/DataFileType.h"
#include "data/XSheet.h"

#include <storage/File.h>

#include <cstdio>

static const char* const kClassName = "NomWindow";


bool LoadXSheets()
{
	char folder[2048];
	snprintf(folder, sizeof(folder), "%sNom Anim/", AppFolder());
	for (int32 i = 0; i < kXSheetCount; i++) {
		char path[2048 + 32];
		snprintf(path, sizeof(path), "%sXSheet %d", folder,
			int(kFirstXSheetNumber + i));
		// Opened for writing as well, because the type correction may write to the file.
		BFile file(path, B_READ_WRITE);
		if (file.InitCheck() != B_OK) {
			ReportFatalFormat("%s $ Cannot access '%s'.", kClassName, path);
			return false;
		}
		CorrectDataFileType(&file);
		file.Seek(0, SEEK_SET);
		if (!ReadXSheet(file, i)) {
			ReportFatalFormat("%s $ Cannot properly read '%s'.", kClassName, path);
			return false;
		}
	}
	return true;
}
