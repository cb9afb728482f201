/*
 * Walks, searches and fills a folder through a node opened read-only. GetNextRef goes through
 * GetNextEntry, which takes its names from _NextName; that fills fNames through _ReadNames on
 * first use and then steps along it with fNext. Opening, Unset and Rewind drop the list, so a
 * later walk starts from a fresh one.
 */
#include <storage/Directory.h>

#include <storage/Entry.h>
#include <storage/File.h>
#include <storage/PathUtil.h>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using storage_private::errno_status;

status_t create_directory(const char* path, mode_t mode)
{
	if (path == nullptr || *path == '\0')
		return B_BAD_VALUE;
	std::string full = storage_private::normalize_path(path);
	if (full.empty())
		return B_ENTRY_NOT_FOUND;
	// Each missing folder on the way is made in turn.
	for (size_t slash = full.find('/', 1);; slash = full.find('/', slash + 1)) {
		// For "/a/b" this makes "/a", then, with no slash left, the whole path.
		std::string part = full.substr(0, slash);
		// EEXIST passes even when the name is not a folder; the stat after the loop settles that
		// for the full path.
		if (mkdir(part.c_str(), mode) != 0 && errno != EEXIST)
			return errno_status();
		if (slash == std::string::npos)
			break;
	}
	struct stat info;
	// stat follows links, so a link to a folder counts as a folder.
	if (stat(full.c_str(), &info) != 0)
		return errno_status();
	return S_ISDIR(info.st_mode) ? B_OK : B_NOT_A_DIRECTORY;
}

BDirectory::BDirectory() = default;
// A constructor cannot return the status of SetTo, so callers ask InitCheck afterwards.
BDirectory::BDirectory(const char* path) { SetTo(path); }
BDirectory::BDirectory(const entry_ref* ref) { SetTo(ref); }
BDirectory::BDirectory(const BEntry* entry) { SetTo(entry); }
BDirectory::BDirectory(const BDirectory* dir, const char* path) { SetTo(dir, path); }
BDirectory::~BDirectory() = default;

status_t BDirectory::_OpenPath(const std::string& path)
{
	// The old list goes before the open, so that no names of the previous folder remain even if it
	// fails.
	fNames.clear();
	fNext = 0;
	fListed = false;
	return _Open(path, O_RDONLY | O_DIRECTORY);
}

void BDirectory::Unset()
{
	BNode::Unset();
	fNames.clear();
	fNext = 0;
	fListed = false;
}

status_t BDirectory::GetEntry(BEntry* entry) const
{
	if (entry == nullptr)
		return B_BAD_VALUE;
	if (InitCheck() != B_OK)
		return InitCheck();
	return entry->SetTo(_Path().c_str());
}

bool BDirectory::IsRootDirectory() const
{
	return InitCheck() == B_OK && _Path() == "/";
}

status_t BDirectory::FindEntry(const char* path, BEntry* entry, bool traverse) const
{
	if (path == nullptr || entry == nullptr)
		return B_BAD_VALUE;
	if (InitCheck() != B_OK)
		return InitCheck();
	status_t status = entry->SetTo(this, path, traverse);
	if (status != B_OK)
		return status;
	// An entry can be set to a name that does not exist, so existence is checked apart and the
	// entry is reset when it fails.
	if (!entry->Exists()) {
		entry->Unset();
		return B_ENTRY_NOT_FOUND;
	}
	return B_OK;
}

namespace {

bool matches_flavor(const std::string& path, int32 nodeFlags)
{
	struct stat info;
	// lstat judges a link as a link, whatever it points to.
	if (lstat(path.c_str(), &info) != 0)
		return false;
	if (S_ISLNK(info.st_mode))
		return (nodeFlags & B_SYMLINK_NODE) != 0;
	if (S_ISDIR(info.st_mode))
		return (nodeFlags & B_DIRECTORY_NODE) != 0;
	// Whatever is neither link nor folder, a socket or device included, counts as a file.
	return (nodeFlags & B_FILE_NODE) != 0;
}

}  // namespace

