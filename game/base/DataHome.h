#ifndef GAME_BASE_DATAHOME_H
#define GAME_BASE_DATAHOME_H

#include <string>

// The game's folder for what it keeps of the player's own (the replays of the
// hall of fame): "nomly-deluxe" in $XDG_DATA_HOME, or in ~/.local/share when
// that is unset or not an absolute path. Not made here. Any thread.
std::string DataHomeFolder();

#endif
