// The order tool's product records (its 'pent' resource).

#include "order/ProductEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	ProductEntryList entries = ProductEntriesFromData(data, size);
	for (const auto& entry : entries)
		entry->IsSelected();
	return 0;
}
