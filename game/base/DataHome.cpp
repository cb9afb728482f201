/*
 * Works out the player's data folder from the environment.
 */
#include "base/DataHome.h"

#include <cstdlib>

std::string DataHomeFolder()
{
	const char* data = std::getenv("XDG_DATA_HOME");
	if (data != nullptr && data[0] == '/') {
		std::string folder(data);
		while (folder.size() > 1 && folder.back() == '/')
			folder.pop_back();
		// The loop above keeps a lone "/", which is dropped here to avoid "//nomly-deluxe".
		return (folder == "/" ? "" : folder) + "/nomly-deluxe";
	}
	const char* home = std::getenv("HOME");
	return std::string(home != nullptr ? home : "") + "/.local/share/nomly-deluxe";
}
