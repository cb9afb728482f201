/*
 * Checks the buyer's settings first as text, then as a file. The text tests compare exact output
 * of FormatBuyerSettings() and feed ParseBuyerSettings() both that output and odd content made by
 * hand. The last test writes a real file under a temporary folder, lets a second write fail and
 * reads the first one back.
 */
#include "app/BuyerSettings.h"

#include <testing/FileSizeLimit.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

TEST(BuyerSettingsFile, WritesOnlyTheBlocksThatHaveLines)
{
	// The empty line is dropped before counting, so the block says 3 and not 4. An empty field
	// writes no block at all, but the name line is there even for an empty name, as the last case
	// shows.
	EXPECT_EQ(FormatBuyerSettings("Ann Buyer", "", "Ann Buyer\n12 Elm Lane\n\nSpringfield 12345\n"),
		"Name: Ann Buyer\nAddrCount: 3\nAddr: Ann Buyer\nAddr: 12 Elm Lane\n"
		"Addr: Springfield 12345\n");
	EXPECT_EQ(FormatBuyerSettings("Bo", "bo@example.com\n\nbo@example.org", ""),
		"Name: Bo\nEmailCount: 2\nEmail: bo@example.com\nEmail: bo@example.org\n");
	EXPECT_EQ(FormatBuyerSettings("", "", ""), "Name: \n");
}

TEST(BuyerSettingsFile, RoundTripRestoresEveryField)
{
	// Both multi-line fields end in a newline here because reading adds one after each value;
	// without it the text would come back one character longer.
	BuyerDetails details = ParseBuyerSettings(FormatBuyerSettings(
		"Ann Buyer", "ann@example.com\nann@example.org\n", "Ann\n12 Elm Lane\nTown 12345\n"));
	EXPECT_EQ(details.ownerName, "Ann Buyer");
	EXPECT_EQ(details.eMailText, "ann@example.com\nann@example.org\n");
	EXPECT_EQ(details.postalText, "Ann\n12 Elm Lane\nTown 12345\n");
}

TEST(BuyerSettingsFile, OddFilesRestoreWhatTheyHold)
{
	// An empty optional means the file had nothing for the field, while "" means it was there
	// without a value. A count of -5 is taken as 0, so its e-mail field is set but empty. In the
	// case without a name line, the first line is used up all the same and the search for blocks
	// goes on after it.
	struct Case {
		const char* what;
		std::string content;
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
	// The first three strings go in, file is the exact text expected between, and the rest is what
	// comes back. A "\r\n" turns into two blanks, one for each character.
	struct Case {
		const char* what;
		std::string name, eMail, postal;
		std::string file, readName, readEMail, readPostal;
	} cases[] = {
		{"a name ended by Enter", "Ann Buyer\n", "a@b.cd\n", "Ann\nTown\n",
			"Name: Ann Buyer \nEmailCount: 1\nEmail: a@b.cd\nAddrCount: 2\nAddr: Ann\n"
			"Addr: Town\n", "Ann Buyer ", "a@b.cd\n", "Ann\nTown\n"},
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
		// A missing name would show up as "(none)". For the blocks, unset and empty count as the
		// same, since an empty field is not written.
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
	// "Name: " takes 6 of the 255 characters kept, which leaves 249 letters. The other 751 are
	// skipped up to the newline, so the e-mail block is still found.
	EXPECT_EQ(details.ownerName, std::string(255 - 6, 'n'));
	EXPECT_EQ(details.eMailText, "a@b.cd\n");
}

TEST(BuyerSettingsFile, AWriteCutShortKeepsTheDetailsThatWereThere)
{
	std::string folder = std::filesystem::temp_directory_path() / "buyer-settings-XXXXXX";
	ASSERT_NE(mkdtemp(folder.data()), nullptr);
	const char* oldHome = getenv("XDG_CONFIG_HOME");
	// Copied because the setenv() below may invalidate the pointer that getenv() returned.
	const std::string savedHome = oldHome != nullptr ? oldHome : "";
	setenv("XDG_CONFIG_HOME", folder.c_str(), 1);

	ASSERT_TRUE(WriteBuyerSettingsFile(FormatBuyerSettings("Ann Buyer", "", "")));
	{
		// As on a full disk: the file may not grow past 4096 bytes.
		automation::FileSizeLimit limit(4096);
		// With "Name: " and the newline this text is 8007 bytes long, so it cannot be written
		// whole under the limit.
		EXPECT_FALSE(WriteBuyerSettingsFile(FormatBuyerSettings(std::string(8000, 'b'), "", "")));
	}
	std::optional<BuyerDetails> details = ReadBuyerSettingsFile();
	ASSERT_TRUE(details.has_value());
	EXPECT_EQ(details->ownerName, "Ann Buyer");

	setenv("XDG_CONFIG_HOME", savedHome.c_str(), 1);
	std::filesystem::remove_all(folder);
}

}	// namespace
