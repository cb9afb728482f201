#ifndef GAME_BASE_APPFOLDER_H
#define GAME_BASE_APPFOLDER_H

// The folder that holds every data folder of the game, always ending in
// "/": beside the executable as built, the game's folder under share/games
// installed. Empty until start-up has located it. Set by
// the application's thread before any other thread starts; read by any.
const char* AppFolder();
void SetAppFolder(const char* path);

#endif
