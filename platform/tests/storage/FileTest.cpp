// Files: open modes, sizes, short reads, positions.

#include "StorageFixture.h"

#include <storage/Directory.h>
#include <storage/Entry.h>
#include <storage/File.h>
#include <storage/Path.h>

#include <sys/stat.h>

namespace {

using FileTest = StorageTest;

// Opens, reads, writes and resizes real files through BFile and compares the status codes, byte
// counts and positions with exact values. Tests make their files inside the fixture's folder,
// where PathOf gives the full path of a name. Errors come back as negative codes from the same
// calls that return counts or positions, so one comparison covers both. Where permissions matter,
// the process umask and user decide the result, so those tests fix the first and check the second.
TEST_F(FileTest, OpenModesDecideWhatIsAllowed)
{
	struct Case {
		const char* label;
		bool existsBefore;
		uint32 mode;
		status_t expected;
		bool readable, writable;
		off_t sizeAfter;  // -1: no file
	} cases[] = {
		{"read missing", false, B_READ_ONLY, B_ENTRY_NOT_FOUND, false, false, -1},
		{"create", false, B_WRITE_ONLY | B_CREATE_FILE, B_OK, false, true, 0},
		{"read existing", true, B_READ_ONLY, B_OK, true, false, 5},
		{"read write keeps", true, B_READ_WRITE, B_OK, true, true, 5},
		{"erase", true, B_READ_WRITE | B_ERASE_FILE, B_OK, true, true, 0},
		{"fail if exists", true, B_READ_WRITE | B_CREATE_FILE | B_FAIL_IF_EXISTS, B_FILE_EXISTS, false, false, 5},
		{"create new exclusive", false, B_READ_WRITE | B_CREATE_FILE | B_FAIL_IF_EXISTS, B_OK, true, true, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.label);
		std::string path = PathOf(c.label);
		if (c.existsBefore) {
			// The seed closes at the end of this block, before the open under test.
			BFile seed(path.c_str(), B_WRITE_ONLY | B_CREATE_FILE);
			ASSERT_EQ(seed.Write("hello", 5), 5);
		}
		BFile file(path.c_str(), c.mode);
		EXPECT_EQ(file.InitCheck(), c.expected);
		EXPECT_EQ(file.IsReadable(), c.readable);
		EXPECT_EQ(file.IsWritable(), c.writable);
		char byte;
		// The direction a mode leaves out is tried only after a successful open: "create" is
		// write-only, so its Read is refused.
		if (c.expected == B_OK && !c.readable) {
			EXPECT_EQ(file.Read(&byte, 1), B_NOT_ALLOWED);
		}
		if (c.expected == B_OK && !c.writable) {
			EXPECT_EQ(file.Write("x", 1), B_NOT_ALLOWED);
		}
		BEntry entry(path.c_str());
		// Stays -1 when there is no file, so "read missing" also shows that a failed open creates
		// nothing; 5 after "fail if exists" shows that the refusal erased nothing.
		off_t size = -1;
		if (entry.Exists())
			entry.GetSize(&size);
		EXPECT_EQ(size, c.sizeAfter);
	}
}

TEST_F(FileTest, ReadsWritesSeeksAndShortReads)
{
	BFile file(PathOf("data").c_str(), B_READ_WRITE | B_CREATE_FILE);
	ASSERT_EQ(file.InitCheck(), B_OK);
	EXPECT_EQ(file.Write("0123456789", 10), 10);
	EXPECT_EQ(file.Position(), 10);
	// Replaces bytes 2 and 3 without moving the position, which stays at 10.
	EXPECT_EQ(file.WriteAt(2, "ab", 2), 2);
	EXPECT_EQ(file.Position(), 10);
	off_t size;
	ASSERT_EQ(file.GetSize(&size), B_OK);
	EXPECT_EQ(size, 10);
	EXPECT_EQ(file.Seek(-3, SEEK_END), 7);
	char buffer[8] = {};
	// Eight bytes are asked for at position 7 of 10, so three arrive; the zeroed buffer ends the
	// string after them.
	EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 3);  // short read at the end
	EXPECT_STREQ(buffer, "789");
	EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 0);
	EXPECT_EQ(file.ReadAt(0, buffer, 4), 4);
	EXPECT_EQ(std::string(buffer, 4), "01ab");
	// Past the end is an empty read, while a negative offset is an error.
	EXPECT_EQ(file.ReadAt(100, buffer, 4), 0);
	EXPECT_EQ(file.ReadAt(-1, buffer, 4), B_BAD_VALUE);
	EXPECT_LT(file.Seek(-100, SEEK_SET), 0);
	ASSERT_EQ(file.SetSize(4), B_OK);
	file.GetSize(&size);
	EXPECT_EQ(size, 4);
	EXPECT_EQ(file.SetSize(-1), B_BAD_VALUE);
}

