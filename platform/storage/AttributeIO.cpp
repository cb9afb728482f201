/*
 * Reaches the attribute calls through an atomic pointer to a table of functions, at first the
 * host's.
 */
#include <storage/AttributeIO.h>

#include <atomic>
#include <sys/xattr.h>

namespace storage_private {

namespace {

ssize_t host_get(int fd, const char* name, void* buffer, size_t size)
{
	return fgetxattr(fd, name, buffer, size);
}

int host_set(int fd, const char* name, const void* buffer, size_t size)
{
	// Flags of 0 create the attribute or replace its value.
	return fsetxattr(fd, name, buffer, size, 0);
}

int host_remove(int fd, const char* name)
{
	return fremovexattr(fd, name);
}

const AttributeIO kHostIO = {host_get, host_set, host_remove};
std::atomic<const AttributeIO*> sIO{&kHostIO};

}  // namespace

const AttributeIO& attribute_io()
{
	return *sIO.load();
}

void set_attribute_io(const AttributeIO* io)
{
	// Only the pointer is kept, so the table must outlive its use.
	sIO.store(io != nullptr ? io : &kHostIO);
}

}  // namespace storage_private
