#ifndef PLATFORM_STORAGE_FINDDIRECTORY_H
#define PLATFORM_STORAGE_FINDDIRECTORY_H

// Where the well-known folders are. The user's settings are in
// $XDG_CONFIG_HOME, or ~/.config when it is unset or empty.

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
	B_USER_DOCUMENTS_DIRECTORY = 3012
};

// With createIt, missing folders on the way are made.
status_t find_directory(directory_which which, BPath* path, bool createIt = false,
	BVolume* volume = nullptr);
status_t find_directory(directory_which which, dev_t volume, bool createIt, char* pathString,
	int32 length);

#endif
