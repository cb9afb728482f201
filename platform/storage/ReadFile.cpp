#include <storage/ReadFile.h>

#include <storage/PathUtil.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using storage_private::errno_status;

namespace {

// Opened without waiting, then checked for what it is: only then does a
// read follow, in blocking mode as for any file.
status_t OpenRegular(const char* path, size_t limit, int* fd, off_t* size)
{
	*fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
	if (*fd < 0)
		return errno_status();
	struct stat info;
	status_t status = B_OK;
	if (fstat(*fd, &info) != 0)
		status = errno_status();
	else if (S_ISDIR(info.st_mode))
		status = B_IS_A_DIRECTORY;
	else if (!S_ISREG(info.st_mode))
		status = B_BAD_TYPE;
	else if (uint64(info.st_size) > limit)
		status = B_FILE_TOO_LARGE;
	else if (fcntl(*fd, F_SETFL, fcntl(*fd, F_GETFL) & ~O_NONBLOCK) != 0)
		status = errno_status();
	if (status != B_OK) {
		close(*fd);
		*fd = -1;
	}
	*size = info.st_size;
	return status;
}

}  // namespace

status_t read_file(const char* path, size_t limit, std::string* content)
{
	if (path == nullptr || *path == '\0' || content == nullptr)
		return B_BAD_VALUE;
	content->clear();
	int fd = -1;
	off_t size = 0;
	status_t status = OpenRegular(path, limit, &fd, &size);
	if (status != B_OK)
		return status;
	content->reserve(size_t(size));
	char buffer[16 * 1024];
	// A file that grows while it is read stops at the limit all the same.
	while (status == B_OK && content->size() <= limit) {
		ssize_t count = read(fd, buffer, sizeof(buffer));
		if (count < 0 && errno == EINTR)
			continue;
		if (count < 0)
			status = errno_status();
		else if (count == 0)
			break;
		else
			content->append(buffer, size_t(count));
	}
	close(fd);
	if (status == B_OK && content->size() > limit)
		status = B_FILE_TOO_LARGE;
	if (status != B_OK)
		content->clear();
	return status;
}

std::string file_problem(status_t status)
{
	switch (status) {
		case B_ENTRY_NOT_FOUND:
			return "does not exist";
		case B_IS_A_DIRECTORY:
			return "is a folder, not a file";
		case B_BAD_TYPE:
			return "is not a regular file";
		case B_FILE_TOO_LARGE:
			return "is too large";
		case B_PERMISSION_DENIED:
			return "may not be read or written";
		case B_READ_ONLY_DEVICE:
			return "is on a disk that may not be written";
		case B_DEVICE_FULL:
			return "does not fit on the disk";
		case B_LINK_LIMIT:
			return "is a loop of links";
		case B_NOT_A_DIRECTORY:
			return "is in a folder that is not one";
		case B_BAD_DATA:
			return "is damaged";
		default:
			// An errno without a code of its own is that errno negated.
			if (status < 0 && status > -4096)
				return std::string("cannot be used: ") + strerror(-status);
			return "cannot be used (error " + std::to_string(status) + ")";
	}
}
