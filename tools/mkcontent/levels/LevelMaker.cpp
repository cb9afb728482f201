// Compiles game/content/levels/*.maze into the level files of "Nom Levels".
#include "ContentMaker.h"
#include "maze/LevelCompiler.h"
#include "support/ContentFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

bool MakeLevelFile(const std::filesystem::path& sourcePath, const std::string& folder)
{
	Bytes text;
	if (!ReadWholeFile(sourcePath, &text)) {
		std::fprintf(stderr, "%s: cannot read\n", sourcePath.c_str());
		return false;
	}
	maze::LevelFileBytes file;
	std::vector<maze::SourceFault> faults;
	// On failure the source can bring several faults, and all of them are printed before this file
	// is given up.
	if (!maze::CompileLevelText(std::string(text.begin(), text.end()), &file, &faults)) {
		for (const maze::SourceFault& fault : faults) {
			std::fprintf(stderr, "%s\n",
				maze::DescribeFault(sourcePath.string(), fault).c_str());
		}
		return false;
	}
	// The level file is named after its source without the extension, so "Abc.maze" becomes "Abc".
	return WriteDataFile(folder + "/" + sourcePath.stem().string(), file);
}

bool MakeLevels(const ContentPaths& paths)
{
	std::vector<std::filesystem::path> sources;
	std::error_code error;
	for (const auto& entry : std::filesystem::directory_iterator(paths.sourceDir + "/levels",
			 error)) {
		if (entry.path().extension() == ".maze")
			sources.push_back(entry.path());
	}
	// A folder that cannot be opened sets error and gives an empty walk, so that case and a folder
	// without mazes both end here.
	if (error || sources.empty()) {
		std::fprintf(stderr, "mkcontent: no mazes in '%s/levels'\n", paths.sourceDir.c_str());
		return false;
	}
	// A directory walk has no fixed order; sorting makes the first failure the same on each run.
	std::sort(sources.begin(), sources.end());
	std::string folder = paths.outputDir + "/Nom Levels";
	if (!MakeFolder(folder))
		return false;
	for (const auto& path : sources) {
		if (!MakeLevelFile(path, folder))
			return false;
	}
	return true;
}

ContentMakerRegistration registration("levels", MakeLevels);

}  // namespace
