// Files written whole: the new contents or the old, never a part.

#include "StorageFixture.h"

#include <storage/ReplaceFile.h>
#include <storage/TemporaryFile.h>
#include <testing/FileSizeLimit.h>
#include <testing/KillDuringWrite.h>

#include <algorithm>
#include <functional>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using ReplaceFileTest = StorageTest;

// Replaces files through replace_file and replace_private_file, then looks at what is left: the
// contents, the permissions and the names in the folder. Put arranges the old file, Replace writes
// the new one, Contents reads it back and Names shows whether a temporary stayed behind. The
// failure tests take the names before the write and expect the same list after it. One test kills
// writers at different moments and accepts only a complete old or new file.
std::string Contents(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

// Creates or truncates the file; the stream is a temporary, so the text is flushed and the file
// closed when the statement ends.
void Put(const std::string& path, const std::string& text)
{
	std::ofstream(path, std::ios::binary) << text;
}

// The mode is for a file that does not exist yet; an existing one keeps its own.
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
	// A directory iterator gives names in no fixed order, so they are sorted to make lists
	// comparable.
	std::sort(names.begin(), names.end());
	return names;
}

TEST_F(ReplaceFileTest, NewContentsTakeThePlaceOfTheOld)
{
	const std::string path = PathOf("Settings");
	// Longer than the new text, so an overwrite in place without truncation would leave a tail.
	Put(path, "a longer old text than the new one");
	// Differs from the 0644 that Replace passes by default, which shows whose mode wins.
	chmod(path.c_str(), 0600);
	ASSERT_EQ(Replace(path, "new"), B_OK);
	EXPECT_EQ(Contents(path), "new");
	EXPECT_EQ(Names(fFolder), std::vector<std::string>{"Settings"});
	struct stat info;
	ASSERT_EQ(stat(path.c_str(), &info), 0);
	EXPECT_EQ(info.st_mode & 0777, 0600u) << "an existing file keeps its permissions";

	const std::string fresh = PathOf("Fresh");
	// No bytes at all is a valid text and makes an empty file, not an error.
	ASSERT_EQ(Replace(fresh, "", 0600), B_OK);
	ASSERT_EQ(stat(fresh.c_str(), &info), 0);
	EXPECT_EQ(info.st_size, 0);
	EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ReplaceFileTest, ALinkIsWrittenThroughToItsTarget)
{
	struct Case {
		const char* what;
		const char* link;  // what "Settings" points at
		const char* old;   // the target's contents; null: there is none yet
	} cases[] = {
		{"a link by full path", "%/real/Settings", "old"},
		{"a link by relative path", "real/Settings", "old"},
		{"a link to nowhere", "%/real/New Settings", nullptr},
		{"a link to a link", "%/Second", "old"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// Removes the fixture's folder too; creating "real" brings it back, so no case sees the
		// links of the one before.
		std::filesystem::remove_all(fFolder);
		std::filesystem::create_directories(PathOf("real"));
		std::string link = c.link;
		// "%" stands for the fixture's folder, whose path is known only at run time.
		if (link[0] == '%')
			link = fFolder + link.substr(1);
		// Made in all cases, but only "a link to a link" goes through it: Settings, then Second,
		// then real/Settings.
		std::filesystem::create_symlink(PathOf("real/Settings"), PathOf("Second"));
		if (c.old != nullptr)
			Put(PathOf("real/Settings"), c.old);
		std::filesystem::create_symlink(link, PathOf("Settings"));

		ASSERT_EQ(Replace(PathOf("Settings"), "new"), B_OK);
		EXPECT_TRUE(std::filesystem::is_symlink(PathOf("Settings")));
		// The link's own text must be unchanged, so a relative link stays relative.
		EXPECT_EQ(std::filesystem::read_symlink(PathOf("Settings")), link);
		EXPECT_EQ(Contents(PathOf("Settings")), "new");
		// Holds for the link to nowhere as well: "real" starts empty there and ends with "New
		// Settings" alone.
		EXPECT_EQ(Names(PathOf("real")).size(), 1u) << "no temporary is left";
	}
}

TEST_F(ReplaceFileTest, WhatIsNoFileIsRefusedAndKept)
{
	struct Case {
		const char* what;
		std::function<void(const std::string& path)> make;
		status_t status;
	} cases[] = {
		{"a fifo", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, B_BAD_TYPE},
		{"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
			B_IS_A_DIRECTORY},
		{"a link to a fifo", [](const std::string& p) {
			mkfifo((p + " fifo").c_str(), 0600);
			std::filesystem::create_symlink(p + " fifo", p); }, B_BAD_TYPE},
		{"a loop of links", [](const std::string& p) { std::filesystem::create_symlink(p, p); }, B_LINK_LIMIT},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// A folder for each case keeps the other cases' files out of the name lists.
		const std::string folder = PathOf(c.what);
		std::filesystem::create_directory(folder);
		c.make(folder + "/Settings");
		// Equal lists afterwards mean both that the refused object still has its name and that no
		// temporary was left.
		const std::vector<std::string> before = Names(folder);
		EXPECT_EQ(Replace(folder + "/Settings", "new"), c.status);
		EXPECT_EQ(Names(folder), before);
	}
}

TEST_F(ReplaceFileTest, ANewFileIsPrivateWhenAskedAndAnOlderOneIsTightened)
{
	const std::string path = PathOf("Private");
	const std::string text = "mine";
	ASSERT_EQ(replace_private_file(path.c_str(), text.data(), text.size()), B_OK);
	struct stat info;
	ASSERT_EQ(stat(path.c_str(), &info), 0);
	EXPECT_EQ(info.st_mode & 0777, 0600u);

	// Unlike replace_file, the private variant does not keep a looser mode: 0664 goes back to
	// 0600.
	chmod(path.c_str(), 0664);
	ASSERT_EQ(replace_private_file(path.c_str(), text.data(), text.size()), B_OK);
	ASSERT_EQ(stat(path.c_str(), &info), 0);
	EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Leftovers of killed writers go with the next write of their file, in the
// names of this version and the earlier ones; another file's, a live
// writer's and names that only look alike stay.
TEST_F(ReplaceFileTest, LeftoversGoWithTheNextWrite)
{
	const char* gone[] = {".Settings.tmp-Ab12Yz", ".Settings.new-12-3", ".Settings.saving-7"};
	// ".part" was the mail queue's, in a folder of its own.
	const char* kept[] = {".Other.tmp-Ab12Yz", ".Settings.tmp-Ab12", ".Settings.new-x-3",
		".Settings.saving-", "Settings.tmp-Ab12Yz", ".Settings.backup", ".Settings.part"};
	for (const char* name : gone)
		Put(PathOf(name), "cut");
	for (const char* name : kept)
		Put(PathOf(name), "kept");
	// Made for the same target as the leftovers but still held by this object, so the write below
	// has to tell it from an abandoned one.
	TemporaryFile live;
	ASSERT_EQ(live.Create(fFolder, "Settings", 0600), B_OK);

	ASSERT_EQ(Replace(PathOf("Settings"), "new"), B_OK);
	std::vector<std::string> expected(std::begin(kept), std::end(kept));
	expected.push_back("Settings");
	// The temporary's name is chosen at run time, so it is taken from the object.
	expected.push_back(std::filesystem::path(live.Path()).filename());
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(Names(fFolder), expected);
}

TEST_F(ReplaceFileTest, AWriterKilledAtAnyPointLeavesTheOldFileOrTheNew)
{
	const std::string path = PathOf("Settings");
	// One letter fills each version, so a cut file or a mix of the two equals neither. A mebibyte
	// gives a kill time to land during the write.
	const std::string versions[] = {std::string(1 << 20, 'a'), std::string(1 << 20, 'b')};
	Put(path, versions[0]);
	int midWrite = 0;
	for (int round = 0; round < 12; round++) {
		SCOPED_TRACE(round);
		// The last argument grows from 0 to 3300 in steps of 300, so the rounds do not all ask for
		// the same moment.
		midWrite += automation::KillWhileWriting(
			path, [&](int i) {
				Replace(path, versions[i % 2]);
			},
			round * 300);
		const std::string contents = Contents(path);
		EXPECT_TRUE(contents == versions[0] || contents == versions[1]);
		// The next write clears what a killed writer left, so the folder must be down to one name;
		// it also resets the contents for the next round.
		ASSERT_EQ(Replace(path, versions[0]), B_OK);
		EXPECT_EQ(Names(fFolder), std::vector<std::string>{"Settings"});
	}
	// Without a kill during a write the checks above would prove nothing.
	EXPECT_GT(midWrite, 0) << "no kill came during a write";
}

TEST_F(ReplaceFileTest, AFailingStepKeepsTheOldFile)
{
	struct Case {
		const char* what;
		std::function<void(const std::string& path)> arrange;
		bool needsLimits;  // permissions do not bind the super-user
	} cases[] = {
		{"a short write", nullptr, false},
		{"a folder in the file's place", [](const std::string& path) {
			 std::filesystem::remove(path);
			 std::filesystem::create_directory(path);
			 Put(path + "/inside", "old");
		 },
			false},
		{"a read-only file", [](const std::string& path) {
			 // Renaming over a file needs write permission only on its folder, so a read-only file
			 // is kept only if the replacement checks for it.
			 chmod(path.c_str(), 0444);
		 },
			true},
		{"a folder nobody may write", [](const std::string& path) {
			 chmod(std::filesystem::path(path).parent_path().c_str(), 0500);
		 },
			true},
	};
	// Sixteen times the 4096-byte limit set below, so the write cannot finish.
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
		const std::vector<std::string> before = Names(folder);

		status_t status;
		// A null arrange marks the short write; the limit object lives for this block alone, so
		// the later steps run without it.
		if (c.arrange == nullptr) {
			automation::FileSizeLimit limit(4096);
			status = Replace(path, big);
		} else
			status = Replace(path, big);
		// Undoes the 0500 of the last case: without write permission on the folder its owner could
		// not remove what is in it.
		chmod(folder.c_str(), 0700);

		EXPECT_NE(status, B_OK);
		EXPECT_EQ(Names(folder), before) << "no temporary is left";
		// When a folder stands at the path, the old text is in the file inside it.
		const std::string old = std::filesystem::is_directory(path) ? path + "/inside" : path;
		EXPECT_EQ(Contents(old), "old");
	}
}

TEST_F(ReplaceFileTest, AMissingFolderIsReported)
{
	EXPECT_EQ(Replace(PathOf("none/Settings"), "new"), B_ENTRY_NOT_FOUND);
	// An empty path is a bad argument, not a missing file.
	EXPECT_EQ(replace_file("", "x", 1), B_BAD_VALUE);
}

}  // namespace
