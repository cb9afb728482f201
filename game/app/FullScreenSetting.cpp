/*
 * Keeps the full-screen choice as a single line of text in its own file in the user's settings
 * folder. Reading treats a missing or different line as windowed mode, while writing goes through
 * a temporary file that replaces the old one.
 */
#include "app/FullScreenSetting.h"

#include <storage/FindDirectory.h>
#include <storage/Path.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const kFileName = "Nomly Screen";
const char* const kFullScreen = "full screen\n";
const char* const kWindow = "window\n";

bool SettingPath(BPath* path, bool create)
{
	if (find_directory(B_USER_SETTINGS_DIRECTORY, path, create) != B_OK)
		return false;
	return path->Append(kFileName) == B_OK;
}

}	// namespace

bool
ReadFullScreenSetting()
{
	BPath path;
	if (!SettingPath(&path, false))
		return false;
	FILE* file = fopen(path.Path(), "r");
	if (file == nullptr)
		return false;
	char line[32] = {};
	const bool read = fgets(line, sizeof(line), file) != nullptr;
	fclose(file);
	// fgets keeps the line end, so the constant includes it too.
	return read && strcmp(line, kFullScreen) == 0;
}

status_t
WriteFullScreenSetting(bool fullScreen)
{
	BPath path;
	if (!SettingPath(&path, true))
		return B_ERROR;
	const std::string temporary = std::string(path.Path()) + ".new";
	FILE* file = fopen(temporary.c_str(), "w");
	if (file == nullptr)
		return B_ERROR;
	const bool written = fputs(fullScreen ? kFullScreen : kWindow, file) >= 0;
	// fclose comes first, so the file is closed in every case and a failed flush prevents the
	// rename.
	if (fclose(file) != 0 || !written || rename(temporary.c_str(), path.Path()) != 0) {
		remove(temporary.c_str());
		return B_ERROR;
	}
	return B_OK;
}
