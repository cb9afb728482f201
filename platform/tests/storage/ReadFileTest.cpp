// Small files read whole, whatever stands in their place.

#include "StorageFixture.h"

#include <storage/ReadFile.h>

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ReadFileTest = StorageTest;

// Puts a file, link, fifo, folder or nothing at a path, reads it with read_file under a limit of
// 100 bytes, and checks the status and the string it fills. A second table checks the words
// file_problem gives for such statuses.
TEST_F(ReadFileTest, OnlyARegularFileWithinTheLimitIsRead)
{
	struct Case {
		const char* what;
		std::function<void(const std::string& path)> make;
		status_t status;
		const char* contents;
	} cases[] = {
		{"a file", [](const std::string& p) { std::ofstream(p) << "types\n"; }, B_OK,
			"types\n"},
		{"an empty file", [](const std::string& p) { std::ofstream{p}; }, B_OK, ""},
		{"a file at the limit",
			[](const std::string& p) { std::ofstream(p) << std::string(100, 'x'); }, B_OK,
			nullptr},
		{"a link to a file",
			[](const std::string& p) {
				// The link sits at the tested path and its target beside it, under a longer name.
				std::ofstream(p + " real") << "linked";
				std::filesystem::create_symlink(p + " real", p);
			},
			B_OK, "linked"},
		{"no file", [](const std::string&) {}, B_ENTRY_NOT_FOUND, ""},
		{"a link to nowhere",
			[](const std::string& p) { std::filesystem::create_symlink(p + " gone", p); },
			B_ENTRY_NOT_FOUND, ""},
		{"a fifo nobody writes", [](const std::string& p) { mkfifo(p.c_str(), 0600); },
			B_BAD_TYPE, ""},
		{"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
			B_IS_A_DIRECTORY, ""},
		{"a file over the limit",
			[](const std::string& p) { std::ofstream(p) << std::string(101, 'x'); },
			B_FILE_TOO_LARGE, ""},
		// Sparse: refused by its size, before a byte is read.
		{"a file of a gigabyte",
			[](const std::string& p) {
				// Creates the file first, since truncate only resizes one that exists.
				std::ofstream{p};
				truncate(p.c_str(), off_t(1) << 30);
			},
			B_FILE_TOO_LARGE, ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		const std::string path = PathOf(c.what);
		c.make(path);
		// Text already in the string must not survive: a failed read leaves it empty, and so does
		// an empty file.
		std::string contents = "before";
		EXPECT_EQ(read_file(path.c_str(), 100, &contents), c.status);
		// Null skips the comparison, as for the file at the limit, where only the status counts.
		if (c.contents != nullptr) {
			EXPECT_EQ(contents, c.contents);
		}
	}
}

TEST_F(ReadFileTest, TheProblemIsToldInWords)
{
	// The last row has no wording of its own for the status and falls back on the system's text
	// for the errno.
	struct Case {
		status_t status;
		const char* words;
	} cases[] = {
		{B_BAD_TYPE, "is not a regular file"},
		{B_IS_A_DIRECTORY, "is a folder, not a file"},
		{B_FILE_TOO_LARGE, "is too large"},
		{B_PERMISSION_DENIED, "may not be read or written"},
		{status_for_errno(EMLINK), "cannot be used: Too many links"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(file_problem(c.status), c.words);
}

}  // namespace
