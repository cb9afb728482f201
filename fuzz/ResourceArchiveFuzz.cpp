// The resource archive at the end of an executable.

#include "FuzzInput.h"

#include <storage/ResourceArchive.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	FuzzInput input(data, size);
	if (!input.Ok())
		return 0;
	std::vector<storage_private::ResourceItem> items;
	off_t start = 0;
	if (storage_private::read_resource_archive(input.Fd(), &items, &start) != B_OK)
		return 0;
	// What was read writes back to an archive that reads the same.
	std::vector<uint8> rebuilt = storage_private::build_resource_archive(items);
	FuzzInput again(rebuilt.data(), rebuilt.size());
	std::vector<storage_private::ResourceItem> reread;
	if (storage_private::read_resource_archive(again.Fd(), &reread, nullptr) != B_OK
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
