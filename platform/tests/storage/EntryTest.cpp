// Entries, paths and folders: names, parents, renames, and the order in
// which a folder hands out its entries.

#include "StorageFixture.h"

#include <storage/Directory.h>
#include <storage/Entry.h>
#include <storage/File.h>
#include <storage/Path.h>

namespace {

using EntryTest = StorageTest;

// Paths are worked out as text, so none of these need exist. Repeated slashes and "." vanish, ".."
// takes away the name before it, and above the root it stays at the root, whose leaf is empty.
TEST(PathTest, NormalisesJoinsAndSplits)
{
	struct Case {
		const char* dir;
		const char* leaf;
		const char* path;
		const char* leafName;
	} cases[] = {
		{"/a/b", "c", "/a/b/c", "c"},
		{"/a//b/./", nullptr, "/a/b", "b"},
		{"/a/b/../c", "d/e", "/a/c/d/e", "e"},
		{"/", nullptr, "/", ""},
		{"/..", nullptr, "/", ""},
	};
	for (const Case& c : cases) {
		BPath path(c.dir, c.leaf);
		// Stops here on failure, because a path that was never set has a null Path().
		ASSERT_EQ(path.InitCheck(), B_OK) << c.dir;
		EXPECT_STREQ(path.Path(), c.path);
		EXPECT_STREQ(path.Leaf(), c.leafName);
	}
	BPath path("/a/b");
	ASSERT_EQ(path.Append("c/d"), B_OK);
	EXPECT_STREQ(path.Path(), "/a/b/c/d");
	// Only a relative path can be appended. The refusal leaves the path as it was, which the
	// parent read below, /a/b/c, depends on.
	EXPECT_EQ(path.Append("/abs"), B_BAD_VALUE);
	BPath parent;
	ASSERT_EQ(path.GetParent(&parent), B_OK);
	EXPECT_STREQ(parent.Path(), "/a/b/c");
	EXPECT_EQ(BPath("/").GetParent(&parent), B_ENTRY_NOT_FOUND);
	EXPECT_EQ(BPath("/a", "/b").InitCheck(), B_BAD_VALUE);
	EXPECT_EQ(BPath("").InitCheck(), B_BAD_VALUE);
	EXPECT_EQ(BPath().Path(), nullptr);
}

TEST_F(EntryTest, EntryKnowsNameParentAndKind)
{
	// The temporary BFile creates the file and closes it at the end of the statement.
	BFile(PathOf("file").c_str(), B_WRITE_ONLY | B_CREATE_FILE);
	BEntry file(PathOf("file").c_str());
	ASSERT_EQ(file.InitCheck(), B_OK);
	EXPECT_TRUE(file.Exists());
	EXPECT_TRUE(file.IsFile());
	EXPECT_FALSE(file.IsDirectory());
	char name[B_FILE_NAME_LENGTH];
	ASSERT_EQ(file.GetName(name), B_OK);
	EXPECT_STREQ(name, "file");
	BEntry parent;
	ASSERT_EQ(file.GetParent(&parent), B_OK);
	EXPECT_TRUE(parent.IsDirectory());
	BPath path;
	parent.GetPath(&path);
	// The fixture's folder goes through BPath too, so both sides are compared in the same normal
	// form.
	EXPECT_STREQ(path.Path(), BPath(fFolder.c_str()).Path());

	// A missing name in an existing folder is a valid entry that does not exist.
	BEntry missing(PathOf("missing").c_str());
	EXPECT_EQ(missing.InitCheck(), B_OK);
	EXPECT_FALSE(missing.Exists());
	// A missing folder is not.
	EXPECT_EQ(BEntry(PathOf("no/such").c_str()).InitCheck(), B_ENTRY_NOT_FOUND);
	// 300 bytes are more than a single name may have, which is told apart from a name that is
	// merely missing.
	std::string longName(300, 'n');
	EXPECT_EQ(BEntry(PathOf(longName).c_str()).InitCheck(), B_NAME_TOO_LONG);
}

TEST_F(EntryTest, RenameAndRemove)
{
	BFile(PathOf("old").c_str(), B_WRITE_ONLY | B_CREATE_FILE);
	BFile(PathOf("taken").c_str(), B_WRITE_ONLY | B_CREATE_FILE);
	BEntry entry(PathOf("old").c_str());
	// A refused rename leaves the entry on its old name, so the next one still starts from "old".
	EXPECT_EQ(entry.Rename("taken"), B_FILE_EXISTS);
	ASSERT_EQ(entry.Rename("new"), B_OK);
	EXPECT_TRUE(BEntry(PathOf("new").c_str()).Exists());
	EXPECT_FALSE(BEntry(PathOf("old").c_str()).Exists());
	// With true the file in the way is replaced. The entry follows each rename, so Remove below
	// deletes "taken".
	ASSERT_EQ(entry.Rename("taken", true), B_OK);
	ASSERT_EQ(entry.Remove(), B_OK);
	EXPECT_FALSE(entry.Exists());
	EXPECT_EQ(entry.Remove(), B_ENTRY_NOT_FOUND);
}

TEST_F(EntryTest, FolderHandsOutEntriesInByteOrderOfNames)
{
	// Chosen to tell byte order from other orders: "10" comes before "9", capitals before "_" and
	// small letters, and a name starting with byte 0xc3 after all ASCII ones.
	const char* names[] = {"b", "B", "a", "_x", "\xc3\xa9t\xc3\xa9", "10", "9", ".hidden"};
	for (const char* name : names)
		BFile(PathOf(name).c_str(), B_WRITE_ONLY | B_CREATE_FILE);
	BDirectory folder(fFolder.c_str());
	ASSERT_EQ(folder.CreateDirectory("sub", nullptr), B_OK);
	// Eight files and one folder; "." and ".." are not counted, hidden names are. Counting does
	// not move the scan, which still starts at the first entry below.
	EXPECT_EQ(folder.CountEntries(), 9);
	std::vector<std::string> seen;
	BEntry entry;
	while (folder.GetNextEntry(&entry) == B_OK) {
		char name[B_FILE_NAME_LENGTH];
		entry.GetName(name);
		seen.push_back(name);
	}
	std::vector<std::string> expected = {".hidden", "10", "9", "B", "_x", "a", "b", "sub",
		"\xc3\xa9t\xc3\xa9"};
	EXPECT_EQ(seen, expected);
	EXPECT_EQ(folder.GetNextEntry(&entry), B_ENTRY_NOT_FOUND);
	// A finished scan keeps reporting its end until it is rewound. Refs and entries come from the
	// same scan, so the first name returns.
	ASSERT_EQ(folder.Rewind(), B_OK);
	entry_ref ref;
	ASSERT_EQ(folder.GetNextRef(&ref), B_OK);
	EXPECT_STREQ(ref.name, ".hidden");

	EXPECT_TRUE(folder.Contains("a"));
	// The second argument narrows the kind: a folder is found as a directory but not as a file.
	EXPECT_TRUE(folder.Contains("sub", B_DIRECTORY_NODE));
	EXPECT_FALSE(folder.Contains("sub", B_FILE_NODE));
	EXPECT_FALSE(folder.Contains("../outside"));
	EXPECT_FALSE(folder.Contains("nothing"));
}

TEST_F(EntryTest, EntriesRemovedDuringAScanAreSkipped)
{
	for (const char* name : {"a", "b", "c"})
		BFile(PathOf(name).c_str(), B_WRITE_ONLY | B_CREATE_FILE);
	BDirectory folder(fFolder.c_str());
	BEntry entry;
	ASSERT_EQ(folder.GetNextEntry(&entry), B_OK);
	// Removed after the scan has begun and before its turn, so the next call must pass over it and
	// hand out "c".
	BEntry(PathOf("b").c_str()).Remove();
	ASSERT_EQ(folder.GetNextEntry(&entry), B_OK);
	char name[B_FILE_NAME_LENGTH];
	entry.GetName(name);
	EXPECT_STREQ(name, "c");
}

TEST_F(EntryTest, CreateDirectoryMakesEveryMissingFolder)
{
	std::string deep = PathOf("x/y/z");
	ASSERT_EQ(create_directory(deep.c_str(), 0755), B_OK);
	EXPECT_TRUE(BEntry(deep.c_str()).IsDirectory());
	// Asking for a folder that is already there succeeds, so callers need not check first.
	EXPECT_EQ(create_directory(deep.c_str(), 0755), B_OK);
	BFile(PathOf("plain").c_str(), B_WRITE_ONLY | B_CREATE_FILE);
	// A plain file in the middle of the path cannot hold a folder. Which error comes back is left
	// open.
	EXPECT_NE(create_directory(PathOf("plain/below").c_str(), 0755), B_OK);
	EXPECT_EQ(BDirectory(PathOf("plain").c_str()).InitCheck(), B_NOT_A_DIRECTORY);
}

}  // namespace