bool BDirectory::Contains(const char* path, int32 nodeFlags) const
{
	if (path == nullptr || InitCheck() != B_OK)
		return false;
	std::string full = storage_private::join_path(_Path(), path);
	// The closing slash keeps "/a/bc" from passing as inside "/a/b"; the root has its slash
	// already.
	std::string prefix = _Path() == "/" ? "/" : _Path() + "/";
	// The folder's own path is let through as well.
	if (full.compare(0, prefix.size(), prefix) != 0 && full != _Path())
		return false;
	return matches_flavor(full, nodeFlags);
}

bool BDirectory::Contains(const BEntry* entry, int32 nodeFlags) const
{
	if (entry == nullptr || entry->InitCheck() != B_OK)
		return false;
	return Contains(entry->_Path().c_str(), nodeFlags);
}

std::vector<std::string> BDirectory::_ReadNames() const
{
	std::vector<std::string> names;
	if (InitCheck() != B_OK)
		return names;
	// A second descriptor, so that listing never disturbs the node's own.
	int fd = openat(_Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd < 0)
		return names;
	DIR* dir = fdopendir(fd);
	if (dir == nullptr) {
		// closedir closes the descriptor once fdopendir has taken it; after a failure it is still
		// ours to close.
		close(fd);
		return names;
	}
	while (dirent* item = readdir(dir)) {
		std::string name = item->d_name;
		if (name != "." && name != "..")
			names.push_back(name);
	}
	closedir(dir);
	std::sort(names.begin(), names.end());
	return names;
}

status_t BDirectory::_NextName(std::string* name)
{
	if (InitCheck() != B_OK)
		return InitCheck();
	if (!fListed) {
		fNames = _ReadNames();
		fNext = 0;
		fListed = true;
	}
	// Entries removed since the list was taken are skipped.
	while (fNext < fNames.size()) {
		// The position moves on before the check, so a name that has vanished is not tried again.
		std::string candidate = fNames[fNext++];
		struct stat info;
		// lstat keeps a link whose target is missing in the walk.
		if (lstat(storage_private::join_path(_Path(), candidate).c_str(), &info) == 0) {
			*name = candidate;
			return B_OK;
		}
	}
	return B_ENTRY_NOT_FOUND;
}

status_t BDirectory::GetNextEntry(BEntry* entry, bool traverse)
{
	if (entry == nullptr)
		return B_BAD_VALUE;
	std::string name;
	status_t status = _NextName(&name);
	if (status != B_OK) {
		// At the end of the list, or on an error, the caller's entry does not keep the previous
		// item.
		entry->Unset();
		return status;
	}
	return entry->SetTo(this, name.c_str(), traverse);
}

status_t BDirectory::GetNextRef(entry_ref* ref)
{
	if (ref == nullptr)
		return B_BAD_VALUE;
	BEntry entry;
	status_t status = GetNextEntry(&entry);
	if (status != B_OK)
		return status;
	return entry.GetRef(ref);
}

status_t BDirectory::Rewind()
{
	if (InitCheck() != B_OK)
		return InitCheck();
	fNames.clear();
	fNext = 0;
	fListed = false;
	return B_OK;
}

int32 BDirectory::CountEntries() const
{
	// This reads the folder anew and leaves the walk alone, so the count can differ from the list
	// being walked.
	return int32(_ReadNames().size());
}

status_t BDirectory::CreateFile(const char* path, BFile* file, bool failIfExists,
	mode_t permissions)
{
	if (path == nullptr || *path == '\0')
		return B_BAD_VALUE;
	if (InitCheck() != B_OK)
		return InitCheck();
	uint32 mode = B_READ_WRITE | B_CREATE_FILE | B_ERASE_FILE;
	if (failIfExists)
		mode |= B_FAIL_IF_EXISTS;
	// Without a file from the caller, a local one does the creating and is gone on return.
	BFile local;
	BFile* target = file != nullptr ? file : &local;
	return target->SetTo(this, path, mode, permissions);
}

status_t BDirectory::CreateDirectory(const char* path, BDirectory* dir)
{
	if (path == nullptr || *path == '\0')
		return B_BAD_VALUE;
	if (InitCheck() != B_OK)
		return InitCheck();
	std::string full = storage_private::join_path(_Path(), path);
	// Unlike create_directory, this makes only the last folder of the path and fails if the name
	// already exists.
	if (mkdir(full.c_str(), 0755) != 0)
		return errno_status();
	return dir != nullptr ? dir->SetTo(full.c_str()) : B_OK;
}
