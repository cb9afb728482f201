/*
 * Keeps the full-screen choice as one line of text in a settings file. Reading and writing share
 * SettingPath, which asks for the folder to be created just for writing.
 */
#include "base/FullScreenSetting.h"

#include "base/WarnAboutFile.h"

#include <storage/FindDirectory.h>
#include <storage/Path.h>
#include <storage/ReadFile.h>
#include <storage/ReplaceFile.h>

#include <cstring>
#include <string>

const char* const kFullScreenSettingName = "Nomly Screen";

namespace {

const char* const kFullScreen = "full screen\n";
const char* const kWindow = "window\n";
// One word and a newline; what is far longer is no such setting.
const size_t kMaxFileSize = 4096;

bool SettingPath(BPath* path, bool create)
{
	if (find_directory(B_APP_SETTINGS_DIRECTORY, path, create) != B_OK)
		return false;
	return path->Append(kFullScreenSettingName) == B_OK;
}

}  // namespace

bool ReadFullScreenSetting()
{
	BPath path;
	if (!SettingPath(&path, false))
		return false;
	std::string text;
	status_t status = read_file(path.Path(), kMaxFileSize, &text);
	// A missing file is normal before the first write and gives no warning.
	if (status != B_OK && status != B_ENTRY_NOT_FOUND)
		WarnAboutFile(path.Path(), status);
	// Compares the first 12 characters, newline included, so later text is ignored and a shorter
	// file reads as window.
	return status == B_OK && text.compare(0, strlen(kFullScreen), kFullScreen) == 0;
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
