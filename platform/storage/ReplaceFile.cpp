/*
 * Replaces a file by filling a temporary one in the same folder and committing it under the
 * target's name. Both public functions go through Replace, which follows links, checks what is
 * there, then creates, fills and commits. The checks come first so that a refused target costs no
 * temporary file, and leftovers are cleared only after the commit.
 */
#include <storage/ReplaceFile.h>

#include <storage/PathUtil.h>
#include <storage/TemporaryFile.h>

#include <cerrno>
#include <climits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using storage_private::errno_status;

namespace {

// Links followed before a path counts as a loop, as the kernel counts.
const int kMaxLinks = 40;

// "name" gives ".", "/name" gives "/" and "a/b" gives "a"; a relative path stays relative.
std::string FolderOf(const std::string& path)
{
	size_t slash = path.find_last_of('/');
	if (slash == std::string::npos)
		return ".";
	return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LeafOf(const std::string& path)
{
	// Without a slash, npos + 1 wraps to 0 and the whole path is the leaf.
	return path.substr(path.find_last_of('/') + 1);
}

// The file a path names at the end of its symbolic links, whether or not
// that file exists yet: that file is replaced or made.
status_t ResolveLinks(const char* path, std::string* target)
{
	*target = path;
	// The 41 rounds allow 40 links and one last look at what the 40th leads to.
	for (int followed = 0; followed <= kMaxLinks; followed++) {
		struct stat info;
		// A failed lstat ends the search without an error: the target may be yet to be made, and
		// ExistingMode reports other causes.
		if (lstat(target->c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
			return B_OK;
		char link[PATH_MAX];
		ssize_t length = readlink(target->c_str(), link, sizeof(link) - 1);
		if (length < 0)
			return errno_status();
		// readlink does not terminate its result, hence the byte kept free above. A relative link
		// counts from the link's own folder: "../b" in "/a/l" gives "/a/../b".
		link[length] = '\0';
		*target = link[0] == '/' ? std::string(link) : FolderOf(*target) + "/" + link;
	}
	return B_LINK_LIMIT;
}

enum class Permissions {
	kKeep,
	kPrivate
};

// The permissions the new file takes: those of the file there, if any.
status_t ExistingMode(const std::string& target, bool* exists, mode_t* mode)
{
	struct stat info;
	*exists = stat(target.c_str(), &info) == 0;
	// Nothing there is no error: exists is false and *mode stays as it was.
	if (!*exists)
		return errno == ENOENT ? B_OK : errno_status();
	if (S_ISDIR(info.st_mode))
		return B_IS_A_DIRECTORY;
	if (!S_ISREG(info.st_mode))
		return B_BAD_TYPE;
	// A rename needs write access to the folder only, so without this test a write-protected file
	// would be replaced.
	if (access(target.c_str(), W_OK) != 0)
		return errno_status();
	*mode = info.st_mode & 07777;
	return B_OK;
}

status_t Replace(const char* path, const void* data, size_t size, mode_t mode,
	Permissions permissions)
{
	if (path == nullptr || *path == '\0' || (data == nullptr && size > 0))
		return B_BAD_VALUE;
	std::string target;
	status_t status = ResolveLinks(path, &target);
	bool exists = false;
	mode_t existingMode = 0;
	if (status == B_OK)
		status = ExistingMode(target, &exists, &existingMode);
	if (status != B_OK)
		return status;
	// The private form only takes rights away: 0644 becomes 0600 and 0400 stays 0400.
	if (exists)
		mode = permissions == Permissions::kPrivate ? (existingMode & 07700) : existingMode;

	const std::string folder = FolderOf(target);
	const std::string leaf = LeafOf(target);
	TemporaryFile file;
	// In place of an existing file, the new one starts as 0600 and gets its final mode before any
	// data is written. Setting the mode separately also keeps the umask from trimming it.
	if ((status = file.Create(folder, leaf, exists ? 0600 : mode)) != B_OK)
		return status;
	if ((exists && (status = file.SetPermissions(mode)) != B_OK)
		|| (status = file.Write(data, size)) != B_OK
		|| (status = file.CommitAs(target, true)) != B_OK)
		return status;
	TemporaryFile::RemoveLeftovers(folder, leaf);
	return B_OK;
}

}  // namespace

status_t replace_file(const char* path, const void* data, size_t size, mode_t mode)
{
	return Replace(path, data, size, mode, Permissions::kKeep);
}

status_t replace_private_file(const char* path, const void* data, size_t size)
{
	return Replace(path, data, size, 0600, Permissions::kPrivate);
}
