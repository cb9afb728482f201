/*
 * Keeps the application folder's path in one static buffer, closed by a slash.
 */
#include "base/AppFolder.h"

#include <cstdio>

// Written by SetAppFolder only (see AppFolder.h).
static char sAppFolder[1024];


const char*
AppFolder()
{
	return sAppFolder;
}


void SetAppFolder(const char* path)
{
	size_t length = 0;
	while (path[length] != '\0')
		length++;
	// "/a" becomes "/a/", "/a/" stays, and an empty path becomes "/".
	const char* separator = length > 0 && path[length - 1] == '/' ? "" : "/";
	snprintf(sAppFolder, sizeof(sAppFolder), "%s%s", path, separator);
}
