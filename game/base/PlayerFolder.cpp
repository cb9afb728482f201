/*
 * Builds the player's folder paths by appending fixed names to the user data directory; the levels
 * and mazes paths both start from the data folder's path.
 */
#include "base/PlayerFolder.h"

#include <storage/FindDirectory.h>
#include <storage/Path.h>

const char* const kGameFolderName = "nomly-deluxe";

std::string PlayerDataFolder()
{
	BPath data;
	if (find_directory(B_USER_DATA_DIRECTORY, &data) != B_OK)
		return std::string();
	return std::string(data.Path()) + "/" + kGameFolderName + "/";
}

std::string PlayerLevelsFolder()
{
	return PlayerDataFolder() + "Nom Levels/";
}

std::string PlayerMazesFolder()
{
	return PlayerDataFolder() + "Mazes/";
}
