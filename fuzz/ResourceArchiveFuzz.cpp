// The resource archive in an executable's section, and the search for that
// section.

#include "FuzzInput.h"

#include <storage/ResourceArchive.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	FuzzInput input(data, size);
	if (!input.Ok())
		return 0;
	// The input as an executable: its section table, wherever it points.
	std::vector<storage_private::ResourceItem> items;
	storage_private::read_file_resources(input.Fd(), &items);
	// The input as an archive that fills it.
	items.clear();
	if (storage_private::read_resource_archive(input.Fd(), 0, size, &items) != B_OK)
		return 0;
	// What was read writes back to an archive that reads the same.
	std::vector<uint8> rebuilt = storage_private::build_resource_archive(items);
	FuzzInput again(rebuilt.data(), rebuilt.size());
	std::vector<storage_private::ResourceItem> reread;
	if (storage_private::read_resource_archive(again.Fd(), 0, rebuilt.size(), &reread) != B_OK
		|| reread.size() != items.size()) {
		abort();
	}
	for (size_t i = 0; i < items.size(); i++) {
		if (reread[i].type != items[i].type || reread[i].id != items[i].id
			|| reread[i].name != items[i].name || reread[i].data != items[i].data) {
			abort();
		}
	}
	return 0;
}
