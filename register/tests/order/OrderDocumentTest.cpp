/*
 * Tests the text of an order from its small parts up: breaking lines, fitting them to a width,
 * scrambling card digits and reading the key for that, then the composed order. Unscramble()
 * reverses ScrambleCardData(), so the scramble tests and the card orders can compare digits. The
 * fixture sets up products and order fields; a test picks quantities with Choose(), changes fOrder
 * and calls Compose() last, which fills the labelled and the tagged form.
 */
#include "RecordBuilder.h"

#include "order/CardScramble.h"
#include "order/FitLines.h"
#include "order/ComposeOrder.h"
#include "order/PaymentMethods.h"
#include "order/WrapLines.h"

#include <storage/FindDirectory.h>
#include <storage/Path.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

TEST(WrapLines, BreaksAtTheFirstBlankFromTheWidthOn)
{
	// With width 7, "one two three four" has a blank at index 7 and breaks there. The rest, "three
	// four", has its blank at index 5, before the width, so it stays whole although it is 10
	// characters long. A line can therefore be longer than the width. A newline at the end gives
	// one more, empty line.
	struct Case {
		const char* text;
		int32 width;
		OrderLines lines;
	} cases[] = {
		{"", 10, {""}},
		{"short", 10, {"short"}},
		{"one two three four", 7, {"one two", "three four"}},
		{"hello world", 5, {"hello", "world"}},
		{"first\nsecond", 60, {"first", "second"}},
		{"ends with a newline\n", 60, {"ends with a newline", ""}},
		{"a\n\nb", 60, {"a", "", "b"}},
		{"unbreakable-word-longer-than-width and more", 5,
			{"unbreakable-word-longer-than-width", "and more"}},
		{"no blank after the column: abcdefghijkl", 30,
			{"no blank after the column: abcdefghijkl"}},
		{"line one is long\nnext", 8, {"line one", "is long", "next"}},
		{"width zero", 0, {"width", "zero"}},
	};
	for (const Case& c : cases) {
		// A line that is already there shows that WrapLines() appends and does not replace.
		OrderLines lines = {"kept"};
		WrapLines(c.text, c.width, &lines);
		OrderLines expected = {"kept"};
		expected.insert(expected.end(), c.lines.begin(), c.lines.end());
		EXPECT_EQ(lines, expected) << c.text << " / " << c.width;
	}
}

// Printed lines fit the paper: broken at blanks, a word too long for a
// line broken inside, nothing lost, short lines kept as they are.
TEST(FitLines, BreaksOnlyWhatIsWiderThanThePaper)
{
	// At width 9, "one two" fits with 7 but "three four" needs 10, so it is broken again.
	// "orders@zelk." is exactly 12 wide and fills its line. Width 0 still puts one character on a
	// line, so the work comes to an end.
	struct Case {
		OrderLines lines;
		float width;
		OrderLines fitted;
	} cases[] = {
		{{"short", ""}, 10, {"short", ""}},
		{{"exactly ten"}, 11, {"exactly ten"}},
		{{"one two three four"}, 9, {"one two", "three", "four"}},
		{{"Orders: orders@zelk.example.com."}, 12, {"Orders:", "orders@zelk.", "example.com."}},
		{{"abcdefghij"}, 4, {"abcd", "efgh", "ij"}},
		{{"caf\xc3\xa9s"}, 4, {"caf\xc3\xa9", "s"}},  // a character is not split
		{{"  indented words"}, 9, {"  indente", "d words"}},
		{{"x"}, 0, {"x"}},
	};
	// One unit a character, as a fixed-pitch font measures.
	auto measure = [](const std::string& text) {
		float width = 0;
		// Bytes of the form 10xxxxxx continue a UTF-8 character and add no width: "caf\xc3\xa9" is
		// 5 bytes but measures 4.
		for (unsigned char c : text)
			width += (c & 0xc0) == 0x80 ? 0 : 1;
		return width;
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.lines.front() + " / " + std::to_string(c.width));
		EXPECT_EQ(FitLines(c.lines, c.width, measure), c.fitted);
	}
}

