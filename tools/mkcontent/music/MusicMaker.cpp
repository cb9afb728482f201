// Makes "Nom Musics": one tracker module per song source in content/music,
// named after its source with the extension of its format.
#include "ContentMaker.h"

#include "music/Composer.h"
#include "sound/SourceFiles.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/xattr.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char kMusicType[] = "audio/x-Nomly_Deluxe-music";

bool WriteModule(const Module& module, const std::string& format, const std::string& path)
{
	if (format == "mod")
		return WriteModFile(module, path);
	if (format == "s3m")
		return WriteS3mFile(module, path);
	return WriteXmFile(module, path);
}

bool MakeMusics(const ContentPaths& paths)
{
	const fs::path sourceFolder = fs::path(paths.sourceDir) / "music";
	const std::vector<fs::path> sources = SourceFiles(sourceFolder, ".song");
	if (sources.empty()) {
		std::fprintf(stderr, "%s: no song sources (*.song)\n", sourceFolder.c_str());
		return false;
	}
	const fs::path output = fs::path(paths.outputDir) / "Nom Musics";
	std::error_code error;
	fs::create_directories(output, error);
	for (const fs::path& source : sources) {
		SongScript song;
		Module module;
		if (!ReadSongScript(source.string(), song) || !ComposeModule(song, module))
			return false;
		const fs::path target = output / (source.stem().string() + "." + song.format);
		if (!WriteModule(module, song.format, target.string()))
			return false;
		// The game's music type; a file system without attributes keeps none.
		setxattr(target.c_str(), "user.mime_type", kMusicType, std::strlen(kMusicType), 0);
	}
	return true;
}

ContentMakerRegistration gMusics("musics", &MakeMusics);

}  // namespace
