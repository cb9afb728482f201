#ifndef PLATFORM_STORAGE_FINDDIRECTORY_H
#define PLATFORM_STORAGE_FINDDIRECTORY_H

// Where the well-known folders are. The user's settings are in
// $XDG_CONFIG_HOME, or ~/.config when it is unset or not absolute; the
// user's data in $XDG_DATA_HOME, or ~/.local/share. A program keeps its own
// settings and data in a folder of its name inside each (see
// set_app_folder_name).

#include <support/SupportDefs.h>

class BPath;
class BVolume;

enum directory_which {
	B_DESKTOP_DIRECTORY = 0,
	B_TRASH_DIRECTORY = 1,
	B_SYSTEM_TEMP_DIRECTORY = 1100,
	B_USER_DIRECTORY = 3000,
	B_USER_CONFIG_DIRECTORY = 3001,
	B_USER_SETTINGS_DIRECTORY = 3006,
	B_USER_DOCUMENTS_DIRECTORY = 3012,
	// The platform's own: the user's data folder, and this program's
	// folders in the settings and data folders.
	B_USER_DATA_DIRECTORY = 3100,
	B_APP_SETTINGS_DIRECTORY = 3101,
	B_APP_DATA_DIRECTORY = 3102
};

// The name of this program's own folder in the user's settings and data
// folders, which B_APP_SETTINGS_DIRECTORY and B_APP_DATA_DIRECTORY end in
// ("nomly-deluxe"); a name with a "/", "." or "..", or none, leaves those
// folders the user's settings and data folders themselves. The program's
// application object sets it when it is made, before any other thread
// starts; any thread reads it.
void set_app_folder_name(const char* name);

// Moves each named file that earlier versions kept loose in the user's
// settings folder into this program's own settings folder (made when
// missing), unless a file of that name is there already: that one is the
// newer. Called at start-up, before the settings are read; a file that
// cannot be moved stays where it was. Answers the first error, B_OK when
// every file found was moved.
status_t move_loose_settings(const char* const* names, int32 count);

// With createIt, missing folders on the way are made; a program's own
// folders for its user alone (mode 0700), the others 0755.
status_t find_directory(directory_which which, BPath* path, bool createIt = false,
	BVolume* volume = nullptr);
status_t find_directory(directory_which which, dev_t volume, bool createIt, char* pathString,
	int32 length);

#endif
