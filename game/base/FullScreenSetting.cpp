#include "base/FullScreenSetting.h"

#include <storage/FindDirectory.h>
#include <storage/Path.h>
#include <storage/ReplaceFile.h>

#include <cstdio>
#include <cstring>

const char* const kFullScreenSettingName = "Nomly Screen";

namespace {

const char* const kFullScreen = "full screen\n";
const char* const kWindow = "window\n";

bool SettingPath(BPath* path, bool create)
{
	if (find_directory(B_APP_SETTINGS_DIRECTORY, path, create) != B_OK)
		return false;
	return path->Append(kFullScreenSettingName) == B_OK;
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
	return read && strcmp(line, kFullScreen) == 0;
}

status_t
WriteFullScreenSetting(bool fullScreen)
{
	BPath path;
	if (!SettingPath(&path, true))
		return B_ERROR;
	const char* text = fullScreen ? kFullScreen : kWindow;
	return replace_file(path.Path(), text, strlen(text));
}
