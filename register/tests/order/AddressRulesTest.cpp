/*
 * Checks the rules that split and judge address fields: the shape of an e-mail address, the
 * splitting of a field into entries, and the first line.
 */
#include "order/AddressRules.h"

#include <gtest/gtest.h>

namespace {

TEST(EMailAddressRule, ShapeOfAnAddress)
{
	// The ending after the last dot has to be two or three characters: ".com" and ".de" pass,
	// ".info" and ".c" do not. It is a check of shape alone, so "buyer@.com" passes too.
	struct Case {
		const char* address;
		bool looksRight;
	} cases[] = {
		{"buyer@example.com", true},
		{"a.b@mail.example.de", true},
		{"buyer@example.info", false},
		{"buyer@example.c", false},
		{"buyer.example.com", false},
		{"buyer @example.com", false},
		{"buyer@localhost", false},
		{"buyer@.com", true},
		{".com@", false},
		{"buyer@example.", false},
		{"buyer@example..uk", false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.address);
		EXPECT_EQ(LooksLikeEMailAddress(c.address), c.looksRight);
	}
}

TEST(EMailAddressRule, FieldSplitsAtNewlinesAndTabs)
{
	EXPECT_EQ(EMailAddresses("a@b.cd\n\nc@d.ef\tg@h.ij\n"),
		(std::vector<std::string>{"a@b.cd", "c@d.ef", "g@h.ij"}));
	EXPECT_TRUE(EMailAddresses("").empty());
	EXPECT_TRUE(EMailAddresses("\n\t\n").empty());
}

TEST(PostalLines, OnlyNonEmptyLinesCount)
{
	struct Case {
		const char* text;
		size_t lines;
	} cases[] = {
		{"", 0},
		{"Name\nStreet", 2},
		{"Name\n\nStreet\n", 2},
		{"Name\nStreet\nTown 00000\n", 3},
		{"\n\n\n", 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(NonEmptyLines(c.text).size(), c.lines);
	}
}

TEST(PostalLines, FirstLineIsTheSender)
{
	EXPECT_EQ(FirstLine("a@b.cd\ne@f.gh"), "a@b.cd");
	EXPECT_EQ(FirstLine(""), "");
	// Unlike NonEmptyLines(), FirstLine() does not look past an empty first line.
	EXPECT_EQ(FirstLine("\nlater@x.yz"), "");
}

}  // namespace
