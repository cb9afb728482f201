#include "order/ProductEntry.h"

#include "order/LoadResource.h"
#include "order/PriceBreaks.h"

#include <support/Autolock.h>

#include <cstdlib>
#include <cstring>

namespace {

const type_code kProductType = 'pent';

// A text field of a record ends at its first NUL or at the end of the field,
// whichever comes first: a field filled to the brim is still read safely.
std::string FieldText(const uint8* record, size_t offset, size_t width)
{
	const char* start = (const char*)record + offset;
	return std::string(start, strnlen(start, width));
}

int32 FieldInt32(const uint8* record, size_t offset)
{
	// Reads the lowest byte first whatever the host's byte order: 44, 1, 0, 0 gives 300. The casts
	// keep the top byte from being shifted into a sign bit.
	const uint8* p = record + offset;
	return (int32)((uint32)p[0] | (uint32)p[1] << 8 | (uint32)p[2] << 16
		| (uint32)p[3] << 24);
}

}  // namespace

ProductEntry::ProductEntry(const uint8* record)
	: name(FieldText(record, 0, 32)),
	  author(FieldText(record, 32, 32)),
	  comment(FieldText(record, 113, 32)),
	  productCode(FieldText(record, 64, 32)),
	  keyword(FieldText(record, 145, 64)),
	  sitePrice(FieldInt32(record, 100)),
	  worldPrice(FieldInt32(record, 104)),
	  responseRequired(record[108]),
	  eMailRequired(record[109]),
	  postalRequired(record[110]),
	  codeRequired(record[111]),
	  keywordRequired(record[112]),
	  lock("product entry")
{
	int32 storedUserPrice = FieldInt32(record, 96);
	std::string extension = FieldText(record, 209, 67);
	if (storedUserPrice == 0 && LooksLikePriceBreaks(extension.c_str()))
		priceBreakText = extension;
	else
		userPrice = storedUserPrice;
}

bool ProductEntry::IsSelected() const
{
	return userQuantity > 0 || siteQuantity > 0 || worldQuantity > 0;
}

int32 ProductEntry::UnitPrice(int32 quantity) const
{
	if (priceBreakText.empty())
		return userPrice;
	std::optional<PriceBreakList> breaks = ParsePriceBreaks(priceBreakText.c_str());
	// Breaks are parsed anew on each call, so a changed priceBreakText takes effect at once.
	return breaks ? BreakPrice(*breaks, quantity == 0 ? 1 : quantity) : 0;
}

int32 ProductEntry::UserLicenceCost() const
{
	return userQuantity * UnitPrice(userQuantity);
}

int32 ProductEntry::Cost()
{
	// Held to the end so that all quantities and prices in the sum belong together.
	BAutolock locker(lock);
	int32 cost = UserLicenceCost();
	// Site and world prices are added once, whatever the quantity. Five user licences at 20 with a
	// site price of 300 come to 400.
	if (siteQuantity > 0)
		cost += sitePrice;
	if (worldQuantity > 0)
		cost += worldPrice;
	// A bonus alone does not select a product, so it costs nothing until some licence is chosen.
	if (IsSelected() && bonus > 0)
		cost += bonus;
	return cost;
}

ProductEntryList ProductEntriesFromData(const void* data, size_t size)
{
	ProductEntryList entries;
	const uint8* records = (const uint8*)data;
	// Whole division drops the remainder: 600 bytes give 2 entries and the last 48 bytes are not
	// read.
	for (size_t i = 0; i < size / ProductEntry::kRecordSize; i++)
		entries.push_back(std::make_unique<ProductEntry>(records + i * ProductEntry::kRecordSize));
	return entries;
}

ProductEntryList LoadProductEntries()
{
	size_t size = 0;
	void* data = LoadResource(kProductType, 0, &size);
	if (data == nullptr)
		return {};
	ProductEntryList entries = ProductEntriesFromData(data, size);
	// The entries hold their own copies of the text and numbers, so the buffer can go before they
	// are returned.
	free(data);
	return entries;
}