// What the processor does with a scrambled text: check the check letter,
// undo the substitution, undo the shuffle.
std::string Unscramble(const std::string& text, const CardScrambleKey& key)
{
	// Characters at odd positions count twice. The loop stops before the last character, which is
	// the check letter itself.
	unsigned sum = 0;
	for (size_t i = 0; i + 1 < text.size(); i++)
		sum += (unsigned char)text[i] * (i % 2 == 1 ? 2 : 1);
	if (text.back() != (char)('z' - sum % 26))
		return "bad check letter";
	// The text is a pair for each digit and the check letter, so 39 characters give 19 digits; the
	// division drops the odd one.
	size_t n = text.size() / 2;
	std::string original(n, '?');
	for (size_t i = 0; i < n; i++) {
		// Digit i went to the place the letter of pair i names.
		size_t place = (size_t)(text[2 * i] - 'a');
		// A character below 'a' becomes a huge number in the cast, so this one comparison catches
		// both ends and keeps the index below inside the text.
		if (place >= n)
			return "bad place";
		// Undoes base + digit * multiplier + place % period. With base 'A', multiplier 2 and
		// period 7, a 4 at place 9 was written as 'A' + 8 + 2, which is 'K'. Here 10 - 2 leaves 8,
		// and 8 / 2 is the 4 again.
		int value = text[2 * place + 1] - key.base - (int)(place % key.period);
		if (value < 0 || value % key.multiplier != 0 || value / key.multiplier > 9)
			return "bad character";
		original[i] = (char)('0' + value / key.multiplier);
	}
	return original;
}

TEST(ScrambleCardData, ShapeAndRoundTrip)
{
	// A second key, so that a scramble which ignored its key would fail.
	const CardScrambleKey keys[] = {CardScrambleKey(), ParseCardScrambleKey("Base: B\nMultiplier: 1\nPeriod: 3\n")};
	const char* samples[] = {"0326", "41111111111111110326", "9", "0123456789987654321001"};
	for (const CardScrambleKey& key : keys) {
		for (const char* digits : samples) {
			std::string text = ScrambleCardData(digits, key);
			size_t n = strlen(digits);
			ASSERT_EQ(text.size(), 2 * n + 1) << digits;
			std::string letters;
			for (size_t i = 0; i < n; i++) {
				letters += text[2 * i];
				EXPECT_TRUE(text[2 * i + 1] >= 'A' && text[2 * i + 1] <= 'Z') << text;
			}
			// Sorted, the place letters must be 'a', 'b', 'c' and so on without a gap or a repeat:
			// no two digits may go to the same place.
			std::sort(letters.begin(), letters.end());
			std::string expected;
			for (size_t i = 0; i < n; i++)
				expected += (char)('a' + i);
			EXPECT_EQ(letters, expected) << text;
			EXPECT_EQ(Unscramble(text, key), digits) << text;
		}
	}
	// With nothing to add up the sum is 0, and the check letter 'z' stands alone.
	EXPECT_EQ(ScrambleCardData("", CardScrambleKey()), "z");
}

TEST(ScrambleCardData, DataDigitsAreCardDigitsThenExpiry)
{
	// Blanks and dashes go, and month and year take two digits each: month 3 of year 126 becomes
	// "0326". The expiry needs 4 of the 26 places, which leaves 22 for the card number.
	EXPECT_EQ(CardDataDigits("4111-1111 1111 1111", 3, 126), "41111111111111110326");
	EXPECT_EQ(CardDataDigits("(no number)", 12, 99), "1299");
	// More digits than the letters 'a' to 'z' can place are cut.
	EXPECT_EQ(CardDataDigits(std::string(30, '7'), 1, 100), std::string(22, '7') + "0100");
}

TEST(CardScrambleKey, SettingsTextAndItsLimits)
{
	// A value that is refused leaves its default in place: 'A', 2 and 7. The highest character is
	// base + 9 * multiplier + period - 1. With multiplier 3 that would be 33 past 'A', while 'Z'
	// is 25 past it. The huge numbers must be refused without an overflow letting them through.
	struct Case {
		const char* text;
		char base;
		int32 multiplier;
		int32 period;
	} cases[] = {
		{"", 'A', 2, 7},
		{"Base: C\nMultiplier: 1\nPeriod: 5\n", 'C', 1, 5},
		{"Period: 3", 'A', 2, 3},
		{"Base: a\n", 'A', 2, 7},		 // small letters would not survive a barcode
		{"Multiplier: 0\n", 'A', 2, 7},	 // every digit alike
		{"Multiplier: 3\n", 'A', 2, 7},	 // past 'Z'
		{"Period: -1\n", 'A', 2, 7},
		{"Base:\nMultiplier: x\n", 'A', 2, 7},
		{"Multiplier: 2147483647\nPeriod: 2147483647\n", 'A', 2, 7},
		{"Multiplier: 99999999999999999999\n", 'A', 2, 7},
	};
	for (const Case& c : cases) {
		CardScrambleKey key = ParseCardScrambleKey(c.text);
		EXPECT_EQ(key.base, c.base) << c.text;
		EXPECT_EQ(key.multiplier, c.multiplier) << c.text;
		EXPECT_EQ(key.period, c.period) << c.text;
	}
}

