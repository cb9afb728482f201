/*
 * Finds one section of an open ELF file by name and reports where its bytes lie. The file header
 * selects a field layout and a byte order, section 0 supplies the values that do not fit the
 * header, and then the section table and the section names are read whole and scanned in order.
 * Counts, offsets and sizes from the file are checked against its real size before a buffer is
 * sized by them, so a damaged header cannot ask for a huge allocation. Reads go through pread, so
 * the descriptor's position stays where it was.
 */
#include <storage/ElfSection.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace storage_private {

namespace {

// Where the fields lie, by class: the file header's section table fields,
// and a section header's name, type, offset, size and link.
struct ElfLayout {
	size_t headerSize;
	size_t tableOffsetAt, tableOffsetSize;
	size_t entrySizeAt, countAt, namesIndexAt;
	size_t entrySize;
	size_t nameAt, typeAt, offsetAt, sizeAt, fieldSize, linkAt;
};

// The values follow the member order of ElfLayout. With kElf32 the size field of section 3 is the
// 4 bytes at 3 * 40 + 20 = 140 of the table; with kElf64 it is the 8 bytes at 3 * 64 + 32 = 224.
constexpr ElfLayout kElf32 = {52, 0x20, 4, 0x2E, 0x30, 0x32, 40, 0, 4, 16, 20, 4, 24};
constexpr ElfLayout kElf64 = {64, 0x28, 8, 0x3A, 0x3C, 0x3E, 64, 0, 4, 24, 32, 8, 40};

constexpr uint32 kNoBits = 8;			   // SHT_NOBITS: a section without bytes in the file
constexpr uint16 kExtendedIndex = 0xffff;  // SHN_XINDEX
// More sections, and longer names, than any program has: larger is damage.
constexpr uint64 kMaxSections = 1u << 20;
constexpr uint64 kMaxNamesSize = 16u << 20;

class Reader {
public:
	Reader(const uint8* bytes, bool bigEndian)
		: fBytes(bytes),
		  fBigEndian(bigEndian)
	{}

	// Builds the number from its most significant byte down, so the host's own byte order plays no
	// part. Bytes 34 12 read as little endian with size 2 take byte 1 first and then byte 0,
	// giving 0x1234. The caller must keep at + size within the buffer and size at 8 or less.
	uint64 Get(size_t at, size_t size) const
	{
		uint64 value = 0;
		for (size_t i = 0; i < size; i++) {
			size_t byte = fBigEndian ? i : size - 1 - i;
			value = value << 8 | fBytes[at + byte];
		}
		return value;
	}

private:
	const uint8* fBytes;
	bool fBigEndian;
};

// Repeats pread because one call may return fewer bytes than asked. Reaching the end of the file
// early counts as failure; a size of 0 succeeds without reading.
bool read_fully(int fd, uint64 position, void* buffer, size_t size)
{
	uint8* at = static_cast<uint8*>(buffer);
	while (size > 0) {
		ssize_t done = pread(fd, at, size, off_t(position));
		if (done < 0 && errno == EINTR)
			continue;
		if (done <= 0)
			return false;
		at += done;
		position += uint64(done);
		size -= size_t(done);
	}
	return true;
}

struct Section {
	uint32 name;
	uint32 type;
	uint64 offset;
	uint64 size;
	uint32 link;
};

Section section_at(const std::vector<uint8>& table, size_t index, const ElfLayout& layout,
	bool bigEndian)
{
	Reader reader(table.data() + index * layout.entrySize, bigEndian);
	return {uint32(reader.Get(layout.nameAt, 4)), uint32(reader.Get(layout.typeAt, 4)),
		reader.Get(layout.offsetAt, layout.fieldSize), reader.Get(layout.sizeAt, layout.fieldSize),
		uint32(reader.Get(layout.linkAt, 4))};
}

// Compares by subtraction because offset + size could wrap around in 64 bits. In a file of 100
// bytes, offset 90 with size 10 passes and size 11 does not.
bool inside(uint64 offset, uint64 size, uint64 fileSize)
{
	return offset <= fileSize && size <= fileSize - offset;
}

}  // namespace

