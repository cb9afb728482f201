#ifndef TOOLS_MKCONTENT_CONTENTMAKER_H
#define TOOLS_MKCONTENT_CONTENTMAKER_H

#include <string>

// One producer of a part of the game's data folders (art, levels, sounds, ...).
// Each registers itself with a file-scope ContentMakerRegistration; mkcontent
// runs them all, in ascending order of their names, so output is stable.
struct ContentPaths {
	std::string sourceDir;	// game/content
	std::string outputDir;	// the folder that holds the game's executable
};

// Returns false after printing to standard error what was wrong.
using ContentMakerFunc = bool (*)(const ContentPaths& paths);

struct ContentMakerRegistration {
	ContentMakerRegistration(const char* name, ContentMakerFunc make);
};

#endif
