#ifndef PLATFORM_STORAGE_ATTRIBUTEIO_H
#define PLATFORM_STORAGE_ATTRIBUTEIO_H

// Platform-internal: the calls behind node attributes, replaceable so that
// tests can act as a file system without attribute support. Each returns
// what the host's f*xattr call returns and sets errno the same way.

#include <cstddef>
#include <sys/types.h>

namespace storage_private {

struct AttributeIO {
	ssize_t (*get)(int fd, const char* name, void* buffer, size_t size);
	int (*set)(int fd, const char* name, const void* buffer, size_t size);
	int (*remove)(int fd, const char* name);
};

const AttributeIO& attribute_io();
// Null restores the host's calls.
void set_attribute_io(const AttributeIO* io);

}  // namespace storage_private

#endif