status_t find_elf_section(int fd, const char* name, off_t* offset, uint64* size)
{
	struct stat info;
	if (fd < 0 || name == nullptr || fstat(fd, &info) != 0)
		return B_BAD_VALUE;
	const uint64 fileSize = uint64(info.st_size);
	uint8 header[64];
	if (fileSize < kElf32.headerSize)
		return B_ENTRY_NOT_FOUND;
	// A 32-bit file may be as short as 52 bytes, so the read asks for no more than the file has.
	// The later check against layout.headerSize makes sure the fields used were really filled.
	if (!read_fully(fd, 0, header, std::min<uint64>(sizeof(header), fileSize)))
		return B_IO_ERROR;
	if (memcmp(header,
			"\x7f"
			"ELF",
			4)
			!= 0
		|| (header[4] != 1 && header[4] != 2)
		|| (header[5] != 1 && header[5] != 2))
		return B_ENTRY_NOT_FOUND;
	const ElfLayout& layout = header[4] == 2 ? kElf64 : kElf32;
	const bool bigEndian = header[5] == 2;
	if (fileSize < layout.headerSize)
		return B_BAD_DATA;
	Reader fields(header, bigEndian);
	const uint64 tableOffset = fields.Get(layout.tableOffsetAt, layout.tableOffsetSize);
	uint64 count = fields.Get(layout.countAt, 2);
	uint32 namesIndex = uint32(fields.Get(layout.namesIndexAt, 2));
	if (tableOffset == 0)
		return B_ENTRY_NOT_FOUND;
	// The true count is not known yet, so just the first entry is checked here; the whole table is
	// checked once section 0 has been read.
	if (fields.Get(layout.entrySizeAt, 2) != layout.entrySize
		|| !inside(tableOffset, layout.entrySize, fileSize))
		return B_BAD_DATA;

	// Section 0 holds the count and the names' index when they do not fit
	// the file header.
	std::vector<uint8> first(layout.entrySize);
	if (!read_fully(fd, tableOffset, first.data(), first.size()))
		return B_IO_ERROR;
	const Section zero = section_at(first, 0, layout, bigEndian);
	if (count == 0)
		count = zero.size;
	if (namesIndex == kExtendedIndex)
		namesIndex = zero.link;
	// The limit on count is tested first, which keeps count * entrySize from overflowing: at most
	// 2^20 * 64 = 2^26 bytes. The index test also refuses a count that is still 0.
	if (count > kMaxSections || !inside(tableOffset, count * layout.entrySize, fileSize)
		|| namesIndex >= count)
		return B_BAD_DATA;
	std::vector<uint8> table(size_t(count * layout.entrySize));
	if (!read_fully(fd, tableOffset, table.data(), table.size()))
		return B_IO_ERROR;

	const Section names = section_at(table, namesIndex, layout, bigEndian);
	if (names.type == kNoBits || !inside(names.offset, names.size, fileSize)
		|| names.size > kMaxNamesSize)
		return B_BAD_DATA;
	// std::string keeps a zero byte after its last character, so the strcmp below stops even when
	// the names in the file lack their final terminator.
	std::string strings(size_t(names.size), '\0');
	if (!read_fully(fd, names.offset, strings.data(), strings.size()))
		return B_IO_ERROR;

	for (size_t i = 0; i < count; i++) {
		const Section section = section_at(table, i, layout, bigEndian);
		// A name offset outside the names cannot match, so that section is passed over and the
		// search goes on.
		if (section.name >= strings.size() || strcmp(strings.c_str() + section.name, name) != 0)
			continue;
		// The first section with the name decides the answer, even if a later one has the same
		// name. The outputs are written on success alone.
		if (section.type == kNoBits)
			return B_ENTRY_NOT_FOUND;
		if (!inside(section.offset, section.size, fileSize))
			return B_BAD_DATA;
		*offset = off_t(section.offset);
		*size = section.size;
		return B_OK;
	}
	return B_ENTRY_NOT_FOUND;
}

}  // namespace storage_private
