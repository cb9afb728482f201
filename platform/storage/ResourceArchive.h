#ifndef PLATFORM_STORAGE_RESOURCEARCHIVE_H
#define PLATFORM_STORAGE_RESOURCEARCHIVE_H

// Platform-internal: the resource archive that the resource compiler makes
// and the build assembles into an executable's ELF section ".resources"
// (cmake/Program.cmake), which BResources reads back through the file's
// section table. The section is allocated and read-only, loaded with the
// program like its constants, so strip, objcopy and the packaging tools
// keep it.
//
// Layout, all numbers little-endian, offsets from the archive's start:
//   data      the resources' bytes, one after another
//   index     per resource: type (u32), id (i32), data offset (u64),
//             data size (u64), name length (u32), name bytes (no NUL)
//   footer    32 bytes: magic "RSRCARC1", archive size including the
//             footer (u64), index offset (u64), resource count (u32),
//             FNV-1a hash of the data and index bytes (u32)
// The footer ends the section, and the archive fills it. Anything that does
// not check out (magic, sizes, ranges, hash) means "no archive".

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

constexpr const char* kResourceSectionName = ".resources";
constexpr size_t kResourceFooterSize = 32;
// Archives larger than this are refused as damaged.
constexpr uint64 kMaxResourceArchiveSize = 256u << 20;

// Reads the archive that fills size bytes of the open file from start. On
// success fills items; B_ENTRY_NOT_FOUND when those bytes hold none,
// B_BAD_DATA when it is damaged.
status_t read_resource_archive(int fd, off_t start, uint64 size, std::vector<ResourceItem>* items);

// Reads the archive in the resource section of the open executable; the
// answers are read_resource_archive's, and B_ENTRY_NOT_FOUND for a file
// without the section.
status_t read_file_resources(int fd, std::vector<ResourceItem>* items);

// The archive's bytes for these resources.
std::vector<uint8> build_resource_archive(const std::vector<ResourceItem>& items);

}  // namespace storage_private

#endif
