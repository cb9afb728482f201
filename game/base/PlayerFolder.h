#ifndef GAME_BASE_PLAYERFOLDER_H
#define GAME_BASE_PLAYERFOLDER_H

#include <string>

// The name of the game's own folder in the user's settings and data folders.
extern const char* const kGameFolderName;

// The player's own game data: $XDG_DATA_HOME/nomly-deluxe/ ($HOME/.local/share/
// when the variable is unset or not an absolute path), always ending in "/".
// Read from the environment at each call, so that it holds before the
// application is made too; any thread may call it.
std::string PlayerDataFolder();

// Its "Nom Levels/", the level files the player made, and "Mazes/", their
// maze texts.
std::string PlayerLevelsFolder();
std::string PlayerMazesFolder();

#endif
