#include <storage/TemporaryFile.h>

#include <storage/PathUtil.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

using storage_private::errno_status;

namespace {

const char* const kMarker = ".tmp-";
const size_t kRandomLength = 6;
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// With 62^6 names a folder would need billions of leftovers to make this
// many draws fail; a failure here means the random source is broken.
const int kAttempts = 1000;

std::string RandomPart()
{
	unsigned char bytes[kRandomLength];
	if (getrandom(bytes, sizeof(bytes), 0) != ssize_t(sizeof(bytes))) {
		// Without the kernel's source, time and address still differ per call.
		uint64 seed = uint64(clock()) ^ (uint64(getpid()) << 32) ^ uint64(uintptr_t(bytes));
		for (unsigned char& byte : bytes) {
			seed = seed * 6364136223846793005ull + 1442695040888963407ull;
			byte = (unsigned char)(seed >> 56);
		}
	}
	std::string part;
	for (unsigned char byte : bytes)
		part += kAlphabet[byte % (sizeof(kAlphabet) - 1)];
	return part;
}

bool AllDigits(const std::string& text, size_t from, size_t to)
{
	if (from >= to)
		return false;
	for (size_t i = from; i < to; i++) {
		if (text[i] < '0' || text[i] > '9')
			return false;
	}
	return true;
}

// What follows ".<leaf>" in a temporary's name: ".tmp-XXXXXX", or one of the
// names earlier versions wrote: ".new-<pid>-<n>" and ".saving-<n>" beside a
// file, ".part" in a folder of messages.
bool IsTemporarySuffix(const std::string& suffix, bool wholeFolder)
{
	const size_t marker = strlen(kMarker);
	if (suffix.size() == marker + kRandomLength && suffix.compare(0, marker, kMarker) == 0)
		return suffix.find_first_not_of(kAlphabet, marker) == std::string::npos;
	if (wholeFolder)
		return suffix == ".part";
	if (suffix.compare(0, 8, ".saving-") == 0)
		return AllDigits(suffix, 8, suffix.size());
	if (suffix.compare(0, 5, ".new-") == 0) {
		size_t dash = suffix.find('-', 5);
		return dash != std::string::npos && AllDigits(suffix, 5, dash)
			&& AllDigits(suffix, dash + 1, suffix.size());
	}
	return false;
}

bool IsLeftoverOf(const std::string& name, const std::string& leaf)
{
	if (name.size() < 2 || name[0] != '.')
		return false;
	if (!leaf.empty()) {
		return name.size() > leaf.size() + 1 && name.compare(1, leaf.size(), leaf) == 0
			&& IsTemporarySuffix(name.substr(leaf.size() + 1), false);
	}
	for (size_t dot = name.find('.', 2); dot != std::string::npos;
		 dot = name.find('.', dot + 1)) {
		if (IsTemporarySuffix(name.substr(dot), true))
			return true;
	}
	return false;
}

// A leftover goes only when no writer holds its lock; the lock is taken
// before the name is checked, so the check sees what a writer sees.
void RemoveIfAbandoned(int folderFd, const char* name)
{
	int fd = openat(folderFd, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
	if (fd < 0)
		return;
	struct stat info;
	if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
		unlinkat(folderFd, name, 0);
	close(fd);
}

bool WriteAll(int fd, const void* data, size_t size)
{
	const char* bytes = static_cast<const char*>(data);
	size_t done = 0;
	while (done < size) {
		ssize_t count = write(fd, bytes + done, size - done);
		if (count < 0 && errno == EINTR)
			continue;
		if (count < 0)
			return false;
		if (count == 0) {
			errno = EIO;
			return false;
		}
		done += size_t(count);
	}
	return true;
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

// The name still leads to the file the descriptor holds.
bool StillNamed(int fd, const std::string& path)
{
	struct stat held;
	struct stat named;
	return fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0
		&& held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

TemporaryFile::TemporaryFile()
	: fFd(-1)
{}

TemporaryFile::~TemporaryFile()
{
	_Discard();
}

status_t TemporaryFile::Create(const std::string& folder, const std::string& leaf, mode_t mode)
{
	_Discard();
	for (int attempt = 0; attempt < kAttempts; attempt++) {
		std::string path = folder + "/." + leaf + kMarker + RandomPart();
		int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
		if (fd < 0 && errno == EEXIST)
			continue;
		if (fd < 0)
			return errno_status();
		// Between the open and the lock a cleaner may have taken the new,
		// unlocked file for a leftover: then another name is drawn. Where
		// the file system has no locks, no cleaner can take one either.
		while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
		}
		if (!StillNamed(fd, path)) {
			close(fd);
			continue;
		}
		fFd = fd;
		fFolder = folder;
		fPath = path;
		return B_OK;
	}
	return B_FILE_EXISTS;
}

status_t TemporaryFile::Write(const void* data, size_t size)
{
	if (fFd < 0)
		return B_NO_INIT;
	if (data == nullptr && size > 0)
		return B_BAD_VALUE;
	return WriteAll(fFd, data, size) ? B_OK : errno_status();
}

status_t TemporaryFile::SetPermissions(mode_t mode)
{
	if (fFd < 0)
		return B_NO_INIT;
	return fchmod(fFd, mode) == 0 ? B_OK : errno_status();
}

status_t TemporaryFile::CommitAs(const std::string& target, bool replace)
{
	if (fFd < 0)
		return B_NO_INIT;
	if (fsync(fFd) != 0)
		return errno_status();
	// The lock holds until the name is the target's, so no cleaner takes it.
	if (replace) {
		if (rename(fPath.c_str(), target.c_str()) != 0)
			return errno_status();
	} else {
		if (link(fPath.c_str(), target.c_str()) != 0)
			return errno_status();
		unlink(fPath.c_str());
	}
	fPath.clear();
	status_t status = close(fFd) == 0 ? B_OK : errno_status();
	fFd = -1;
	SyncFolder(fFolder);
	return status;
}

void TemporaryFile::RemoveLeftovers(const std::string& folder, const std::string& leaf)
{
	int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (folderFd < 0)
		return;
	DIR* directory = fdopendir(dup(folderFd));
	if (directory != nullptr) {
		while (dirent* entry = readdir(directory)) {
			if (IsLeftoverOf(entry->d_name, leaf))
				RemoveIfAbandoned(folderFd, entry->d_name);
		}
		closedir(directory);
	}
	close(folderFd);
}

void TemporaryFile::_Discard()
{
	if (fFd < 0)
		return;
	if (!fPath.empty())
		unlink(fPath.c_str());
	close(fFd);
	fFd = -1;
	fPath.clear();
}
