#ifndef GAME_BASE_APPFOLDER_H
#define GAME_BASE_APPFOLDER_H

// The folder that holds the executable, always ending in "/": every data
// folder of the game lies in it. Empty until start-up has located it.
const char* AppFolder();
void SetAppFolder(const char* path);

#endif
