// The built game stripped as distributions strip their packages: its help
// pages and its window icon stay in it.

#include "tests/app/AppRunner.h"

#include <server/DisplayServerIdentity.h>
#include <storage/File.h>
#include <storage/Resources.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

// The C library's environment list, passed on so that the tool runs with the test's own
// environment.
extern char** environ;

using namespace testfiles;

namespace {

// Probes 'TEXT' resource ids upwards from 128 until one is missing: ids 128 to 130 present and 131
// absent give 3. A page after a gap is not counted.
int16 HelpPages(const std::string& program)
{
	BFile file(program.c_str(), B_READ_ONLY);
	BResources resources(&file);
	int16 count = 0;
	while (resources.HasResource('TEXT', 128 + count))
		count++;
	return count;
}

// Returns the tool's exit status, or -1 when it cannot be started or is ended by a signal. args
// points into argv's own strings, so argv must not change before the spawn.
int RunTool(std::vector<std::string> argv)
{
	std::vector<char*> args;
	for (std::string& arg : argv)
		args.push_back(arg.data());
	args.push_back(nullptr);
	pid_t pid;
	if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
		return -1;
	int status = 0;
	waitpid(pid, &status, 0);
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StrippedProgram, KeepsItsHelpPagesAndWindowIcon)
{
	const std::string built = BuiltAppFolder() + "Nomly Deluxe";
	const int16 pages = HelpPages(built);
	// With no pages at all, the comparison after stripping would hold without proving anything.
	ASSERT_GT(pages, 0) << built;
	TempFolder folder;
	const std::string copy = folder / "Nomly Deluxe";
	// strip rewrites its file in place, so it gets a copy.
	std::filesystem::copy_file(built, copy);
	ASSERT_EQ(RunTool({STRIP_PATH, "--strip-unneeded", "--remove-section=.comment",
				  "--remove-section=.note", copy}),
		0);
	EXPECT_LT(std::filesystem::file_size(copy), std::filesystem::file_size(built));
	EXPECT_EQ(HelpPages(copy), pages);
	DisplayServerIdentity identity = DisplayServerIdentity::Of(copy.c_str());
	EXPECT_EQ(identity.name, "Nomly Deluxe");
	EXPECT_EQ(identity.iconWidth, 64);
	EXPECT_EQ(identity.iconHeight, 64);
}

}  // namespace
