#ifndef GAME_BASE_FULLSCREENSETTING_H
#define GAME_BASE_FULLSCREENSETTING_H

#include <support/SupportDefs.h>

// The file's name, beside "Nomly Data" in the game's settings folder.
extern const char* const kFullScreenSettingName;

// Whether the game window was last on the whole screen: the file
// "Nomly Screen" beside "Nomly Data" in the game's settings folder, one line,
// "full screen" or "window". The preferences record keeps its own layout;
// anything but that first line reads as "window".
bool ReadFullScreenSetting();
// Writes the file whole.
status_t WriteFullScreenSetting(bool fullScreen);

#endif
