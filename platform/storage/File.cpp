/*
 * Opens regular files and reads, writes and sizes them through the descriptor kept by BNode. The
 * SetTo variants turn their arguments into a path and end in _OpenWithMode, which refuses what is
 * not a regular file and records the mode in fMode. The stream methods check the status first and,
 * where they depend on it, the access mode before the system call. An error is returned in place
 * of the byte count or position, so callers must test for a negative result.
 */
#include <storage/File.h>

#include <storage/Directory.h>
#include <storage/Entry.h>
#include <storage/PathUtil.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using storage_private::errno_status;

namespace {

// The access mode is a value within these bits, not a flag of its own: O_RDONLY is 0 on Linux, so
// it has to be masked out and compared.
constexpr uint32 kAccessMask = O_RDONLY | O_WRONLY | O_RDWR;

}  // namespace

BFile::BFile() = default;
BFile::BFile(const char* path, uint32 openMode) { SetTo(path, openMode); }
BFile::BFile(const entry_ref* ref, uint32 openMode) { SetTo(ref, openMode); }
BFile::BFile(const BEntry* entry, uint32 openMode) { SetTo(entry, openMode); }
BFile::BFile(const BDirectory* dir, const char* path, uint32 openMode) { SetTo(dir, path, openMode); }
BFile::~BFile() = default;

// This open hook carries no mode, so a file opened through it can be read but not written.
status_t BFile::_OpenPath(const std::string& path)
{
	return _OpenWithMode(path, B_READ_ONLY);
}

status_t BFile::_OpenWithMode(const std::string& path, uint32 openMode,
	mode_t permissions)
{
	// B_OPEN_AT_END moves the position instead of opening for appending,
	// so that WriteAt still writes where it is told.
	int flags = int(openMode & ~uint32(O_APPEND));
	status_t status = _Open(path, flags, permissions);
	fMode = status == B_OK ? openMode : 0;
	if (status != B_OK)
		return status;
	// A file is a regular file: a folder, fifo, socket or device in its
	// place is refused, and the descriptor then waits as a file's does.
	struct stat info;
	// The tests run in order and the first that fails gives the status. The last one clears
	// O_NONBLOCK and passes the other flags back as F_GETFL reported them.
	status = fstat(_Fd(), &info) != 0									  ? errno_status()
		: S_ISDIR(info.st_mode)											  ? B_IS_A_DIRECTORY
		: !S_ISREG(info.st_mode)										  ? B_BAD_TYPE
		: fcntl(_Fd(), F_SETFL, fcntl(_Fd(), F_GETFL) & ~O_NONBLOCK) != 0 ? errno_status()
																		  : B_OK;
	if (status != B_OK) {
		Unset();
		// Set after Unset, so that InitCheck reports why the file was refused.
		_SetStatus(status);
		fMode = 0;
		return status;
	}
	// The end is looked up once, at opening. Data that another writer appends later does not move
	// this position.
	if (openMode & B_OPEN_AT_END)
		lseek(_Fd(), 0, SEEK_END);
	return B_OK;
}

status_t BFile::SetTo(const char* path, uint32 openMode)
{
	// A bad argument also unsets the file held before; the object does not fall back to it. The
	// other variants do the same.
	if (path == nullptr || *path == '\0') {
		Unset();
		_SetStatus(B_BAD_VALUE);
		return B_BAD_VALUE;
	}
	return _OpenWithMode(storage_private::normalize_path(path), openMode);
}

status_t BFile::SetTo(const entry_ref* ref, uint32 openMode)
{
	std::string full;
	status_t status = _PathOf(ref, &full);
	if (status != B_OK) {
		Unset();
		_SetStatus(status);
		return status;
	}
	return _OpenWithMode(full, openMode);
}

status_t BFile::SetTo(const BEntry* entry, uint32 openMode)
{
	std::string full;
	status_t status = _PathOf(entry, &full);
	if (status != B_OK) {
		Unset();
		_SetStatus(status);
		return status;
	}
	return _OpenWithMode(full, openMode);
}

status_t BFile::SetTo(const BDirectory* dir, const char* path, uint32 openMode)
{
	// The permissions matter only when the open creates the file. The umask is taken off: 0644
	// under a umask of 077 gives 0600.
	return SetTo(dir, path, openMode, 0644);
}

