#ifndef GAME_DATA_PLAYERLEVELFILES_H
#define GAME_DATA_PLAYERLEVELFILES_H

#include <support/SupportDefs.h>

#include <cstdint>
#include <string>
#include <vector>

// The level files the player makes, in the player's "Nom Levels" folder
// (base/PlayerFolder.h). Callable from any thread.

// True when the game's own "Nom Levels" folder has a file of that name: the
// game would leave a player's file of the same name out.
bool IsGameLevelFileName(const char* name);

// Why a name cannot be a level file's, or null when it can.
const char* LevelFileNameFault(const char* name);

// Writes the file whole (folders made on the way), with the game's data type;
// *path is where it went. A failure leaves the file that was there.
status_t WritePlayerLevelFile(const char* name, const std::vector<uint8_t>& bytes,
	std::string* path);

#endif
