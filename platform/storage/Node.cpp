/*
 * Keeps one open descriptor for a node and syncs it, changes its permissions and reaches its
 * attributes through that descriptor. The SetTo overloads reduce their arguments to one absolute
 * path and pass it to the virtual _OpenPath, which here ends in _Open. _Open releases the earlier
 * node before it opens the next, so a failed SetTo leaves no node open. The operations check
 * fStatus before they use fFd.
 */
#include <storage/Node.h>

#include <storage/AttributeIO.h>
#include <storage/Directory.h>
#include <storage/Entry.h>
#include <storage/PathUtil.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using storage_private::errno_status;

namespace {

std::string attribute_name(const char* name)
{
	return std::string("user.") + name;
}

}  // namespace

BNode::BNode() = default;
// A virtual call made during construction reaches BNode's own _OpenPath, never an override. A
// derived class that opens differently has to call SetTo from its own constructor. The result is
// left for InitCheck.
BNode::BNode(const char* path) { SetTo(path); }
BNode::BNode(const entry_ref* ref) { SetTo(ref); }
BNode::BNode(const BEntry* entry) { SetTo(entry); }
BNode::BNode(const BDirectory* dir, const char* path) { SetTo(dir, path); }

// Closes the descriptor directly, since an Unset override of a derived class can no longer run at
// this point.
BNode::~BNode()
{
	if (fFd >= 0)
		close(fFd);
}

status_t BNode::InitCheck() const
{
	return fStatus;
}

// The folder must be initialised even when path is absolute, in which case join_path ignores the
// folder.
status_t BNode::_PathOf(const BDirectory* dir, const char* path, std::string* full)
{
	if (dir == nullptr || path == nullptr || dir->InitCheck() != B_OK)
		return B_BAD_VALUE;
	*full = storage_private::join_path(dir->_Path(), path);
	return B_OK;
}

status_t BNode::_PathOf(const entry_ref* ref, std::string* full)
{
	if (ref == nullptr || ref->Path().empty())
		return B_BAD_VALUE;
	*full = ref->Path();
	return B_OK;
}

status_t BNode::_PathOf(const BEntry* entry, std::string* full)
{
	if (entry == nullptr || entry->InitCheck() != B_OK)
		return B_BAD_VALUE;
	*full = entry->_Path();
	return B_OK;
}

status_t BNode::SetTo(const char* path)
{
	if (path == nullptr || *path == '\0') {
		Unset();
		return fStatus = B_BAD_VALUE;
	}
	// normalize_path gives "" when the current folder is unknown; open then fails and its error
	// becomes the status.
	return _OpenPath(storage_private::normalize_path(path));
}

status_t BNode::SetTo(const entry_ref* ref)
{
	std::string full;
	status_t status = _PathOf(ref, &full);
	if (status != B_OK) {
		// Unset sets B_NO_INIT, so the real cause has to be stored after it.
		Unset();
		return fStatus = status;
	}
	return _OpenPath(full);
}

status_t BNode::SetTo(const BEntry* entry)
{
	std::string full;
	status_t status = _PathOf(entry, &full);
	if (status != B_OK) {
		Unset();
		return fStatus = status;
	}
	return _OpenPath(full);
}

status_t BNode::SetTo(const BDirectory* dir, const char* path)
{
	std::string full;
	status_t status = _PathOf(dir, path, &full);
	if (status != B_OK) {
		Unset();
		return fStatus = status;
	}
	return _OpenPath(full);
}

// Read-only is enough for fsync and fchmod, and it lets folders be opened too, which open refuses
// for writing.
status_t BNode::_OpenPath(const std::string& path)
{
	return _Open(path, O_RDONLY);
}

// mode counts only when flags ask for a file to be created. O_CLOEXEC keeps the descriptor out of
// programs this process executes.
status_t BNode::_Open(const std::string& path, int flags, mode_t mode)
{
	Unset();
	// Never waits: a fifo in a file's place opens at once, for the caller
	// to refuse.
	int fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
	if (fd < 0)
		return fStatus = errno_status();
	fFd = fd;
	fPath = path;
	return fStatus = B_OK;
}

void BNode::Unset()
{
	if (fFd >= 0)
		close(fFd);
	fFd = -1;
	fPath.clear();
	fStatus = B_NO_INIT;
}

status_t BNode::Sync()
{
	if (fStatus != B_OK)
		return fStatus;
	return fsync(fFd) == 0 ? B_OK : errno_status();
}

status_t BNode::SetPermissions(mode_t permissions)
{
	if (fStatus != B_OK)
		return fStatus;
	return fchmod(fFd, permissions) == 0 ? B_OK : errno_status();
}

// The type code is ignored. The value is fetched whole, since get takes no offset: one call asks
// for its length, a second reads it, and the part wanted is copied out.
ssize_t BNode::ReadAttr(const char* name, type_code, off_t offset, void* buffer, size_t size) const
{
	if (name == nullptr || buffer == nullptr || offset < 0)
		return B_BAD_VALUE;
	if (fStatus != B_OK)
		return fStatus;
	const auto& io = storage_private::attribute_io();
	std::string attr = attribute_name(name);
	ssize_t length = io.get(fFd, attr.c_str(), nullptr, 0);
	if (length < 0)
		return errno == ENODATA ? B_ENTRY_NOT_FOUND : errno_status();
	std::vector<char> value(static_cast<size_t>(length));
	length = io.get(fFd, attr.c_str(), value.data(), value.size());
	if (length < 0)
		return errno == ENODATA ? B_ENTRY_NOT_FOUND : errno_status();
	// length is now the second call's answer, so a value that shrank in between is not overread.
	// With 10 bytes, offset 8 and size 16 copy 2 bytes; offset 10 gives 0.
	if (offset >= length)
		return 0;
	size_t count = std::min(size, size_t(length - offset));
	std::copy(value.begin() + offset, value.begin() + offset + ssize_t(count), static_cast<char*>(buffer));
	return ssize_t(count);
}

// The set call takes no offset, so only offset 0 is accepted. A null buffer is allowed for an
// empty value.
ssize_t BNode::WriteAttr(const char* name, type_code, off_t offset, const void* buffer, size_t size)
{
	if (name == nullptr || (buffer == nullptr && size > 0) || offset != 0)
		return B_BAD_VALUE;
	if (fStatus != B_OK)
		return fStatus;
	std::string attr = attribute_name(name);
	if (storage_private::attribute_io().set(fFd, attr.c_str(), buffer, size) != 0)
		return errno_status();
	return ssize_t(size);
}

status_t BNode::RemoveAttr(const char* name)
{
	if (name == nullptr)
		return B_BAD_VALUE;
	if (fStatus != B_OK)
		return fStatus;
	std::string attr = attribute_name(name);
	if (storage_private::attribute_io().remove(fFd, attr.c_str()) != 0)
		return errno == ENODATA ? B_ENTRY_NOT_FOUND : errno_status();
	return B_OK;
}
