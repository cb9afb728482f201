/*
 * Follows prices by quantity from text to cost. ParsePriceBreaks turns a token such as 1-9/20 into
 * first quantity, last quantity and unit price, UnitPrice picks the price for a quantity, and Cost
 * adds up what was chosen. The entries come from MakeEntry, so their break text passes through a
 * binary record first.
 */
#include "order/PriceBreaks.h"
#include "RecordBuilder.h"

#include <gtest/gtest.h>

namespace {

const char* kThreeBreaks = "1-9/20,10-49/15,50-9999/10";

// A text with a marker but no good token gives an empty list, which is still a list. A number too
// large for int32 is held at 2147483647.
TEST(PriceBreaks, ParsesTokensUpToTheFirstBadOne)
{
	struct Case {
		const char* text;
		std::vector<PriceBreak> expected;
	} cases[] = {
		{kThreeBreaks, {{1, 9, 20}, {10, 49, 15}, {50, 9999, 10}}},
		{"1-4/30, 5-8/25", {{1, 4, 30}, {5, 8, 25}}},
		{"1-9/20,oops,50-99/10", {{1, 9, 20}}},
		{"1-9/20,10-49", {{1, 9, 20}}},
		{"-", {}},
		{",", {}},
		{"1-99999999999/5", {{1, 2147483647, 5}}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text);
		std::optional<PriceBreakList> breaks = ParsePriceBreaks(c.text);
		ASSERT_TRUE(breaks.has_value());
		ASSERT_EQ(breaks->size(), c.expected.size());
		for (size_t i = 0; i < c.expected.size(); i++) {
			EXPECT_EQ((*breaks)[i].first, c.expected[i].first);
			EXPECT_EQ((*breaks)[i].last, c.expected[i].last);
			EXPECT_EQ((*breaks)[i].price, c.expected[i].price);
		}
	}
}

// No list is a different answer from an empty one, so callers can tell plain text from break text
// that held nothing usable.
TEST(PriceBreaks, TextWithoutMarkersIsNoList)
{
	EXPECT_FALSE(ParsePriceBreaks("").has_value());
	EXPECT_FALSE(ParsePriceBreaks("20 dollars").has_value());
}

TEST(PriceBreaks, UnitPriceFollowsTheBreaks)
{
	std::unique_ptr<ProductEntry> entry = MakeEntry(RecordSpec().Breaks(kThreeBreaks));
	struct Case {
		int32 quantity;
		int32 unitPrice;
	} cases[] = {
		{0, 20},
		{1, 20},
		{9, 20},
		{10, 15},
		{49, 15},
		{50, 10},
		{9999, 10},
		{10000, 10},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.quantity);
		EXPECT_EQ(entry->UnitPrice(c.quantity), c.unitPrice);
	}
}

TEST(PriceBreaks, NoListFallsBackToTheLastBreakOrNothing)
{
	// 15 falls in the gap between 9 and 20, so no break covers it and the last one's price is
	// used.
	EXPECT_EQ(BreakPrice({{1, 9, 20}, {20, 30, 12}}, 15), 12);
	EXPECT_EQ(BreakPrice({}, 3), 0);
	EXPECT_EQ(MakeEntry(RecordSpec())->UnitPrice(4), 0);
}

// Twelve licences fall in the second break and cost 12 x 15 = 180; site and world add 200 + 900 =
// 1100. The bonus counts only if something is chosen: 10 + 5 = 15 with one licence, 0 with none.
TEST(ProductCost, AddsLicencesSiteWorldAndBonus)
{
	struct Case {
		const char* what;
		RecordSpec recipe;
		int32 user, site, world, bonus;
		int32 cost;
	} cases[] = {
		{"plain price", RecordSpec().Price(25), 3, 0, 0, 0, 75},
		{"twelve at breaks", RecordSpec().Breaks(kThreeBreaks), 12, 0, 0, 0, 180},
		{"beyond the last break", RecordSpec().Breaks(kThreeBreaks), 10000, 0, 0, 0, 100000},
		{"site and world", RecordSpec().Price(10).Site(200).World(900), 0, 1, 1, 0, 1100},
		{"bonus when selected", RecordSpec().Price(10), 1, 0, 0, 5, 15},
		{"no bonus when nothing chosen", RecordSpec().Price(10), 0, 0, 0, 5, 0},
		{"breaks ignored when a price is set", RecordSpec().Price(7).Breaks(kThreeBreaks), 2, 0, 0, 0, 14},
		{"nothing chosen", RecordSpec().Price(10).Site(100), 0, 0, 0, 0, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		std::unique_ptr<ProductEntry> entry = MakeEntry(c.recipe);
		entry->userQuantity = c.user;
		entry->siteQuantity = c.site;
		entry->worldQuantity = c.world;
		entry->bonus = c.bonus;
		EXPECT_EQ(entry->Cost(), c.cost);
	}
}

}  // namespace
