/*
 * Checks how the buyer's name, e-mail and postal texts become a small line-based file and come
 * back. The first tests work on strings alone, feeding what FormatBuyerSettings returns, or a
 * hand-written text, to ParseBuyerSettings. The later ones write and read a real file, with
 * XDG_CONFIG_HOME pointed at a fresh temporary folder, so the variable must be set before the
 * first write or read.
 */
#include "settings/BuyerSettings.h"

#include <testing/FileSizeLimit.h>
#include <testing/ScopedEnvironment.h>
#include <testing/ScopedRemoval.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

TEST(BuyerSettingsFile, WritesOnlyTheBlocksThatHaveLines)
{
	// The postal text has a blank line between its three filled ones. It is neither written nor
	// counted, hence AddrCount 3, and the empty e-mail text leaves out its count line too.
	EXPECT_EQ(FormatBuyerSettings("Ann Buyer", "", "Ann Buyer\n12 Elm Lane\n\nSpringfield 12345\n"),
		"Name: Ann Buyer\nAddrCount: 3\nAddr: Ann Buyer\nAddr: 12 Elm Lane\n"
		"Addr: Springfield 12345\n");
	EXPECT_EQ(FormatBuyerSettings("Bo", "bo@example.com\n\nbo@example.org", ""),
		"Name: Bo\nEmailCount: 2\nEmail: bo@example.com\nEmail: bo@example.org\n");
	// The name line is written even when all three fields are empty, with the blank after the
	// colon.
	EXPECT_EQ(FormatBuyerSettings("", "", ""), "Name: \n");
}

TEST(BuyerSettingsFile, RoundTripRestoresEveryField)
{
	// Both lists end in a newline because the parser ends each line it returns with one; a list
	// without it would come back one character longer.
	BuyerDetails details = ParseBuyerSettings(FormatBuyerSettings(
		"Ann Buyer", "ann@example.com\nann@example.org\n", "Ann\n12 Elm Lane\nTown 12345\n"));
	EXPECT_EQ(details.ownerName, "Ann Buyer");
	EXPECT_EQ(details.eMailText, "ann@example.com\nann@example.org\n");
	EXPECT_EQ(details.postalText, "Ann\n12 Elm Lane\nTown 12345\n");
}

