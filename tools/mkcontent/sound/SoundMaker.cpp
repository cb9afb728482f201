// Makes "Nom Sounds": one AIFF effect per source in content/sounds, named
// after its source so that name order is the effect's number.
#include "ContentMaker.h"

#include "sound/AiffWriter.h"
#include "sound/EffectScript.h"
#include "sound/SourceFiles.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const size_t kEffectCount = 12;

// The game counts the folder's entries, so nothing stale may stay in it.
bool EmptyFolder(const fs::path& folder)
{
	std::error_code error;
	fs::remove_all(folder, error);
	if (!error)
		fs::create_directories(folder, error);
	if (error)
		std::fprintf(stderr, "cannot prepare %s: %s\n", folder.c_str(), error.message().c_str());
	return !error;
}

bool MakeSounds(const ContentPaths& paths)
{
	const fs::path sourceFolder = fs::path(paths.sourceDir) / "sounds";
	const std::vector<fs::path> sources = SourceFiles(sourceFolder, ".sfx");
	if (sources.size() != kEffectCount) {
		std::fprintf(stderr, "%s: %zu effect sources (*.sfx), the game needs exactly %zu\n",
			sourceFolder.c_str(), sources.size(), kEffectCount);
		return false;
	}
	const fs::path output = fs::path(paths.outputDir) / "Nom Sounds";
	if (!EmptyFolder(output))
		return false;
	for (const fs::path& source : sources) {
		EffectScript script;
		if (!ReadEffectScript(source.string(), script))
			return false;
		const fs::path target = output / source.stem();
		if (!WriteAiff(target.string(), RenderEffect(script), script.rate))
			return false;
	}
	return true;
}

ContentMakerRegistration gSounds("sounds", &MakeSounds);

}  // namespace