TEST(CardScrambleKey, ReadFromTheSettingsFile)
{
	BPath path;
	ASSERT_EQ(find_directory(B_APP_SETTINGS_DIRECTORY, &path, true), B_OK);
	path.Append("Zelk Card Key");
	// A file left by an earlier run would hide the defaults checked next.
	remove(path.Path());
	EXPECT_EQ(ReadCardScrambleKey().base, 'A');
	// The stream is a temporary, closed at the end of this statement, so the file is complete
	// before it is read.
	std::ofstream(path.Path()) << "Base: D\nMultiplier: 1\nPeriod: 4\n";
	CardScrambleKey key = ReadCardScrambleKey();
	EXPECT_EQ(key.base, 'D');
	EXPECT_EQ(key.multiplier, 1);
	EXPECT_EQ(key.period, 4);
	remove(path.Path());
}

// An order of two products, the first with price breaks.
class ComposeOrderTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		fProducts.push_back(MakeEntry(RecordSpec().Name("Tile Painter").By("").Code("TLPT").Breaks("1-9/20,10-49/15").Comment("Thanks!")));
		fProducts.push_back(MakeEntry(RecordSpec().Name("Maze Maker").By("Ann Author").Code("ABCD").Price(15).Site(150).World(600).Flag(kKeywordFlag)));
		// This product is never given a quantity; neither its author nor its comment may appear in
		// an order.
		fProducts.push_back(MakeEntry(RecordSpec().Name("Unchosen").By("Nobody").Code("NONE").Price(5).Comment("never shown")));
		// The order points at the fixture's list, so what a test changes in fProducts before
		// Compose() is seen there.
		fOrder.products = &fProducts;
		fOrder.ownerName = "Ada Lovelace";
		fOrder.eMailText = "ada@example.com\n\nada@example.org";
		fOrder.postalText = "1 Lane\n\nTown 12345\n";
		fOrder.method = PAY_CHECK;
		fOrder.totalCurrency = "USD";
		// Times count in seconds from the start of 1990 in local time, so this one prints as 1234.
		fOrder.startTime = Local1990() + 1234;
		// The texts are found by number. There is none for First Virtual, which one test relies
		// on.
		fOrder.texts.byId[33] = "Pay by check.";
		fOrder.texts.byId[32]
			= "Send bank notes of the currency you chose, by registered mail, with the order.";
		fOrder.texts.byId[34] = "Card.";
		fOrder.texts.byId[28] = "Contact us.";
		fOrder.texts.byId[29] = "Comments are passed on.";
	}

	static time_t Local1990()
	{
		struct tm epoch = {};
		epoch.tm_year = 90;
		epoch.tm_mday = 1;
		// Lets mktime() work out whether summer time applies.
		epoch.tm_isdst = -1;
		return mktime(&epoch);
	}

	// Sets all four quantities, so those left out go back to 0.
	void Choose(int index, int32 users, int32 sites = 0, int32 worlds = 0, int32 bonus = 0)
	{
		ProductEntry& entry = *fProducts[index];
		entry.userQuantity = users;
		entry.siteQuantity = sites;
		entry.worldQuantity = worlds;
		entry.bonus = bonus;
	}

	void Compose() { ComposeOrder(fOrder, &fLabelled, &fTagged); }

	static size_t Count(const OrderLines& lines, const std::string& prefix)
	{
		return std::count_if(lines.begin(), lines.end(),
			[&](const std::string& line) { return line.compare(0, prefix.size(), prefix) == 0; });
	}

	static std::string Find(const OrderLines& lines, const std::string& prefix)
	{
		for (const std::string& line : lines) {
			if (line.compare(0, prefix.size(), prefix) == 0)
				return line;
		}
		// A missing line gives a text that matches no expected line and names the prefix in the
		// failure.
		return "(missing " + prefix + ")";
	}

	ProductEntryList fProducts;
	OrderData fOrder;
	OrderLines fLabelled;
	OrderLines fTagged;
};

