/*
 * Turns maze texts named on the command line into level files, in two passes. The first reads and
 * compiles every text into memory, printing faults as it goes; the second writes the results, and
 * starts only if the first found no fault. A failed write ends the run, and files written before
 * it stay.
 */
#include "app/MakeLevelsCommand.h"

#include "base/AppFolder.h"
#include "data/PlayerLevelFiles.h"
#include "maze/LevelCompiler.h"

#include <storage/Entry.h>
#include <storage/Path.h>
#include <support/Errors.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

const char kOption[] = "--make-levels";
const char kExtension[] = ".maze";

struct Compiled {
	std::string name;
	maze::LevelFileBytes bytes;
};

// The level file's name: the text file's name without its folder and ".maze".
std::string LevelNameOf(const std::string& path)
{
	// Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
	// name.
	std::string name = path.substr(path.find_last_of('/') + 1);
	const size_t extension = strlen(kExtension);
	// The strict comparison leaves a file called just ".maze" its name, not an empty one:
	// "a/b.maze" gives "b", "a/.maze" gives ".maze".
	if (name.size() > extension
		&& name.compare(name.size() - extension, extension, kExtension) == 0)
		name.resize(name.size() - extension);
	return name;
}

// The game's own level files are beside the executable.
void LocateGameFolder()
{
	// True follows the link to the real executable; the link's own parent would be a folder in
	// /proc.
	BEntry executable("/proc/self/exe", true);
	BEntry folder;
	BPath path;
	if (executable.GetParent(&folder) == B_OK && folder.GetPath(&path) == B_OK)
		SetAppFolder(path.Path());
}

bool Compile(const std::string& path, Compiled* compiled)
{
	std::ifstream file(path, std::ios::binary);
	if (!file) {
		fprintf(stderr, "%s: cannot read: %s\n", path.c_str(), strerror(errno));
		return false;
	}
	const std::string text{std::istreambuf_iterator<char>(file),
		std::istreambuf_iterator<char>()};
	compiled->name = LevelNameOf(path);
	bool clean = true;
	// A bad name doesn't end the work here, so the text's own faults are printed in the same run.
	if (const char* fault = LevelFileNameFault(compiled->name.c_str())) {
		fprintf(stderr, "%s: %s\n", path.c_str(), fault);
		clean = false;
	}
	maze::LevelSource source;
	std::vector<maze::SourceFault> faults;
	maze::ParseLevelSource(text, &source, &faults);
	// The player's files are custom levels, whatever the text says.
	source.kind = "Cust";
	maze::CompileLevelSource(source, &compiled->bytes, &faults);
	for (const maze::SourceFault& fault : faults)
		fprintf(stderr, "%s\n", maze::DescribeFault(path, fault).c_str());
	return clean && faults.empty();
}

}  // namespace

bool IsMakeLevelsCommand(int argc, char** argv)
{
	return argc > 1 && strcmp(argv[1], kOption) == 0;
}

int RunMakeLevelsCommand(int argc, char** argv)
{
	if (argc < 3) {
		fprintf(stderr, "usage: %s %s FILE.maze...\n", argv[0], kOption);
		return 1;
	}
	LocateGameFolder();
	std::vector<Compiled> files(size_t(argc - 2));
	bool clean = true;
	// The loop goes on after a failure to show the faults of all texts; argv[2] fills files[0].
	for (int i = 2; i < argc; i++) {
		if (!Compile(argv[i], &files[i - 2]))
			clean = false;
	}
	if (!clean)
		return 1;
	for (const Compiled& file : files) {
		std::string path;
		const status_t status = WritePlayerLevelFile(file.name.c_str(), file.bytes, &path);
		if (status != B_OK) {
			fprintf(stderr, "%s: cannot write (error %#x)\n", path.c_str(), unsigned(status));
			return 1;
		}
		printf("%s\n", path.c_str());
	}
	return 0;
}
