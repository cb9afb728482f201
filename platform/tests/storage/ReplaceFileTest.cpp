// Files written whole: the new contents or the old, never a part.

#include "StorageFixture.h"

#include <storage/ReplaceFile.h>
#include <testing/FileSizeLimit.h>

#include <algorithm>
#include <functional>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using ReplaceFileTest = StorageTest;

// A file that cannot be opened gives an empty string, so comparing with a non-empty text also
// catches a missing file.
std::string Contents(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

// Any old contents are dropped, and the temporary stream is closed at the end of the statement, so
// the text is in the file when the call returns.
void Put(const std::string& path, const std::string& text)
{
	std::ofstream(path, std::ios::binary) << text;
}

status_t Replace(const std::string& path, const std::string& text, mode_t mode = 0644)
{
	return replace_file(path.c_str(), text.data(), text.size(), mode);
}

// Names in the folder, so a leftover temporary shows.
std::vector<std::string> Names(const std::string& folder)
{
	std::vector<std::string> names;
	for (const auto& entry : std::filesystem::directory_iterator(folder))
		names.push_back(entry.path().filename());
	// Directory iteration has no fixed order; sorting lets two listings be compared.
	std::sort(names.begin(), names.end());
	return names;
}

TEST_F(ReplaceFileTest, NewContentsTakeThePlaceOfTheOld)
{
	const std::string path = PathOf("Settings");
	// Longer than the new text, so writing over it in place without cutting it would leave a tail
	// behind "new".
	Put(path, "a longer old text than the new one");
	// Differs from the 0644 that Replace passes by default, so finding 0600 afterwards means the
	// mode came from the old file.
	chmod(path.c_str(), 0600);
	ASSERT_EQ(Replace(path, "new"), B_OK);
	EXPECT_EQ(Contents(path), "new");
	EXPECT_EQ(Names(fFolder), std::vector<std::string>{"Settings"});
	struct stat info;
	ASSERT_EQ(stat(path.c_str(), &info), 0);
	EXPECT_EQ(info.st_mode & 0777, 0600u) << "an existing file keeps its permissions";

	const std::string fresh = PathOf("Fresh");
	// Empty contents are valid and still create the file. With no old file to copy from, the mode
	// argument applies.
	ASSERT_EQ(Replace(fresh, "", 0600), B_OK);
	ASSERT_EQ(stat(fresh.c_str(), &info), 0);
	EXPECT_EQ(info.st_size, 0);
	EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ReplaceFileTest, ALinkKeepsPointingAtTheReplacedFile)
{
	// The target lies in another folder than the link, so a rename onto the link's own name would
	// turn the link into a file and leave the target old.
	std::filesystem::create_directory(PathOf("real"));
	const std::string target = PathOf("real/Settings");
	Put(target, "old");
	std::filesystem::create_symlink(target, PathOf("Settings"));
	ASSERT_EQ(Replace(PathOf("Settings"), "new"), B_OK);
	EXPECT_TRUE(std::filesystem::is_symlink(PathOf("Settings")));
	EXPECT_EQ(Contents(target), "new");
}

TEST_F(ReplaceFileTest, AFailingStepKeepsTheOldFile)
{
	struct Case {
		const char* what;
		// Runs once the old file is in place. Null marks the short write, which comes from a size
		// limit instead of a change to the files.
		std::function<void(const std::string& path)> arrange;
		bool needsLimits;	// permissions do not bind the super-user
	} cases[] = {
		{ "a short write", nullptr, false },
		{ "a folder in the file's place", [](const std::string& path) {
			// The old text moves to a file inside the folder, where the check at the end of the
			// loop looks for it.
			std::filesystem::remove(path);
			std::filesystem::create_directory(path);
			Put(path + "/inside", "old");
		}, false },
		{ "a read-only file", [](const std::string& path) {
			// Renaming over a file needs write permission on its folder, not on the file, so a
			// read-only file is refused only if its own mode is looked at.
			chmod(path.c_str(), 0444);
		}, true },
		{ "a folder nobody may write", [](const std::string& path) {
			// 0500 still lets the folder be listed and entered, but no new name can be made in it.
			chmod(std::filesystem::path(path).parent_path().c_str(), 0500);
		}, true },
	};
	// 65536 bytes, sixteen times the limit of 4096 used below, so the write cannot finish.
	const std::string big(64 * 1024, 'n');
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		if (c.needsLimits && geteuid() == 0)
			continue;
		const std::string folder = PathOf(c.what);
		std::filesystem::create_directory(folder);
		const std::string path = folder + "/Settings";
		Put(path, "old");
		if (c.arrange)
			c.arrange(path);
		// Taken after the arranging, so any extra name later comes from the replacement.
		const std::vector<std::string> before = Names(folder);

		status_t status;
		if (c.arrange == nullptr) {
			automation::FileSizeLimit limit(4096);
			status = Replace(path, big);
		} else
			status = Replace(path, big);
		// Gives back write permission, without which the fixture could not empty the folder when
		// the test ends.
		chmod(folder.c_str(), 0700);

		EXPECT_NE(status, B_OK);
		EXPECT_EQ(Names(folder), before) << "no temporary is left";
		const std::string old = std::filesystem::is_directory(path) ? path + "/inside" : path;
		EXPECT_EQ(Contents(old), "old");
	}
}

TEST_F(ReplaceFileTest, AMissingFolderIsReported)
{
	// The missing part is the parent folder, which is reported and not created.
	EXPECT_EQ(Replace(PathOf("none/Settings"), "new"), B_ENTRY_NOT_FOUND);
	EXPECT_EQ(replace_file("", "x", 1), B_BAD_VALUE);
}

}	// namespace
