/*
 * Keeps a path and a status, and answers questions about that place by asking the file system anew
 * at each call. The SetTo variants check their arguments and hand a path to _SetToPath, which
 * accepts it when the parent folder exists, whether or not the name itself does. A failed set
 * leaves an empty path and the reason in fStatus, which the getters return before they touch the
 * disk. Rename and MoveTo update the stored path once the move has succeeded.
 */
#include <storage/Entry.h>

#include <storage/Directory.h>
#include <storage/Path.h>
#include <storage/PathUtil.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using storage_private::errno_status;

namespace {

// With follow the target of a symbolic link is described, without it the link itself. On failure
// errno is left for the caller to turn into a status.
bool stat_path(const std::string& path, struct stat* info, bool follow = true)
{
	return (follow ? stat(path.c_str(), info) : lstat(path.c_str(), info)) == 0;
}

// Stats the entry a getter reports on: B_OK, or why there is nothing to report.
status_t stat_entry(status_t entryStatus, const std::string& path, struct stat* info)
{
	if (entryStatus != B_OK)
		return entryStatus;
	return stat_path(path, info) ? B_OK : errno_status();
}

}  // namespace

status_t get_ref_for_path(const char* path, entry_ref* ref)
{
	if (path == nullptr || ref == nullptr || *path == '\0')
		return B_BAD_VALUE;
	BEntry entry(path);
	status_t status = entry.InitCheck();
	if (status != B_OK)
		return status;
	return entry.GetRef(ref);
}

BEntry::BEntry() = default;
// The constructors cannot return the result of SetTo, so callers learn of a failure from
// InitCheck.
BEntry::BEntry(const BDirectory* dir, const char* path, bool traverse) { SetTo(dir, path, traverse); }
BEntry::BEntry(const entry_ref* ref, bool traverse) { SetTo(ref, traverse); }
BEntry::BEntry(const char* path, bool traverse) { SetTo(path, traverse); }
BEntry::~BEntry() = default;

// Compares stored paths, not files: two hard links to one file are different entries, and two
// entries that failed with the same status are equal.
bool BEntry::operator==(const BEntry& other) const
{
	return fStatus == other.fStatus && fPath == other.fPath;
}

bool BEntry::operator!=(const BEntry& other) const
{
	return !(*this == other);
}

status_t BEntry::InitCheck() const
{
	return fStatus;
}

// The shared end of the setters. Unset runs before path is read, so path must not be a reference
// to fPath itself. On each failure fPath stays empty.
status_t BEntry::_SetToPath(const std::string& path, bool traverse)
{
	Unset();
	std::string normal = storage_private::normalize_path(path);
	if (normal.empty())
		return fStatus = B_ENTRY_NOT_FOUND;
	// Both limits count the terminating zero byte, hence >= and not >.
	if (normal.size() >= size_t(B_PATH_NAME_LENGTH))
		return fStatus = B_NAME_TOO_LONG;
	if (storage_private::leaf_of(normal).size() >= size_t(B_FILE_NAME_LENGTH))
		return fStatus = B_NAME_TOO_LONG;
	if (traverse) {
		char resolved[PATH_MAX];
		// realpath fails when the target does not exist. The path is then kept as given, so that
		// an entry can still name a file yet to be made.
		if (realpath(normal.c_str(), resolved) != nullptr)
			normal = resolved;
	}
	struct stat info;
	// The root has no parent to look at, so it skips the test. The parent may be a symbolic link
	// to a folder, because stat_path follows links here.
	if (normal != "/" && (!stat_path(storage_private::parent_of(normal), &info) || !S_ISDIR(info.st_mode))) {
		return fStatus = B_ENTRY_NOT_FOUND;
	}
	fPath = normal;
	return fStatus = B_OK;
}

status_t BEntry::SetTo(const BDirectory* dir, const char* path, bool traverse)
{
	if (dir == nullptr || dir->InitCheck() != B_OK) {
		Unset();
		return fStatus = B_BAD_VALUE;
	}
	// Without a path the entry stands for the folder itself.
	if (path == nullptr)
		return _SetToPath(dir->_Path(), traverse);
	return _SetToPath(storage_private::join_path(dir->_Path(), path), traverse);
}

status_t BEntry::SetTo(const entry_ref* ref, bool traverse)
{
	if (ref == nullptr || ref->Path().empty()) {
		Unset();
		return fStatus = B_BAD_VALUE;
	}
	return _SetToPath(ref->Path(), traverse);
}

status_t BEntry::SetTo(const char* path, bool traverse)
{
	if (path == nullptr || *path == '\0') {
		Unset();
		return fStatus = B_BAD_VALUE;
	}
	return _SetToPath(path, traverse);
}

void BEntry::Unset()
{
	fPath.clear();
	fStatus = B_NO_INIT;
}

// Looks at the link itself, so a symbolic link whose target is gone still counts as an existing
// entry.
bool BEntry::Exists() const
{
	struct stat info;
	return fStatus == B_OK && stat_path(fPath, &info, false);
}

// Follows links: for a symbolic link to a regular file both IsFile and IsSymLink answer true.
bool BEntry::IsFile() const
{
	struct stat info;
	return fStatus == B_OK && stat_path(fPath, &info) && S_ISREG(info.st_mode);
}