TEST_F(FileTest, OpenAtEndAppendsButWriteAtStillWritesInPlace)
{
	std::string path = PathOf("log");
	{
		BFile seed(path.c_str(), B_WRITE_ONLY | B_CREATE_FILE);
		seed.Write("abc", 3);
	}
	// Must not become O_APPEND underneath: on Linux pwrite then appends whatever its offset, and
	// the "X" would land after "def".
	BFile file(path.c_str(), B_READ_WRITE | B_OPEN_AT_END);
	EXPECT_EQ(file.Position(), 3);
	file.Write("def", 3);
	file.WriteAt(0, "X", 1);
	char buffer[7] = {};
	file.ReadAt(0, buffer, 6);
	EXPECT_STREQ(buffer, "Xbcdef");
}

TEST_F(FileTest, OpensFromRefsEntriesAndFoldersAndRefusesFolders)
{
	BDirectory folder(fFolder.c_str());
	ASSERT_EQ(folder.InitCheck(), B_OK);
	BFile created;
	ASSERT_EQ(folder.CreateFile("made", &created), B_OK);
	created.Write("12", 2);
	// The third argument makes an existing name an error.
	EXPECT_EQ(folder.CreateFile("made", nullptr, true), B_FILE_EXISTS);

	entry_ref ref;
	ASSERT_EQ(get_ref_for_path(PathOf("made").c_str(), &ref), B_OK);
	EXPECT_STREQ(ref.name, "made");
	BFile byRef(&ref, B_READ_ONLY);
	EXPECT_EQ(byRef.InitCheck(), B_OK);
	BEntry entry(&ref);
	BFile byEntry(&entry, B_READ_ONLY);
	EXPECT_EQ(byEntry.InitCheck(), B_OK);
	BFile relative(&folder, "made", B_READ_ONLY);
	off_t size = 0;
	relative.GetSize(&size);
	EXPECT_EQ(size, 2);
	// POSIX lets a folder be opened read-only, so the refusal has to come from BFile.
	BFile onFolder(fFolder.c_str(), B_READ_ONLY);
	EXPECT_EQ(onFolder.InitCheck(), B_IS_A_DIRECTORY);
	BFile unset;
	char byte;
	EXPECT_EQ(unset.Read(&byte, 1), B_NO_INIT);
	entry_ref empty;
	EXPECT_EQ(BFile(&empty, B_READ_ONLY).InitCheck(), B_BAD_VALUE);
}

TEST_F(FileTest, ReadOnlyFileCannotBeOpenedForWriting)
{
	// Permission bits do not stop the super-user, so the open would succeed.
	if (geteuid() == 0)
		GTEST_SKIP() << "root may write anything";
	std::string path = PathOf("locked");
	BFile(path.c_str(), B_WRITE_ONLY | B_CREATE_FILE);
	chmod(path.c_str(), 0444);
	EXPECT_EQ(BFile(path.c_str(), B_READ_WRITE).InitCheck(), B_PERMISSION_DENIED);
}

// A file for its owner alone has that mode from the moment it exists: a
// mode set after creation leaves a moment in which others may open it.
TEST_F(FileTest, ANewFileStartsWithThePermissionsAskedFor)
{
	// Fixed so that the results do not depend on the caller's umask: 0666 less 022 gives 0644.
	const mode_t oldMask = umask(022);
	BDirectory folder(fFolder.c_str());
	struct Case {
		const char* name;
		mode_t asked;
		mode_t got;
	} cases[] = {
		{"owner only", 0600, 0600},
		{"default", 0644, 0644},
		{"less the umask", 0666, 0644},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		BFile file;
		ASSERT_EQ(folder.CreateFile(c.name, &file, true, c.asked), B_OK);
		struct stat info;
		ASSERT_EQ(stat(PathOf(c.name).c_str(), &info), 0);
		EXPECT_EQ(info.st_mode & 0777, c.got);
	}
	// An existing file keeps its own.
	BFile again;
	// The file exists with 0644, so the 0600 given here has no effect.
	ASSERT_EQ(again.SetTo(&folder, "default", B_READ_WRITE | B_CREATE_FILE, 0600), B_OK);
	struct stat info;
	ASSERT_EQ(stat(PathOf("default").c_str(), &info), 0);
	EXPECT_EQ(info.st_mode & 0777, mode_t(0644));
	umask(oldMask);
}

}  // namespace
