/*
 * Replaces a file's contents in one step. The path is followed through a symbolic link, the mode
 * of the file there is read, and the bytes go to a newly created temporary in the same folder,
 * which a rename puts in place after fsync and close. The helpers report failure through errno, so
 * replace_file turns it into a status before it makes any further call.
 */
#include <storage/ReplaceFile.h>

#include <storage/PathUtil.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using storage_private::errno_status;

namespace {

bool WriteAll(int fd, const void* data, size_t size)
{
	const char* bytes = static_cast<const char*>(data);
	size_t done = 0;
	while (done < size) {
		// write may take fewer bytes than asked, so the loop goes on from done; a call interrupted
		// by a signal is repeated.
		ssize_t count = write(fd, bytes + done, size - done);
		if (count < 0 && errno == EINTR)
			continue;
		if (count < 0)
			return false;
		// A count of zero sets no errno, so one is set here for the caller to turn into a status.
		if (count == 0) {
			errno = EIO;
			return false;
		}
		done += size_t(count);
	}
	return true;
}

// The file a path names, through a symbolic link: that file is replaced.
std::string ResolvedTarget(const char* path)
{
	char resolved[PATH_MAX];
	struct stat info;
	// lstat looks at the link itself; stat would follow it and never report one.
	if (lstat(path, &info) == 0 && S_ISLNK(info.st_mode)
		&& realpath(path, resolved) != nullptr)
		return resolved;
	return path;
}

std::string FolderOf(const std::string& path)
{
	size_t slash = path.find_last_of('/');
	// "name" gives ".", "/name" gives "/" and "/a/name" gives "/a".
	if (slash == std::string::npos)
		return ".";
	return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename reaches the disk with its folder's entry.
void SyncFolder(const std::string& folder)
{
	int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd >= 0) {
		fsync(fd);
		close(fd);
	}
}

// The permissions of the file there, if any (*exists false when none).
status_t ExistingMode(const std::string& target, bool* exists, mode_t* mode)
{
	struct stat info;
	*exists = stat(target.c_str(), &info) == 0;
	if (!*exists)
		return errno == ENOENT ? B_OK : errno_status();
	if (S_ISDIR(info.st_mode))
		return B_IS_A_DIRECTORY;
	// A rename needs write permission on the folder only, so without this check a read-only file
	// would be replaced.
	if (access(target.c_str(), W_OK) != 0)
		return errno_status();
	*mode = info.st_mode & 07777;
	return B_OK;
}

// A new hidden file beside the target; the kernel applies the umask to mode.
int CreateTemporary(const std::string& folder, const std::string& leaf, mode_t mode,
	std::string* temporary)
{
	static std::atomic<uint32> sCounter{0};
	for (int attempt = 0; attempt < 100; attempt++) {
		char suffix[48];
		// The pid keeps processes apart and the shared counter threads: folder "/a", leaf "b", pid
		// 12 and counter 0 give "/a/.b.new-12-0".
		snprintf(suffix, sizeof(suffix), ".new-%d-%u", int(getpid()), unsigned(sCounter++));
		*temporary = folder + "/." + leaf + suffix;
		// O_EXCL refuses a name that is already taken, so a leftover file is not opened; only that
		// case tries another name.
		int fd = open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
		if (fd >= 0 || errno != EEXIST)
			return fd;
	}
	errno = EEXIST;
	return -1;
}

}	// namespace

status_t replace_file(const char* path, const void* data, size_t size, mode_t mode)
{
	if (path == nullptr || *path == '\0' || (data == nullptr && size > 0))
		return B_BAD_VALUE;
	const std::string target = ResolvedTarget(path);
	bool exists;
	mode_t existingMode = 0;
	status_t status = ExistingMode(target, &exists, &existingMode);
	if (status != B_OK)
		return status;

	const std::string folder = FolderOf(target);
	std::string temporary;
	// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which takes the whole
	// name. Over an existing file the temporary starts as 0600, closed to other users until fchmod
	// sets the final mode.
	int fd = CreateTemporary(folder, target.substr(target.find_last_of('/') + 1),
		exists ? 0600 : mode, &temporary);
	if (fd < 0)
		return errno_status();

	// fchmod is not cut by the umask, unlike the mode given to open. The fsync must precede the
	// rename, or the new name could reach the disk before its bytes.
	bool written = (!exists || fchmod(fd, existingMode) == 0) && WriteAll(fd, data, size)
		&& fsync(fd) == 0;
	status = written ? B_OK : errno_status();
	// close may report a late write error; it counts only when no earlier step failed.
	if (close(fd) != 0 && status == B_OK)
		status = errno_status();
	if (status == B_OK && rename(temporary.c_str(), target.c_str()) != 0)
		status = errno_status();
	if (status != B_OK) {
		unlink(temporary.c_str());
		return status;
	}
	SyncFolder(folder);
	return B_OK;
}