bool BEntry::IsDirectory() const
{
	struct stat info;
	return fStatus == B_OK && stat_path(fPath, &info) && S_ISDIR(info.st_mode);
}

bool BEntry::IsSymLink() const
{
	struct stat info;
	return fStatus == B_OK && stat_path(fPath, &info, false) && S_ISLNK(info.st_mode);
}

// Reports the size of a link's target, not of the link, and leaves *size alone on failure.
status_t BEntry::GetSize(off_t* size) const
{
	if (size == nullptr)
		return B_BAD_VALUE;
	struct stat info;
	status_t status = stat_entry(fStatus, fPath, &info);
	if (status == B_OK)
		*size = info.st_size;
	return status;
}

status_t BEntry::GetModificationTime(time_t* mtime) const
{
	if (mtime == nullptr)
		return B_BAD_VALUE;
	struct stat info;
	status_t status = stat_entry(fStatus, fPath, &info);
	if (status == B_OK)
		*mtime = info.st_mtime;
	return status;
}

// The device and inode stored are those of the folder, not of the entry, so the entry itself need
// not exist. For /home/a.txt they describe /home, with a.txt as the name and /home as
// directory_path. The caller's ref changes only when everything has worked.
status_t BEntry::GetRef(entry_ref* ref) const
{
	if (ref == nullptr)
		return B_BAD_VALUE;
	if (fStatus != B_OK)
		return fStatus;
	// The root is named "." inside itself, so that its path is still "/".
	bool root = fPath == "/";
	std::string folder = root ? "/" : storage_private::parent_of(fPath);
	struct stat info;
	if (!stat_path(folder, &info))
		return errno_status();
	entry_ref result(info.st_dev, info.st_ino, root ? "." : storage_private::leaf_of(fPath).c_str());
	result.directory_path = folder;
	*ref = result;
	return B_OK;
}

status_t BEntry::GetPath(BPath* path) const
{
	if (path == nullptr)
		return B_BAD_VALUE;
	if (fStatus != B_OK)
		return fStatus;
	return path->SetTo(fPath.c_str());
}

status_t BEntry::GetParent(BEntry* entry) const
{
	if (entry == nullptr)
		return B_BAD_VALUE;
	if (fStatus != B_OK)
		return fStatus;
	if (fPath == "/")
		return B_ENTRY_NOT_FOUND;
	return entry->SetTo(storage_private::parent_of(fPath).c_str());
}

status_t BEntry::GetParent(BDirectory* dir) const
{
	if (dir == nullptr)
		return B_BAD_VALUE;
	if (fStatus != B_OK)
		return fStatus;
	if (fPath == "/")
		return B_ENTRY_NOT_FOUND;
	return dir->SetTo(storage_private::parent_of(fPath).c_str());
}

// strncpy fills the rest of the range with zero bytes, so the buffer needs its full
// B_FILE_NAME_LENGTH bytes even for a short name.
status_t BEntry::GetName(char* buffer) const
{
	if (buffer == nullptr)
		return B_BAD_VALUE;
	if (fStatus != B_OK)
		return fStatus;
	std::string name = fPath == "/" ? "/" : storage_private::leaf_of(fPath);
	// _SetToPath refused longer names, so this always fits.
	strncpy(buffer, name.c_str(), B_FILE_NAME_LENGTH - 1);
	buffer[B_FILE_NAME_LENGTH - 1] = '\0';
	return B_OK;
}

status_t BEntry::Rename(const char* path, bool clobber)
{
	if (path == nullptr || *path == '\0')
		return B_BAD_VALUE;
	if (fStatus != B_OK)
		return fStatus;
	std::string target = storage_private::join_path(storage_private::parent_of(fPath), path);
	// Renaming to the same path succeeds at once; without this, the test below would find the
	// entry itself and answer B_FILE_EXISTS.
	if (target == fPath)
		return B_OK;
	struct stat info;
	// Links are not followed, so a dangling symbolic link at the target also counts as taken.
	if (!clobber && stat_path(target, &info, false))
		return B_FILE_EXISTS;
	if (rename(fPath.c_str(), target.c_str()) != 0)
		return errno_status();
	fPath = target;
	return B_OK;
}

// Builds the full target path and leaves the rest to Rename, including the check of this entry's
// own status. A null path keeps the present name.
status_t BEntry::MoveTo(BDirectory* dir, const char* path, bool clobber)
{
	if (dir == nullptr || dir->InitCheck() != B_OK)
		return B_BAD_VALUE;
	std::string name = path != nullptr ? std::string(path) : storage_private::leaf_of(fPath);
	return Rename(storage_private::join_path(dir->_Path(), name).c_str(), clobber);
}

status_t BEntry::Remove()
{
	if (fStatus != B_OK)
		return fStatus;
	// IsDirectory follows links, so a link to a folder would go to rmdir, which does not remove
	// links; the IsSymLink test sends it to unlink, which removes the link and not the folder.
	// rmdir refuses a folder that is not empty. The entry keeps its path afterwards, and Exists
	// then answers false.
	int result = IsDirectory() && !IsSymLink() ? rmdir(fPath.c_str()) : unlink(fPath.c_str());
	return result == 0 ? B_OK : errno_status();
}
