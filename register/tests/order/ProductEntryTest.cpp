/*
 * Checks how a binary product record becomes a ProductEntry: how many records a block of data
 * holds, how each field is read, when the break text is kept and where a text without a terminator
 * ends. The field tests go through the builder in RecordBuilder.h, so its offsets and those of the
 * reader must agree.
 */
#include "RecordBuilder.h"

#include <gtest/gtest.h>

namespace {

TEST(ProductRecords, OnlyWholeRecordsMakeEntries)
{
	// The fields laid out by MakeRecord end at byte 276, so 550 bytes are too few for two records
	// and 275 too few for one; the incomplete rest is dropped.
	std::vector<uint8> data(550, 0);
	EXPECT_EQ(ProductEntriesFromData(data.data(), data.size()).size(), 1u);
	EXPECT_EQ(ProductEntriesFromData(data.data(), 275).size(), 0u);
	data.resize(ProductEntry::kRecordSize * 3);
	EXPECT_EQ(ProductEntriesFromData(data.data(), data.size()).size(), 3u);
}

TEST(ProductRecords, FieldsAndFlagsAreRead)
{
	std::unique_ptr<ProductEntry> entry = MakeEntry(RecordSpec().Name("Maze Maker").By("Ann Author").Code("MZMK").Price(15).Site(300).Flag(kResponseFlag).Flag(kPostalFlag, 2).Flag(kKeywordFlag).Comment("Thanks!").Keyword("serial"));
	EXPECT_EQ(entry->name, "Maze Maker");
	EXPECT_EQ(entry->author, "Ann Author");
	EXPECT_EQ(entry->productCode, "MZMK");
	EXPECT_EQ(entry->comment, "Thanks!");
	EXPECT_EQ(entry->keyword, "serial");
	EXPECT_EQ(entry->userPrice, 15);
	EXPECT_EQ(entry->sitePrice, 300);
	EXPECT_EQ(entry->worldPrice, 0);
	EXPECT_EQ(entry->responseRequired, 1);
	EXPECT_EQ(entry->eMailRequired, 0);
	// A flag byte is kept as stored, here 2, and not reduced to 0 or 1.
	EXPECT_EQ(entry->postalRequired, 2);
	EXPECT_EQ(entry->codeRequired, 0);
	EXPECT_EQ(entry->keywordRequired, 1);
	EXPECT_FALSE(entry->IsSelected());
	EXPECT_EQ(entry->userQuantity + entry->siteQuantity + entry->worldQuantity + entry->bonus, 0);
}

// Break text is kept only if the user price is 0 and the text has break markers: ask us has none,
// and next to a price of 12 even a good list is left out.
TEST(ProductRecords, ExtensionIsUsedOnlyWithoutAPrice)
{
	struct Case {
		int32 userPrice;
		const char* extension;
		int32 expectedPrice;
		const char* expectedBreaks;
	} cases[] = {
		{0, "1-9/20,10-49/15", 0, "1-9/20,10-49/15"},
		{12, "1-9/20,10-49/15", 12, ""},
		{0, "", 0, ""},
		{0, "ask us", 0, ""},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.extension);
		std::unique_ptr<ProductEntry> entry
			= MakeEntry(RecordSpec().Price(c.userPrice).Breaks(c.extension));
		EXPECT_EQ(entry->userPrice, c.expectedPrice);
		EXPECT_EQ(entry->priceBreakText, c.expectedBreaks);
	}
}

TEST(ProductRecords, UnterminatedTextsStopAtTheirField)
{
	// With no zero byte to end them, the texts must stop at their field's width, 32 or 64, and not
	// run on into the next field.
	std::vector<uint8> record(ProductEntry::kRecordSize, 'x');
	// Four x bytes would read as the price 0x78787878. A user price of 0 also makes the
	// unterminated extension matter.
	for (size_t offset : {96, 100, 104})
		PutInt32(record, offset, 0);
	ProductEntry entry(record.data());
	EXPECT_EQ(entry.name, std::string(32, 'x'));
	EXPECT_EQ(entry.author, std::string(32, 'x'));
	EXPECT_EQ(entry.productCode, std::string(32, 'x'));
	EXPECT_EQ(entry.comment, std::string(32, 'x'));
	EXPECT_EQ(entry.keyword, std::string(64, 'x'));
	EXPECT_EQ(entry.userPrice, 0);
}

}  // namespace
