#ifndef PLATFORM_STORAGE_ELFSECTION_H
#define PLATFORM_STORAGE_ELFSECTION_H

// Platform-internal: finds a named section of an ELF file (32 or 64 bits,
// either byte order) through its section header table, which strip and
// objcopy keep along with every section they do not remove by name.

#include <support/SupportDefs.h>

#include <sys/types.h>

namespace storage_private {

// The file offset and size of the section called name in the open file.
// B_ENTRY_NOT_FOUND when the file is no ELF file or has no such section
// (or one without bytes in the file), B_BAD_DATA when its headers point
// outside the file, B_IO_ERROR when it cannot be read.
status_t find_elf_section(int fd, const char* name, off_t* offset, uint64* size);

}  // namespace storage_private

#endif
