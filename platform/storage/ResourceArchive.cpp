/*
 * Builds a resource archive in memory and reads one back out of an open file. The reader starts
 * from the footer, checks sizes before it allocates, then the hash, then each index entry, and
 * fills the caller's list only when everything has passed. The builder writes the same fields in
 * the same order and widths, so a change to one side needs the same change to the other. Numbers
 * are split into bytes by shifting, which makes the result independent of the host's byte order.
 */
#include <storage/ResourceArchive.h>

#include <storage/ElfSection.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace storage_private {

namespace {

constexpr char kMagic[8] = {'R', 'S', 'R', 'C', 'A', 'R', 'C', '1'};
// type, id, offset, size, name length
constexpr size_t kIndexEntryHead = 4 + 4 + 8 + 8 + 4;

uint32 fnv1a(const uint8* data, size_t size)
{
	uint32 hash = 2166136261u;
	// The xor comes before the multiplication, as FNV-1a requires, and the product wraps at 32
	// bits.
	for (size_t i = 0; i < size; i++) {
		hash ^= data[i];
		hash *= 16777619u;
	}
	return hash;
}

// Lowest byte first: 0x0102 is stored as 02 01 00 00.
void put32(std::vector<uint8>& out, uint32 v)
{
	for (int shift = 0; shift < 32; shift += 8)
		out.push_back(uint8(v >> shift));
}

void put64(std::vector<uint8>& out, uint64 v)
{
	for (int shift = 0; shift < 64; shift += 8)
		out.push_back(uint8(v >> shift));
}

uint32 get32(const uint8* at)
{
	// Each byte is widened before its shift; left as int, a top byte of 0x80 or more would
	// overflow at << 24.
	return uint32(at[0]) | uint32(at[1]) << 8 | uint32(at[2]) << 16 | uint32(at[3]) << 24;
}

uint64 get64(const uint8* at)
{
	return uint64(get32(at)) | uint64(get32(at + 4)) << 32;
}

// pread may give less than asked, so it is repeated from where it stopped. Reaching the file's end
// early is a failure. The descriptor's own position does not move.
bool read_fully(int fd, off_t position, void* buffer, size_t size)
{
	uint8* at = static_cast<uint8*>(buffer);
	while (size > 0) {
		ssize_t done = pread(fd, at, size, position);
		if (done < 0 && errno == EINTR)
			continue;
		if (done <= 0)
			return false;
		at += done;
		position += done;
		size -= size_t(done);
	}
	return true;
}

}  // namespace

