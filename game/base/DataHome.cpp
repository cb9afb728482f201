#include "base/DataHome.h"

#include <cstdlib>

std::string DataHomeFolder()
{
	const char* data = std::getenv("XDG_DATA_HOME");
	if (data != nullptr && data[0] == '/')
		return std::string(data) + "/nomly-deluxe";
	const char* home = std::getenv("HOME");
	return std::string(home != nullptr ? home : "") + "/.local/share/nomly-deluxe";
}
