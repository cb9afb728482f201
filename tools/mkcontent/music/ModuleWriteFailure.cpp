/*
 * Prints the path and message to stderr and returns false, so a writer can return the call itself.
 */
#include "music/Module.h"

#include <cstdio>

bool ModuleWriteFailure(const std::string& path, const std::string& message)
{
	std::fprintf(stderr, "%s: %s\n", path.c_str(), message.c_str());
	return false;
}