status_t read_resource_archive(int fd, off_t start, uint64 size, std::vector<ResourceItem>* items)
{
	struct stat info;
	if (fd < 0 || items == nullptr || start < 0 || fstat(fd, &info) != 0)
		return B_BAD_VALUE;
	// Written as a subtraction because start + size could overflow; the first test keeps the
	// difference from going below zero.
	if (uint64(start) > uint64(info.st_size) || size > uint64(info.st_size) - uint64(start))
		return B_BAD_DATA;
	if (size < kResourceFooterSize)
		return B_ENTRY_NOT_FOUND;
	uint8 footer[kResourceFooterSize];
	if (!read_fully(fd, off_t(start + off_t(size - kResourceFooterSize)), footer, sizeof(footer)))
		return B_IO_ERROR;
	// Without the magic there is no archive; once it matches, whatever is inconsistent counts as
	// damage.
	if (memcmp(footer, kMagic, sizeof(kMagic)) != 0)
		return B_ENTRY_NOT_FOUND;
	uint64 archiveSize = get64(footer + 8);
	uint64 indexOffset = get64(footer + 16);
	uint32 count = get32(footer + 24);
	uint32 hash = get32(footer + 28);
	// The order matters: archiveSize equals size, known to hold a footer, before the footer is
	// subtracted from it. The maximum is enforced before the allocation below.
	if (archiveSize != size || archiveSize > kMaxResourceArchiveSize
		|| indexOffset > archiveSize - kResourceFooterSize) {
		return B_BAD_DATA;
	}
	uint64 indexSize = archiveSize - kResourceFooterSize - indexOffset;
	// An entry takes at least 28 bytes, so a 100-byte index can hold 3 at most and a higher count
	// is refused here.
	if (count > indexSize / kIndexEntryHead)
		return B_BAD_DATA;
	std::vector<uint8> archive(size_t(archiveSize - kResourceFooterSize));
	if (!read_fully(fd, off_t(start), archive.data(), archive.size()))
		return B_IO_ERROR;
	const uint8* index = archive.data() + indexOffset;
	if (fnv1a(archive.data(), archive.size()) != hash)
		return B_BAD_DATA;

	std::vector<ResourceItem> result;
	size_t at = 0;
	for (uint32 i = 0; i < count; i++) {
		// at never exceeds indexSize, so this difference cannot wrap.
		if (indexSize - at < kIndexEntryHead)
			return B_BAD_DATA;
		const uint8* entry = index + at;
		ResourceItem item;
		item.type = get32(entry);
		item.id = int32(get32(entry + 4));
		uint64 offset = get64(entry + 8);
		// From here to the end of the loop body, size is this resource's and hides the parameter.
		uint64 size = get64(entry + 16);
		uint32 nameLength = get32(entry + 24);
		at += kIndexEntryHead;
		// Data must lie wholly before the index. Testing offset first keeps indexOffset - offset
		// from wrapping.
		if (nameLength > indexSize - at || offset > indexOffset || size > indexOffset - offset)
			return B_BAD_DATA;
		item.name.assign(reinterpret_cast<const char*>(index + at), nameLength);
		// A name with a NUL inside would be cut short wherever it is used as a C string.
		if (item.name.find('\0') != std::string::npos)
			return B_BAD_DATA;
		at += nameLength;
		item.data.assign(archive.begin() + ssize_t(offset), archive.begin() + ssize_t(offset + size));
		result.push_back(std::move(item));
	}
	// Bytes left after the last entry mean that the count and the index disagree.
	if (at != indexSize)
		return B_BAD_DATA;
	*items = std::move(result);
	return B_OK;
}

status_t read_file_resources(int fd, std::vector<ResourceItem>* items)
{
	off_t start;
	uint64 size;
	status_t status = find_elf_section(fd, kResourceSectionName, &start, &size);
	if (status != B_OK)
		return status;
	return read_resource_archive(fd, start, size, items);
}

// The index is gathered apart, since it follows all the data. No items give a bare footer, which
// reads back as an empty list.
std::vector<uint8> build_resource_archive(const std::vector<ResourceItem>& items)
{
	std::vector<uint8> archive;
	std::vector<uint8> index;
	for (const ResourceItem& item : items) {
		uint64 offset = archive.size();
		archive.insert(archive.end(), item.data.begin(), item.data.end());
		put32(index, item.type);
		put32(index, uint32(item.id));
		put64(index, offset);
		put64(index, item.data.size());
		put32(index, uint32(item.name.size()));
		index.insert(index.end(), item.name.begin(), item.name.end());
	}
	uint64 indexOffset = archive.size();
	archive.insert(archive.end(), index.begin(), index.end());
	archive.insert(archive.end(), kMagic, kMagic + sizeof(kMagic));
	// The size is taken before put64 appends anything. With 10 data and 31 index bytes it is 49
	// after the magic, and 49 - 8 + 32 = 73 is the finished archive.
	put64(archive, archive.size() - sizeof(kMagic) + kResourceFooterSize);
	put64(archive, indexOffset);
	put32(archive, uint32(items.size()));
	// The hash stops where the footer begins, the same range the reader loads and hashes.
	put32(archive, fnv1a(archive.data(), size_t(indexOffset + index.size())));
	return archive;
}

}  // namespace storage_private
