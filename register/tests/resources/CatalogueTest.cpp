// The resources built into Register: every text, a catalogue that exercises
// every price and order rule, and the barcode table.

#include "order/PriceBreaks.h"
#include "order/ProductEntry.h"

#include <storage/File.h>
#include <storage/Resources.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Opens the resources of the built Register program, found through NOMLY_BUILD_DIR, so the program
// must be built before these tests run. A fatal failure in SetUp keeps the test body from running
// on unopened resources.
class RegisterResources : public testing::Test {
protected:
	void SetUp() override
	{
		const char* build = getenv("NOMLY_BUILD_DIR");
		ASSERT_NE(build, nullptr);
		fFile.SetTo((std::string(build) + "/Register/Register").c_str(), B_READ_ONLY);
		ASSERT_EQ(fFile.InitCheck(), B_OK);
		ASSERT_EQ(fResources.SetTo(&fFile), B_OK);
	}

	std::string Text(int32 id)
	{
		size_t size = 0;
		// FindResource hands over an allocated copy that the caller frees. strnlen below stops at
		// the terminator or at size, so a text stored without a terminator is not read past its
		// end.
		char* data = (char*)fResources.FindResource('strs', id, &size);
		if (data == nullptr)
			return "(missing)";
		std::string text(data, strnlen(data, size));
		free(data);
		return text;
	}

	BFile fFile;
	BResources fResources;
};

TEST_F(RegisterResources, EveryTextIsThere)
{
	for (int32 id = 0; id < 40; id++) {
		SCOPED_TRACE(id);
		std::string text = Text(id);
		EXPECT_NE(text, "(missing)");
		EXPECT_FALSE(text.empty());
	}
	EXPECT_EQ(Text(0), "Zelk Register");
	EXPECT_EQ(Text(2), Text(3));
	EXPECT_EQ(Text(37), "single user license(s).");
}

TEST_F(RegisterResources, AddressesAreExamplesOnly)
{
	for (int32 id : {8, 17, 28, 29, 30, 38}) {
		std::string text = Text(id);
		for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
			size_t end = text.find_first_of(" ,\n", at);
			std::string domain = text.substr(at + 1, end == std::string::npos ? end : end - at - 1);
			while (!domain.empty() && domain.back() == '.')
				domain.pop_back();
			SCOPED_TRACE(domain);
			// The size check comes first because size() - 11 would wrap around for a shorter
			// domain.
			EXPECT_TRUE(domain.size() >= 11
				&& (domain.compare(domain.size() - 11, 11, "example.com") == 0
					|| domain.compare(domain.size() - 11, 11, "example.net") == 0
					|| domain.compare(domain.size() - 11, 11, "example.org") == 0));
		}
	}
	// The first example address is long enough to be recognised when left in.
	EXPECT_GE(Text(8).find(','), 14u);
}

TEST_F(RegisterResources, CatalogueExercisesEveryRule)
{
	size_t size = 0;
	void* data = fResources.FindResource('pent', 0, &size);
	ASSERT_NE(data, nullptr);
	EXPECT_EQ(size % ProductEntry::kRecordSize, 0u);
	// The data is freed right after parsing, so the entries must not point into it.
	ProductEntryList entries = ProductEntriesFromData(data, size);
	free(data);
	ASSERT_GE(entries.size(), 5u);

	// Gathered over the whole catalogue: different products may cover different rules.
	bool plainPrice = false, breaks = false, site = false, world = false, neither = false;
	int flags[5] = {};
	for (auto& entry : entries) {
		plainPrice |= entry->userPrice > 0;
		if (!entry->priceBreakText.empty()) {
			std::optional<PriceBreakList> list = ParsePriceBreaks(entry->priceBreakText.c_str());
			// Text that does not parse, or gives fewer than three breaks, does not count.
			breaks |= list && list->size() >= 3;
		}
		site |= entry->sitePrice > 0;
		world |= entry->worldPrice > 0;
		neither |= entry->sitePrice == 0 && entry->worldPrice == 0;
		flags[0] += entry->responseRequired != 0;
		flags[1] += entry->eMailRequired != 0;
		flags[2] += entry->postalRequired != 0;
		flags[3] += entry->codeRequired != 0;
		flags[4] += entry->keywordRequired != 0;
		EXPECT_FALSE(entry->name.empty());
		EXPECT_FALSE(entry->productCode.empty());
	}
	EXPECT_TRUE(plainPrice && breaks && site && world && neither);
	for (int flag = 0; flag < 5; flag++)
		EXPECT_GT(flags[flag], 0) << "flag " << flag;
}

TEST_F(RegisterResources, BarcodeTableIsNamedAndSized)
{
	type_code type;
	int32 id;
	const char* name = nullptr;
	size_t size = 0;
	// Without this flag a missing table would pass, as the checks inside the loop would not run.
	bool found = false;
	for (int32 i = 0; fResources.GetResourceInfo(i, &type, &id, &name, &size); i++) {
		if (type == 'BARC' && id == 1) {
			found = true;
			EXPECT_STREQ(name, "Barcode Data");
			EXPECT_EQ(size, 512u);
		}
	}
	EXPECT_TRUE(found);
}

}  // namespace