status_t BFile::SetTo(const BDirectory* dir, const char* path, uint32 openMode,
	mode_t permissions)
{
	std::string full;
	status_t status = _PathOf(dir, path, &full);
	if (status != B_OK) {
		Unset();
		_SetStatus(status);
		return status;
	}
	return _OpenWithMode(full, openMode, permissions);
}

void BFile::Unset()
{
	BNode::Unset();
	fMode = 0;
}

// A cleared fMode of 0 looks the same as O_RDONLY, so InitCheck has to be asked as well.
bool BFile::IsReadable() const
{
	uint32 access = fMode & kAccessMask;
	return InitCheck() == B_OK && (access == O_RDONLY || access == O_RDWR);
}

bool BFile::IsWritable() const
{
	uint32 access = fMode & kAccessMask;
	return InitCheck() == B_OK && (access == O_WRONLY || access == O_RDWR);
}

// Moves the position by the bytes read. The result may be less than size, and 0 means the end of
// the file; only a call interrupted by a signal is repeated.
ssize_t BFile::Read(void* buffer, size_t size)
{
	if (InitCheck() != B_OK)
		return InitCheck();
	if (buffer == nullptr)
		return B_BAD_VALUE;
	if (!IsReadable())
		return B_NOT_ALLOWED;
	ssize_t done;
	do {
		done = read(_Fd(), buffer, size);
	} while (done < 0 && errno == EINTR);
	return done < 0 ? errno_status() : done;
}

// May write fewer bytes than asked, so a caller that needs them all must go on with the rest.
ssize_t BFile::Write(const void* buffer, size_t size)
{
	if (InitCheck() != B_OK)
		return InitCheck();
	if (buffer == nullptr)
		return B_BAD_VALUE;
	if (!IsWritable())
		return B_NOT_ALLOWED;
	ssize_t done;
	do {
		done = write(_Fd(), buffer, size);
	} while (done < 0 && errno == EINTR);
	return done < 0 ? errno_status() : done;
}

// pread takes its own position and leaves the stream's where it was, so this can be mixed with
// Read.
ssize_t BFile::ReadAt(off_t position, void* buffer, size_t size)
{
	if (InitCheck() != B_OK)
		return InitCheck();
	if (buffer == nullptr || position < 0)
		return B_BAD_VALUE;
	if (!IsReadable())
		return B_NOT_ALLOWED;
	ssize_t done;
	do {
		done = pread(_Fd(), buffer, size, position);
	} while (done < 0 && errno == EINTR);
	return done < 0 ? errno_status() : done;
}

// Leaves the stream position alone too. Writing past the end makes the file longer, and the gap
// reads as zeros.
ssize_t BFile::WriteAt(off_t position, const void* buffer, size_t size)
{
	if (InitCheck() != B_OK)
		return InitCheck();
	if (buffer == nullptr || position < 0)
		return B_BAD_VALUE;
	if (!IsWritable())
		return B_NOT_ALLOWED;
	ssize_t done;
	do {
		done = pwrite(_Fd(), buffer, size, position);
	} while (done < 0 && errno == EINTR);
	return done < 0 ? errno_status() : done;
}

// seekMode goes straight to lseek, so it must be one of its SEEK_ values. A position past the end
// is accepted and does not change the size by itself.
off_t BFile::Seek(off_t position, uint32 seekMode)
{
	if (InitCheck() != B_OK)
		return InitCheck();
	off_t result = lseek(_Fd(), position, int(seekMode));
	return result < 0 ? off_t(errno_status()) : result;
}

off_t BFile::Position() const
{
	if (InitCheck() != B_OK)
		return InitCheck();
	off_t result = lseek(_Fd(), 0, SEEK_CUR);
	return result < 0 ? off_t(errno_status()) : result;
}

// Cuts the file or extends it with zeros, but does not move the position. After shrinking from 100
// bytes to 10 with the position at 100, the next Write lands at 100 and leaves zeros from 10 to
// 99.
status_t BFile::SetSize(off_t size)
{
	if (InitCheck() != B_OK)
		return InitCheck();
	if (size < 0)
		return B_BAD_VALUE;
	if (!IsWritable())
		return B_NOT_ALLOWED;
	return ftruncate(_Fd(), size) == 0 ? B_OK : errno_status();
}

status_t BFile::GetSize(off_t* size) const
{
	if (size == nullptr)
		return B_BAD_VALUE;
	if (InitCheck() != B_OK)
		return InitCheck();
	struct stat info;
	if (fstat(_Fd(), &info) != 0)
		return errno_status();
	*size = info.st_size;
	return B_OK;
}
