/*
 * Pins the money side of an order: reading the currency table, turning a dollar total into the
 * amount to pay, the payment methods, the checks on card numbers, expiry dates and tokens, and the
 * guess of a billing street and ZIP. The cash tests parse a small currency table first, since
 * CashAmount and OrderTotal work on a parsed entry. The case tables stream their input into the
 * failure text, which tells the failing row.
 */
#include "ResourceSource.h"

#include "order/BillingGuess.h"
#include "order/CardChecks.h"
#include "order/Currency.h"
#include "order/OrderTotal.h"
#include "order/PaymentMethods.h"

#include <gtest/gtest.h>

namespace {

// An entry reads country;english-(rate unit1 unit2)-code, and commas part the entries. The
// semicolon stays when the English name is empty, as for Canada.
const char* const kTwoEntryTable
	= "Belgie/Belgique;Belgium-(40.0 1 1)-BEF,Canada;-(1.50 2 5)-CAD";

TEST(CurrencyTable, ReadsCountryEnglishRateUnitsAndCode)
{
	CurrencyList table = ParseCurrencyTable(kTwoEntryTable);
	ASSERT_EQ(table.size(), 2u);
	EXPECT_EQ(table[0].country, "Belgie/Belgique");
	EXPECT_EQ(table[0].english, "Belgium");
	EXPECT_FLOAT_EQ(table[0].rate, 40.0f);
	EXPECT_EQ(table[0].unit1, 1);
	EXPECT_EQ(table[0].unit2, 1);
	EXPECT_EQ(table[0].code, "BEF");
	EXPECT_EQ(table[1].country, "Canada");
	EXPECT_EQ(table[1].english, "");
	EXPECT_EQ(table[1].unit1, 2);
	EXPECT_EQ(table[1].unit2, 5);
	EXPECT_EQ(table[1].code, "CAD");
	EXPECT_EQ(CurrencyLabel(table[1]), "Canada (1.50)");
}

TEST(CurrencyTable, TheShippedTableEndsWithUSDollars)
{
	// Reads the resource source itself. As the parser stops at a bad entry, a slip anywhere in the
	// shipped table makes the count fall short of 28.
	CurrencyList table
		= ParseCurrencyTable(ResourceSourceText(ResourceSourceLine("resource 'strs' 27")));
	ASSERT_EQ(table.size(), 28u);
	EXPECT_EQ(CurrencyLabel(table.back()), "USA (1.00)");
	EXPECT_EQ(table.back().code, "USD");
	for (const Currency& currency : table) {
		EXPECT_GT(currency.rate, 0) << currency.country;
		EXPECT_EQ(currency.code.size(), 3u) << currency.country;
	}
	EXPECT_EQ(table[3].english, "Denmark");
	EXPECT_EQ(table[3].unit2, 100);
}

// Entries before the first bad one are kept and everything after it is dropped, good or not: in
// the third row Canada is well formed, but it follows an entry without a semicolon, so the count
// stays 1.
TEST(CurrencyTable, AnUnreadableEntryEndsTheTable)
{
	struct Case {
		const char* text;
		size_t entries;
	} cases[] = {
		{"", 0},
		{"USA;-(1.00 1 1)-USD", 1},
		{"USA;-(1.00 1 1)-USD,Nowhere-(2 1 1)-NOW,Canada;-(1.50 2 5)-CAD", 1},
		{"USA;-(1.00 1 1)-USD,Nowhere;-1 1 1-NOW", 1},
		{"USA;-(1.00 1 1)-USD,Short;-(2 1)-", 1},
		{"USA;-(1.00 1 1)-USD,", 1},
	};
	for (const Case& c : cases)
		EXPECT_EQ(ParseCurrencyTable(c.text).size(), c.entries) << c.text;
}

TEST(CurrencyTable, NoteUnitsBelowOneCountAsOne)
{
	// A zero unit would leave nothing to round an amount up to.
	CurrencyList table = ParseCurrencyTable("Odd;-(2.0 0 0)-ODD");
	ASSERT_EQ(table.size(), 1u);
	EXPECT_EQ(table[0].unit1, 1);
	EXPECT_EQ(table[0].unit2, 1);
	EXPECT_EQ(CashAmount(10, table[0]), 20);
}

// Dollars are multiplied by the rate, 0.99 is added, the fraction is cut off, and the result goes
// up to the nearest multiple of either unit. 15 dollars at 1.50 give 22.50, then 23.49, then 23;
// neither 2 nor 5 divides 23, so 24 is the amount.
TEST(OrderTotal, CashIsConvertedAndRoundedUpToNotes)
{
	CurrencyList table = ParseCurrencyTable(
		"Canada;-(1.50 2 5)-CAD,Italia;Italy-(1890 1000 1000)-ITL,USA;-(1.00 1 1)-USD");
	ASSERT_EQ(table.size(), 3u);
	struct Case {
		int currency;
		int32 dollars;
		int32 amount;
	} cases[] = {
		{2, 15, 15},  // 15.99 truncates to 15
		{0, 16, 24},  // 24.99 truncates to 24, a multiple of 2
		{0, 15, 24},  // 23.49 truncates to 23; 24 is the next multiple of 2 or 5
		{0, 0, 0},
		{1, 1, 2000},  // 1890.99: up to the next thousand
	};
	for (const Case& c : cases) {
		EXPECT_EQ(CashAmount(c.dollars, table[c.currency]), c.amount)
			<< table[c.currency].code << " " << c.dollars;
	}
}

TEST(OrderTotal, OnlyCashLeavesUSDollarsAndTheReceiptCostsOne)
{
	TotalInputs inputs;
	inputs.selectionTotal = 15;
	inputs.cash = ParseCurrencyTable("Canada;-(1.50 2 5)-CAD")[0];
	std::string currency;
	for (int32 method = 0; method < kPaymentMethodCount; method++) {
		inputs.method = method;
		int32 total = OrderTotal(inputs, &currency);
		if (method == PAY_CASH) {
			EXPECT_EQ(total, 24);
			EXPECT_EQ(currency, "CAD");
		} else {
			EXPECT_EQ(total, 15) << method;
			EXPECT_EQ(currency, "USD") << method;
		}
	}
	inputs.method = PAY_VISA;
	inputs.receipt = true;
	EXPECT_EQ(OrderTotal(inputs, &currency), 16);
	// The receipt dollar is added before the conversion, not after it. The 24 equals the amount
	// without a receipt only because 15 dollars were rounded up from 23.
	inputs.method = PAY_CASH;
	EXPECT_EQ(OrderTotal(inputs, &currency), 24);  // 16 dollars: 24.99
}

TEST(PaymentMethods, TableOfTheNineMethods)
{
	struct Case {
		int32 index;
		const char* label;
		PaymentGroup group;
		const char* code;
		bool card;
		bool paper;
	} cases[] = {
		{PAY_CHECK, "Check/Money Order", PAY_GROUP_TEXT, "CHCK", false, true},
		{PAY_CASH, "Cash", PAY_GROUP_CASH, "CASH", false, true},
		{PAY_VISA, "VISA", PAY_GROUP_CARD, "CARD", true, false},
		{PAY_MASTERCARD, "MasterCard", PAY_GROUP_CARD, "CARD", true, false},
		{PAY_AMEX, "American Express", PAY_GROUP_CARD, "CARD", true, false},
		{PAY_DISCOVER, "Discover", PAY_GROUP_CARD, "CARD", true, false},
		{PAY_DINERS, "Diners Club", PAY_GROUP_CARD, "CARD", true, false},
		{PAY_INVOICE, "Invoice", PAY_GROUP_TEXT, "INVC", false, true},
		{PAY_FIRST_VIRTUAL, "First Virtual", PAY_GROUP_TOKEN, "FV", false, false},
	};
	for (const Case& c : cases) {
		const PaymentMethodInfo& info = PaymentMethodAt(c.index);
		EXPECT_STREQ(info.label, c.label);
		EXPECT_EQ(info.group, c.group) << c.label;
		EXPECT_STREQ(info.orderCode, c.code) << c.label;
		EXPECT_EQ(IsCardMethod(c.index), c.card) << c.label;
		EXPECT_EQ(info.needsPaper, c.paper) << c.label;
	}
	// An index just below or just past the table answers with the check entry, so a caller gets a
	// usable method for these too.
	EXPECT_STREQ(PaymentMethodAt(-1).label, "Check/Money Order");
	EXPECT_STREQ(PaymentMethodAt(kPaymentMethodCount).label, "Check/Money Order");
}

// From the right, every second digit is doubled, less 9 if that exceeds 9, and the sum must divide
// by 10. 18 gives 8 + 2 = 10 and passes; 81 gives 1 + 7 = 8 and fails. An empty text sums to 0 and
// passes, so this check alone does not notice a missing number.
TEST(CardChecks, LuhnRule)
{
	struct Case {
		const char* digits;
		bool valid;
	} cases[] = {
		{"4111111111111111", true},
		{"4111111111111112", false},
		{"79927398713", true},
		{"79927398710", false},
		{"0", true},
		{"18", true},  // 1 doubled is 2, plus 8
		{"81", false},
		{"59", true},  // 5 doubled is 10, less 9 is 1, plus 9
		{"", true},
	};
	for (const Case& c : cases)
		EXPECT_EQ(LuhnValid(c.digits), c.valid) << c.digits;
}

// Spaces and dashes do not count. Each card has its own leading digits and length, and all but
// Diners Club need a right Luhn sum as well. The rows for check and First Virtual show that a
// method without a card accepts whatever text it is given, even none.
TEST(CardChecks, NumberPerMethod)
{
	struct Case {
		int32 method;
		const char* number;
		bool accepted;
	} cases[] = {
		{PAY_VISA, "4111 1111 1111 1111", true},
		{PAY_VISA, "4012-8888-8888-1881", true},
		{PAY_VISA, "4222222222222", true},		   // 13 digits
		{PAY_VISA, "4111 1111 1111 1112", false},  // fails Luhn
		{PAY_VISA, "5555 5555 5555 4444", false},  // a MasterCard number
		{PAY_VISA, "41111111111111111", false},	   // 17 digits
		{PAY_VISA, "1234 5678 9012 3456", false},  // the placeholder
		{PAY_MASTERCARD, "5555555555554444", true},
		{PAY_MASTERCARD, "5105 1051 0510 5100", true},
		{PAY_MASTERCARD, "5105 1051 0510 5101", false},
		{PAY_MASTERCARD, "4111111111111111", false},
		{PAY_AMEX, "378282246310005", true},
		{PAY_AMEX, "3714 496353 98431", true},
		{PAY_AMEX, "378282246310006", false},
		{PAY_AMEX, "3782822463100050", false},	// 16 digits
		{PAY_DISCOVER, "6011111111111117", true},
		{PAY_DISCOVER, "6011 0009 9013 9424", true},
		{PAY_DISCOVER, "6011111111111118", false},
		{PAY_DISCOVER, "6012111111111116", false},	// not 6011
		{PAY_DISCOVER, "601111111111117", false},	// 15 digits
		{PAY_DINERS, "30569309025904", true},
		{PAY_DINERS, "38520000023237", true},
		{PAY_DINERS, "36000000000001", true},  // no Luhn for this card
		{PAY_DINERS, "37000000000001", false},
		{PAY_DINERS, "3600000000000", false},  // 13 digits
		{PAY_CHECK, "", true},
		{PAY_FIRST_VIRTUAL, "anything", true},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(CardNumberAccepted(c.method, c.number), c.accepted)
			<< PaymentMethodAt(c.method).label << " " << c.number;
	}
}

TEST(CardChecks, NameAndDigits)
{
	EXPECT_TRUE(CardNameValid("Ada Lovelace"));
	EXPECT_FALSE(CardNameValid(""));
	EXPECT_FALSE(CardNameValid(kCardNamePlaceholder));
	EXPECT_EQ(CardDigits("4111-1111 x1111/1111"), "4111111111111111");
	EXPECT_EQ(CardDigits("no digits"), "");
}

TEST(CardChecks, ExpiryAgainstAGivenDay)
{
	// struct tm counts months from 0 but CheckExpiry takes them from 1, so March is 2 here and 3
	// in the table. Both count years from 1900, which makes 103 the year 2003.
	struct tm march {};
	march.tm_year = 97;	 // 1997
	march.tm_mon = 2;	 // March
	march.tm_mday = 15;
	struct Case {
		int32 month;
		int32 year;
		ExpiryVerdict verdict;
	} cases[] = {
		{12, 96, EXPIRY_PAST},
		{1, 97, EXPIRY_SOON},
		{3, 97, EXPIRY_SOON},
		{4, 97, EXPIRY_SOON},
		{5, 97, EXPIRY_OK},
		{12, 97, EXPIRY_OK},
		{1, 98, EXPIRY_OK},
		{2, 103, EXPIRY_OK},
	};
	// The year decides first: an earlier one is past, a later one is fine. Within the same year,
	// months up to the one after the given day's are soon, so in March 4/97 is soon and 5/97 is
	// not.
	for (const Case& c : cases) {
		EXPECT_EQ(CheckExpiry(c.month, c.year, march), c.verdict)
			<< c.month << "/" << c.year;
	}
	struct tm december {};
	december.tm_year = 97;
	december.tm_mon = 11;
	EXPECT_EQ(CheckExpiry(12, 97, december), EXPIRY_SOON);
	EXPECT_EQ(CheckExpiry(1, 98, december), EXPIRY_OK);
}

// Without a day, CheckExpiry goes by the current date. The cases lie a whole year to either side,
// so a month that ends between the two clock readings cannot change a verdict.
TEST(CardChecks, ExpiryAgainstTheClock)
{
	time_t seconds = time(nullptr);
	struct tm now;
	localtime_r(&seconds, &now);
	EXPECT_EQ(CheckExpiry(now.tm_mon + 1, now.tm_year - 1), EXPIRY_PAST);
	EXPECT_EQ(CheckExpiry(now.tm_mon + 1, now.tm_year + 1), EXPIRY_OK);
}

// A token is exactly four letters and a dash; what follows the dash is free and may be empty.
TEST(CardChecks, Tokens)
{
	struct Case {
		const char* token;
		bool valid;
	} cases[] = {
		{"abcd-", true},
		{"ABcd-12345", true},
		{"", false},
		{"abcd", false},
		{"ab1d-xyz", false},
		{"abcde-xy", false},
		{"abc-d", false},
		{" bcd-x", false},
		{kTokenPlaceholder, false},
	};
	for (const Case& c : cases)
		EXPECT_EQ(TokenValid(c.token), c.valid) << c.token;
}

// The street is the whole line that holds a known street word. The ZIP is the first run of five
// digits in the address, with its four-digit extension if there is one, so the house number in
// 12345 Long Road is taken, while Town 9999 is passed over as too short.
TEST(BillingGuess, StreetAndZipFromThePostalAddress)
{
	struct Case {
		const char* postal;
		const char* street;
		const char* zip;
	} cases[] = {
		{"Zelk Widgets\n12 Orchard Lane\nSpringfield, OR 97477", "12 Orchard Lane", "97477"},
		{"Ada\nPO Box 12\nTown 12345-6789\nUSA", "PO Box 12", "12345-6789"},
		{"A Firm\nOne Main Street\n", "One Main Street", ""},
		{"Nobody\nSomewhere 123\nElsewhere", "", ""},
		{"", "", ""},
		{"12345 Long Road\nCity 1234", "12345 Long Road", "12345"},
		{"Broad way 5\nstreet 7", "", ""},	// the words are case-sensitive
		{"Unit 5, 7 Elm St\nTown 9999\nEarlier 55555 then 66666", "Unit 5, 7 Elm St", "55555"},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(GuessStreet(c.postal), c.street) << c.postal;
		EXPECT_EQ(GuessZip(c.postal), c.zip) << c.postal;
	}
}

}  // namespace
