// The content tool must give byte-identical sound and music folders from the
// same sources, or builds on two machines would ship different data.
#include "FileBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Both names are looked up under each output root, so the same list serves the two fresh runs and
// the shipped build.
const char* const kAudioFolders[] = {"Nom Sounds", "Nom Musics"};

// An unset variable falls back to ".", which makes the paths relative to the current directory.
std::string
Environment(const char* name)
{
	const char* value = std::getenv(name);
	return value != nullptr ? value : ".";
}

// Relative path → contents of every file below folder.
std::map<std::string, std::vector<uint8_t>>
FolderContents(const fs::path& folder)
{
	std::map<std::string, std::vector<uint8_t>> files;
	// A missing folder gives an empty map, as an empty folder does; the caller has to tell that
	// apart from a real result.
	if (!fs::exists(folder))
		return files;
	for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
		if (entry.is_regular_file())
			files[fs::relative(entry.path(), folder).string()] = ReadWholeFile(entry.path());
	}
	return files;
}

class ContentRuns : public testing::Test {
protected:
	void SetUp() override
	{
		// The process id keeps test processes running side by side out of each other's folders,
		// and the removal clears what an earlier process with the same id left.
		fRoot = fs::temp_directory_path() / ("content_audio." + std::to_string(getpid()));
		fs::remove_all(fRoot);
	}

	void TearDown() override { fs::remove_all(fRoot); }

	fs::path Make(const std::string& name)
	{
		const fs::path output = fRoot / name;
		fs::create_directories(output);
		const std::string tool = Environment("NOMLY_BUILD_DIR") + "/tools/mkcontent/mkcontent";
		const std::string content = Environment("NOMLY_SOURCE_DIR") + "/game/content";
		// The single quotes hold paths with spaces together when the shell splits the command.
		const std::string command = "'" + tool + "' '" + content + "' '" + output.string() + "'";
		// An ASSERT cannot stand here, because it needs a function that returns void. After a
		// failed run the path is still returned.
		EXPECT_EQ(std::system(command.c_str()), 0) << command;
		return output;
	}

	fs::path fRoot;
};

TEST_F(ContentRuns, SameSourcesGiveByteIdenticalAudioFolders)
{
	const fs::path first = Make("first");
	const fs::path second = Make("second");
	const fs::path shipped = fs::path(Environment("NOMLY_BUILD_DIR")) / "Nomly Deluxe";
	for (const char* folder : kAudioFolders) {
		const auto made = FolderContents(first / folder);
		// Without this check two runs that made nothing would compare equal as empty maps.
		EXPECT_FALSE(made.empty()) << folder;
		EXPECT_TRUE(made == FolderContents(second / folder)) << folder;
		EXPECT_TRUE(made == FolderContents(shipped / folder)) << folder << " in the build";
	}
}

}  // namespace