TEST_F(ComposeOrderTest, EveryLineOfBothFormsForACheck)
{
	// Ten copies fall into the price break 10-49, so the line shows 15 and not 20.
	Choose(0, 10);
	Choose(1, 1, 1, 2, 5);
	fProducts[1]->keyword = "open sesame";
	// Too long for one line: the second line repeats the product's name, so it can still be told
	// whose comment it is.
	fProducts[1]->userComment = "a comment long enough to wrap at the width left";
	fOrder.receipt = true;
	// The total is printed as given, not added up. The lines of this order would come to 150 + 15
	// + 150 + 1200 + 5 and 1 for the receipt, which is 1521.
	fOrder.totalAmount = 1066;
	Compose();
	OrderLines labelled = {
		"Pay by check.",
		"",
		"Contact us.",
		"",
		"Comments are passed on.",
		"",
		"Author is Ann Author.",
		"",
		"Payment-method: Check/Money Order",
		"Register-to: Ada Lovelace",
		"Email: ada@example.com",
		"Email: ada@example.org",
		"Addr: 1 Lane",
		"Addr: Town 12345",
		"Time: 1234",
		"Receipt: US$ 1.00",
		"Program: US$ 15.00 - 10 * Tile Painter",
		"Program: US$ 15.00 - 1 * Maze Maker",
		"Program: US$ 150.00 - 1 * Site license for Maze Maker",
		"Program: US$ 600.00 - 2 * World-wide license for Maze Maker",
		"Program: US$ 5.00 - Bonus for Maze Maker",
		"Keyword: ABCD - open sesame",
		"Comment: (Tile Painter) Thanks!",
		"Comment: (Maze Maker) a comment long enough to wrap at the width",
		"Comment: (Maze Maker) left",
		"Total: USD 1066.00",
	};
	OrderLines tagged = {
		"PMCHCK",
		"RTAda Lovelace",
		"EMada@example.com",
		"EMada@example.org",
		"AD1 Lane",
		"ADTown 12345",
		"TM1234",
		"RCUS1.00",
		"PRUS15.00U10-TLPT",
		"PRUS15.00U1-ABCD",
		"PRUS150.00S1-ABCD",
		"PRUS600.00W2-ABCD",
		"PRUS5.00B0-ABCD",
		"KWABCD - open sesame",
		"CM(Tile Painter) Thanks!",
		"CM(Maze Maker) a comment long enough to wrap at the width",
		"CM(Maze Maker) left",
		"TLUSD1066.00",
	};
	// Both lists are compared whole, so the order of the lines counts as much as their text.
	EXPECT_EQ(fLabelled, labelled);
	EXPECT_EQ(fTagged, tagged);
}

TEST_F(ComposeOrderTest, CashStartsWithItsInstructionsAndTotalsInItsCurrency)
{
	Choose(1, 1);
	fOrder.method = PAY_CASH;
	fOrder.totalAmount = 24;
	// The currency applies to the total alone; the product line below still shows its price in US
	// dollars.
	fOrder.totalCurrency = "CAD";
	fOrder.eMailText = "";
	fOrder.postalText = "";
	Compose();
	ASSERT_GE(fLabelled.size(), 3u);
	EXPECT_EQ(fLabelled[0], "Send bank notes of the currency you chose, by registered mail,");
	EXPECT_EQ(fLabelled[1], "with the order.");
	EXPECT_EQ(fLabelled[2], "");
	EXPECT_EQ(fLabelled.back(), "Total: CAD 24.00");
	EXPECT_EQ(fTagged.back(), "TLCAD24.00");
	EXPECT_EQ(Find(fTagged, "PM"), "PMCASH");
	EXPECT_EQ(Find(fTagged, "PR"), "PRUS15.00U1-ABCD");
	EXPECT_EQ(Count(fLabelled, "Email: ") + Count(fLabelled, "Addr: "), 0u);
	EXPECT_EQ(Count(fTagged, "RC"), 0u);
}

