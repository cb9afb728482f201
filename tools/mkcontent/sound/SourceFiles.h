#ifndef TOOLS_MKCONTENT_SOUND_SOURCEFILES_H
#define TOOLS_MKCONTENT_SOUND_SOURCEFILES_H

#include <filesystem>
#include <string>
#include <vector>

// The files of folder with the given extension (".sfx"), in ascending byte
// order of their names, so every run makes the same files in the same order.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& folder,
	const std::string& extension);

#endif
