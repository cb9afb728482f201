/*
 * Checks what the chosen products of an order ask of the buyer. OneProduct builds a two-entry list
 * whose first entry carries the flag under test, and a table of cases runs the four rule functions
 * over it, so one row shows how a flag, the selection and the two form inputs act together. A last
 * test adds up the prices of both entries.
 */
#include "order/OrderRules.h"
#include "RecordBuilder.h"

#include <gtest/gtest.h>

namespace {

// One product with a single flag set, chosen or not.
ProductEntryList OneProduct(int flag, bool selected)
{
	RecordSpec recipe = RecordSpec().Price(10);
	// -1 stands for no flag; it must not reach Flag, which uses it as an array index.
	if (flag >= 0)
		recipe.Flag(flag);
	ProductEntryList entries;
	entries.push_back(MakeEntry(recipe));
	entries.push_back(MakeEntry(RecordSpec().Name("Plain").Price(5)));
	entries[0]->userQuantity = selected ? 1 : 0;
	// The second entry is chosen in both cases, so a row with selected false still has a
	// selection, just one without flags.
	entries[1]->siteQuantity = 1;
	return entries;
}

TEST(OrderRules, WhatChosenProductsRequire)
{
	struct Case {
		const char* what;
		int flag;
		bool selected, eMailEmpty, receiptChecked;
		bool keyword, eMail, receiptForced, postal;
	} cases[] = {
		{"no flags", -1, true, true, false, false, false, false, false},
		{"keyword with e-mail", kKeywordFlag, true, false, false, true, false, false, false},
		{"keyword without e-mail", kKeywordFlag, true, true, false, true, false, true, true},
		{"code with e-mail", kCodeFlag, true, false, false, false, false, false, false},
		{"code without e-mail", kCodeFlag, true, true, false, false, false, true, true},
		{"response without e-mail", kResponseFlag, true, true, false, false, false, false, true},
		{"response with e-mail", kResponseFlag, true, false, false, false, false, false, false},
		{"e-mail", kEMailFlag, true, true, false, false, true, false, false},
		{"postal", kPostalFlag, true, false, false, false, false, false, true},
		{"receipt asked for", -1, true, false, true, false, false, false, true},
		{"flags of unchosen products", kKeywordFlag, false, true, false, false, false, false, false},
		{"postal of unchosen product", kPostalFlag, false, true, false, false, false, false, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		ProductEntryList entries = OneProduct(c.flag, c.selected);
		EXPECT_EQ(HasKeywordProducts(entries), c.keyword);
		EXPECT_EQ(EMailRequired(entries), c.eMail);
		EXPECT_EQ(ReceiptForced(entries, c.eMailEmpty), c.receiptForced);
		EXPECT_EQ(PostalRequired(entries, c.receiptChecked, c.eMailEmpty), c.postal);
	}
}

TEST(OrderRules, SelectionTotalSumsEveryEntry)
{
	ProductEntryList entries = OneProduct(-1, true);
	// Entry 0 gives 1 x 10 and entry 1 its single site licence at 40; the user price of 5 adds
	// nothing, as no user licence is chosen.
	entries[1]->sitePrice = 40;
	EXPECT_EQ(SelectionTotal(entries), 10 + 40);
}

}  // namespace