TEST_F(ComposeOrderTest, CardLinesCarryTheScrambledDataAndBillingAddress)
{
	Choose(1, 1);
	fOrder.method = PAY_AMEX;
	fOrder.cardName = "A LOVELACE";
	// Typed with blanks, which must be gone from the digits that are scrambled.
	fOrder.cardNumber = "3782 822463 10005";
	fOrder.expiryMonth = 7;
	fOrder.expiryYear = 128;
	fOrder.billingStreet = "1 Lane";
	fOrder.billingZip = "12345";
	Compose();
	EXPECT_EQ(fLabelled[0], "Card.");
	EXPECT_EQ(Find(fLabelled, "Payment-method: "), "Payment-method: Card");
	EXPECT_EQ(Find(fLabelled, "Card-name: "), "Card-name: A LOVELACE");
	EXPECT_EQ(Find(fLabelled, "CCaddr: "), "CCaddr: 1 Lane");
	EXPECT_EQ(Find(fLabelled, "CCzip: "), "CCzip: 12345");
	EXPECT_EQ(Find(fTagged, "CN"), "CNA LOVELACE");
	EXPECT_EQ(Find(fTagged, "CA"), "CA1 Lane");
	EXPECT_EQ(Find(fTagged, "CZ"), "CZ12345");

	// 15 digits and the expiry: 19 scrambled into 39 characters, 20 and 19
	// of them on the two labelled lines, each followed by a blank.
	std::string qx = Find(fTagged, "QX").substr(2);
	ASSERT_EQ(qx.size(), 39u);
	EXPECT_EQ(Unscramble(qx, fOrder.cardKey), "3782822463100050728");
	std::string first = Find(fLabelled, "Data-QX1: ");
	std::string second = Find(fLabelled, "Data-QX2: ");
	EXPECT_EQ(first.size(), strlen("Data-QX1: ") + 40);
	EXPECT_EQ(second.size(), strlen("Data-QX2: ") + 38);
	EXPECT_EQ(first[strlen("Data-QX1: ") + 1], ' ');
	// The card number itself appears nowhere.
	for (const OrderLines* form : {&fLabelled, &fTagged}) {
		for (const std::string& line : *form)
			EXPECT_EQ(line.find("378282"), std::string::npos) << line;
	}
}

TEST_F(ComposeOrderTest, CardWithoutDigitsOrBillingStreet)
{
	Choose(1, 1);
	fOrder.method = PAY_VISA;
	fOrder.cardNumber = "none";
	fOrder.expiryMonth = 12;
	fOrder.expiryYear = 99;
	Compose();
	// No digits in the number leaves the expiry alone: 4 digits, scrambled into 9 characters.
	EXPECT_EQ(Unscramble(Find(fTagged, "QX").substr(2), fOrder.cardKey), "1299");
	// Nine characters fit on the first data line, but the second is still written, with its label
	// and no data.
	EXPECT_EQ(Find(fLabelled, "Data-QX2: "), "Data-QX2: ");
	EXPECT_EQ(Count(fLabelled, "CCaddr: ") + Count(fTagged, "CA"), 0u);
}

TEST_F(ComposeOrderTest, FirstVirtualTokenLineEvenWhenEmpty)
{
	Choose(1, 1);
	fOrder.method = PAY_FIRST_VIRTUAL;
	Compose();
	EXPECT_EQ(Find(fLabelled, "Token: "), "Token: ");
	EXPECT_EQ(Find(fTagged, "PM"), "PMFV");
	EXPECT_EQ(Find(fTagged, "TK"), "TK");
	// A token order carries no card data.
	EXPECT_EQ(Count(fTagged, "QX"), 0u);
	// The instruction text for First Virtual is empty here: no paragraph.
	EXPECT_EQ(fLabelled[0], "Contact us.");
}

TEST_F(ComposeOrderTest, ComposingAgainStartsFromScratch)
{
	Choose(1, 1);
	Compose();
	OrderLines first = fTagged;
	// The same two lists are passed again. If they were not emptied first, the lines would be
	// there twice.
	Compose();
	EXPECT_EQ(fTagged, first);
}

TEST(PrependSendInstructions, WrappedTextAndAnEmptyLineInFront)
{
	// A line that is already there shows that the instructions go in front of the order and leave
	// it unchanged.
	OrderLines lines = {"Payment-method: Cash"};
	PrependSendInstructions(
		"Please send everything below this paragraph by E-Mail, unchanged and whole.", &lines);
	OrderLines expected = {"Please send everything below this paragraph by E-Mail, unchanged",
		"and whole.", "", "Payment-method: Cash"};
	EXPECT_EQ(lines, expected);
}

}  // namespace