TEST(BuyerSettingsFile, OddFilesRestoreWhatTheyHold)
{
	struct Case {
		const char* what;
		std::string content;
		// No value means the file has no such block, which differs from an empty one: a file
		// without EmailCount gives no e-mail text, while "EmailCount: -5" gives "".
		std::optional<std::string> name, eMail, postal;
	} cases[] = {
		{"empty file", "", {}, {}, {}},
		{"only a name", "Name: Ann\n", "Ann", {}, {}},
		{"name without newline keeps every character", "Name: Ann", "Ann", {}, {}},
		{"no name line", "Addr: x\nAddrCount: 1\nAddr: Town\n", {}, {}, "Town\n"},
		{"key without value", "Name\n", "", {}, {}},
		{"address block without e-mail block", "Name: A\nAddrCount: 2\nAddr: B\nAddr: C\n",
			"A", {}, "B\nC\n"},
		{"foreign lines inside a block are skipped",
			"Name: A\nEmailCount: 3\nEmail: a@b.cd\njunk\nEmail: e@f.gh\n", "A",
			"a@b.cd\ne@f.gh\n", {}},
		{"count larger than the file", "Name: A\nEmailCount: 2000000000\nEmail: a@b.cd\n",
			"A", "a@b.cd\n", {}},
		{"negative count", "Name: A\nEmailCount: -5\nAddrCount: 1\nAddr: X\n", "A", "", "X\n"},
		{"last line without newline", "Name: A\nAddrCount: 2\nAddr: B\nAddr: C", "A", {},
			"B\nC\n"},
		{"a name that went over two lines keeps the blocks after it",
			"Name: Ann\n\nEmailCount: 1\nEmail: a@b.cd\nAddrCount: 1\nAddr: Town\n", "Ann",
			"a@b.cd\n", "Town\n"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		BuyerDetails details = ParseBuyerSettings(c.content);
		EXPECT_EQ(details.ownerName, c.name);
		EXPECT_EQ(details.eMailText, c.eMail);
		EXPECT_EQ(details.postalText, c.postal);
	}
}

// Whatever the fields held, each value is one line of the file, and the
// next read gives back every field.
TEST(BuyerSettingsFile, LineBreaksInsideAValueStayOnItsLine)
{
	struct Case {
		const char* what;
		std::string name, eMail, postal;
		// Each line break character in a name turns into one blank, so "\r\n" leaves two. In the
		// lists "\n" still separates lines, and only a "\r" inside a line becomes a blank.
		std::string file, readName, readEMail, readPostal;
	} cases[] = {
		{"a name ended by Enter", "Ann Buyer\n", "a@b.cd\n", "Ann\nTown\n",
			"Name: Ann Buyer \nEmailCount: 1\nEmail: a@b.cd\nAddrCount: 2\nAddr: Ann\n"
			"Addr: Town\n",
			"Ann Buyer ", "a@b.cd\n", "Ann\nTown\n"},
		{"a name pasted over two lines", "Ann\r\nBuyer", "", "Town\n",
			"Name: Ann  Buyer\nAddrCount: 1\nAddr: Town\n", "Ann  Buyer", "", "Town\n"},
		{"a carriage return inside an address line", "A", "a@b.cd\rx\n", "",
			"Name: A\nEmailCount: 1\nEmail: a@b.cd x\n", "A", "a@b.cd x\n", ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		const std::string file = FormatBuyerSettings(c.name, c.eMail, c.postal);
		EXPECT_EQ(file, c.file);
		BuyerDetails details = ParseBuyerSettings(file);
		// An empty list is not written and so reads back as no value, which value_or folds into
		// the "" of the table. A missing name must not pass for an empty one, hence "(none)".
		EXPECT_EQ(details.ownerName.value_or("(none)"), c.readName);
		EXPECT_EQ(details.eMailText.value_or(""), c.readEMail);
		EXPECT_EQ(details.postalText.value_or(""), c.readPostal);
	}
}

TEST(BuyerSettingsFile, OverlongLinesAreCutAndNotReadTwice)
{
	std::string longName(1000, 'n');
	BuyerDetails details = ParseBuyerSettings(
		"Name: " + longName + "\nEmailCount: 1\nEmail: a@b.cd\n");
	// A line counts up to 255 characters, and "Name: " takes 6 of them, so 249 of the 1000 remain.
	// The e-mail block after it shows that reading goes on at the next real line.
	EXPECT_EQ(details.ownerName, std::string(255 - 6, 'n'));
	EXPECT_EQ(details.eMailText, "a@b.cd\n");
}

TEST(BuyerSettingsFile, AWriteCutShortKeepsTheDetailsThatWereThere)
{
	std::string folder = std::filesystem::temp_directory_path() / "buyer-settings-XXXXXX";
	// mkdtemp replaces the six X in place, so it needs the string's own buffer, and the folder's
	// real name is in it afterwards.
	ASSERT_NE(mkdtemp(folder.data()), nullptr);
	const automation::ScopedRemoval removal(folder);
	const automation::ScopedEnvironment config("XDG_CONFIG_HOME", folder);

	std::string path;
	ASSERT_EQ(WriteBuyerSettingsFile(FormatBuyerSettings("Ann Buyer", "", ""), &path), B_OK);
	{
		// As on a full disk: the file may not grow past 4096 bytes.
		automation::FileSizeLimit limit(4096);
		// The 8000-character name cannot fit under the limit, so this write has to report an
		// error. The limit ends with the block, before the file is read again.
		EXPECT_NE(WriteBuyerSettingsFile(FormatBuyerSettings(std::string(8000, 'b'), "", ""),
					  &path),
			B_OK);
	}
	std::string problem;
	std::optional<BuyerDetails> details = ReadBuyerSettingsFile(&problem);
	ASSERT_TRUE(details.has_value());
	// The first name is still there, so the failed write did not touch the old content.
	EXPECT_EQ(details->ownerName, "Ann Buyer");
	EXPECT_EQ(problem, "");
}

// A settings folder of its own for each test.
class BuyerSettingsFolder : public testing::Test {
protected:
	void SetUp() override
	{
		fFolder = std::filesystem::temp_directory_path() / "buyer-settings-XXXXXX";
		ASSERT_NE(mkdtemp(fFolder.data()), nullptr);
		// Held in an optional because the folder's name is known only after mkdtemp has run.
		fConfig.emplace("XDG_CONFIG_HOME", fFolder);
		fPath = fFolder + "/Zelk Settings";
	}
	// Runs before the members are destroyed, so the variable still names the folder while it is
	// being deleted.
	void TearDown() override { std::filesystem::remove_all(fFolder); }

	mode_t Mode() const
	{
		struct stat info;
		// The mask keeps the permission bits and drops the file type. A file that cannot be
		// examined gives 0, which no test here expects.
		return stat(fPath.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
	}

	std::string fFolder;
	std::optional<automation::ScopedEnvironment> fConfig;
	std::string fPath;
};

TEST_F(BuyerSettingsFolder, TheFileIsTheBuyersAloneFromItsCreation)
{
	std::string path;
	ASSERT_EQ(WriteBuyerSettingsFile("Name: Ann\n", &path), B_OK);
	EXPECT_EQ(path, fPath);
	EXPECT_EQ(Mode(), 0600u);

	// An older file, readable by all, is tightened when read and when written.
	for (bool byWrite : {false, true}) {
		SCOPED_TRACE(byWrite ? "written" : "read");
		// Loosened again on each pass; otherwise the second pass would find the mode the first one
		// had already tightened.
		chmod(fPath.c_str(), 0644);
		std::string problem;
		if (byWrite) {
			ASSERT_EQ(WriteBuyerSettingsFile("Name: Ann\n", &path), B_OK);
		} else
			ASSERT_TRUE(ReadBuyerSettingsFile(&problem).has_value());
		EXPECT_EQ(Mode(), 0600u);
	}
}

TEST_F(BuyerSettingsFolder, WhatIsNoSettingsFileIsRefusedByName)
{
	struct Case {
		const char* what;
		std::function<void(const std::string& path)> make;
		const char* problem;  // after the file's name; "" when nothing is said
		// Whether a write succeeds with this in the way. The file of 65537 bytes is refused when
		// read but may be replaced, while a fifo or a folder stops both.
		bool writable;
	} cases[] = {
		{"a fifo", [](const std::string& p) { mkfifo(p.c_str(), 0600); },
			"is not a regular file", false},
		{"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
			"is a folder, not a file", false},
		{"a link to nowhere", [](const std::string& p) { std::filesystem::create_symlink(p + " target", p); }, "", true},
		{"a file over the limit", [](const std::string& p) { std::ofstream(p) << std::string(64 * 1024 + 1, 'x'); }, "is too large", true},
		{"an empty file", [](const std::string& p) { std::ofstream{p}; }, "", true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		std::filesystem::remove_all(fPath);
		// Removing a link leaves its target alone, so the file that the link case created needs a
		// removal of its own.
		std::filesystem::remove_all(fPath + " target");
		c.make(fPath);
		std::string problem;
		std::optional<BuyerDetails> details = ReadBuyerSettingsFile(&problem);
		// Where nothing is to be said, only the empty message is checked, not whether details came
		// back.
		if (*c.problem != '\0') {
			EXPECT_FALSE(details.has_value());
			EXPECT_EQ(problem, "The buyer's details could not be read: '" + fPath + "' " + c.problem + ".");
		} else
			EXPECT_EQ(problem, "");

		std::string path;
		EXPECT_EQ(WriteBuyerSettingsFile("Name: Ann\n", &path) == B_OK, c.writable);
		if (c.writable) {
			problem.clear();
			details = ReadBuyerSettingsFile(&problem);
			ASSERT_TRUE(details.has_value());
			EXPECT_EQ(details->ownerName, "Ann");
		}
		// A link stays, and leads to the file the write made.
		if (std::filesystem::is_symlink(fPath)) {
			// The write went through the link: a regular file now exists under the target's name,
			// and the link was not replaced.
			EXPECT_TRUE(std::filesystem::is_regular_file(fPath + " target"));
		}
	}
}

}  // namespace
