#ifndef PLATFORM_STORAGE_STORAGEDEFS_H
#define PLATFORM_STORAGE_STORAGEDEFS_H

// Limits and open modes of the storage kit.

#include <support/SupportDefs.h>

#include <fcntl.h>

constexpr int32 B_FILE_NAME_LENGTH = 256;
constexpr int32 B_PATH_NAME_LENGTH = 1024;
constexpr int32 B_ATTR_NAME_LENGTH = B_FILE_NAME_LENGTH - 1;
// A MIME type string, its terminator included.
constexpr int32 B_MIME_TYPE_LENGTH = 256;

// Open modes of BFile; one access mode, or-ed with any of the rest.
enum : uint32 {
	B_READ_ONLY = O_RDONLY,
	B_WRITE_ONLY = O_WRONLY,
	B_READ_WRITE = O_RDWR,
	B_FAIL_IF_EXISTS = O_EXCL,
	B_CREATE_FILE = O_CREAT,
	B_ERASE_FILE = O_TRUNC,
	B_OPEN_AT_END = O_APPEND
};

enum node_flavor {
	B_FILE_NODE = 0x01,
	B_SYMLINK_NODE = 0x02,
	B_DIRECTORY_NODE = 0x04,
	B_ANY_NODE = 0x07
};

#endif
