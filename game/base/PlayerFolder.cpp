#include "base/PlayerFolder.h"

#include <cstdlib>

std::string PlayerDataFolder()
{
	const char* dataHome = getenv("XDG_DATA_HOME");
	std::string folder;
	if (dataHome != nullptr && dataHome[0] == '/') {
		folder = dataHome;
	} else {
		const char* home = getenv("HOME");
		folder = std::string(home != nullptr ? home : "") + "/.local/share";
	}
	return folder + "/nomly-deluxe/";
}

std::string PlayerLevelsFolder()
{
	return PlayerDataFolder() + "Nom Levels/";
}

std::string PlayerMazesFolder()
{
	return PlayerDataFolder() + "Mazes/";
}
