#ifndef PLATFORM_STORAGE_RESOURCEARCHIVE_H
#define PLATFORM_STORAGE_RESOURCEARCHIVE_H

// Platform-internal: the resource archive that the resource compiler
// appends to an executable and BResources reads back.
//
// Layout, all numbers little-endian, offsets from the archive's start:
//   data      the resources' bytes, one after another
//   index     per resource: type (u32), id (i32), data offset (u64),
//             data size (u64), name length (u32), name bytes (no NUL)
//   footer    32 bytes: magic "RSRCARC1", archive size including the
//             footer (u64), index offset (u64), resource count (u32),
//             FNV-1a hash of the data and index bytes (u32)
// The footer ends the file, so the archive is found from the end. Anything
// that does not check out (magic, sizes, ranges, hash) means "no archive".

#include <support/SupportDefs.h>

#include <string>
#include <vector>

namespace storage_private {

struct ResourceItem {
	type_code type;
	int32 id;
	std::string name;
	std::vector<uint8> data;
};

constexpr size_t kResourceFooterSize = 32;
// Archives larger than this are refused as damaged.
constexpr uint64 kMaxResourceArchiveSize = 256u << 20;

// Reads the archive at the end of the open file. On success fills items and
// the archive's start offset; B_ENTRY_NOT_FOUND when there is none,
// B_BAD_DATA when it is damaged.
status_t read_resource_archive(int fd, std::vector<ResourceItem>* items, off_t* archiveStart);

// The archive's bytes for these resources.
std::vector<uint8> build_resource_archive(const std::vector<ResourceItem>& items);

} // namespace storage_private

#endif
