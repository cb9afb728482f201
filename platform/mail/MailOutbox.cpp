#include <mail/MailOutbox.h>

#include <storage/TemporaryFile.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mail_outbox {

namespace {

// Separates names made by this process within one second, and gives Queue a fresh name on each
// attempt.
std::atomic<uint32> sSequence{0};

status_t FromErrno(int error)
{
	switch (error) {
		case EACCES:
		case EPERM:
			return B_PERMISSION_DENIED;
		case ENOSPC:
			return B_DEVICE_FULL;
		case ENOTDIR:
			return B_NOT_A_DIRECTORY;
		case ENOENT:
			return B_ENTRY_NOT_FOUND;
		case EROFS:
			return B_READ_ONLY_DEVICE;
		default:
			return B_IO_ERROR;
	}
}

// Makes folder and the folders above it, private to the user when new.
status_t MakeFolders(const std::string& folder)
{
	if (folder.empty())
		return B_BAD_VALUE;
	for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
		std::string part = folder.substr(0, slash);
		if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
			return FromErrno(errno);
		if (slash == std::string::npos)
			break;
	}
	struct stat info;
	if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
		return B_NOT_A_DIRECTORY;
	return B_OK;
}

// A name no other message has: when, this process, and a counter.
std::string NewName()
{
	char name[96];
	time_t now = time(nullptr);
	struct tm utc;
	// UTC, so names keep their order when the local time changes. An example is
	// "20300102-030405-77-0.eml".
	gmtime_r(&now, &utc);
	snprintf(name, sizeof(name), "%04d%02d%02d-%02d%02d%02d-%d-%u.eml", utc.tm_year + 1900,
		utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int(getpid()),
		unsigned(sSequence++));
	return name;
}

}  // namespace

status_t Queue(const std::string& folder, const std::string& text, std::string* path)
{
	status_t status = MakeFolders(folder);
	if (status != B_OK)
		return status;
	// Written under a hidden name, then linked to its own: a reader of the
	// outbox never sees half a message, and a name taken meanwhile stays.
	for (int attempt = 0; attempt < 100; attempt++) {
		std::string name = NewName();
		TemporaryFile file;
		if ((status = file.Create(folder, name, 0600)) != B_OK
			|| (status = file.Write(text.data(), text.size())) != B_OK)
			return status;
		status = file.CommitAs(folder + "/" + name, false);
		if (status == B_FILE_EXISTS)
			continue;
		if (status != B_OK)
			return status;
		// What a killed writer of an earlier message left goes now.
		TemporaryFile::RemoveLeftovers(folder, std::string());
		*path = folder + "/" + name;
		return B_OK;
	}
	return B_NAME_IN_USE;
}

status_t MarkSent(const std::string& path)
{
	size_t slash = path.find_last_of('/');
	if (slash == std::string::npos)
		return B_BAD_VALUE;
	std::string sent = path.substr(0, slash) + "/sent";
	status_t status = MakeFolders(sent);
	if (status != B_OK)
		return status;
	// The part from the slash on is the file name: "box/m.eml" becomes "box/sent/m.eml".
	if (rename(path.c_str(), (sent + path.substr(slash)).c_str()) != 0)
		return FromErrno(errno);
	return B_OK;
}

std::vector<std::string> Waiting(const std::string& folder)
{
	std::vector<std::string> names;
	DIR* directory = opendir(folder.c_str());
	// A folder that cannot be opened, such as one not made yet, counts as empty.
	if (directory == nullptr)
		return names;
	while (dirent* entry = readdir(directory)) {
		std::string name = entry->d_name;
		struct stat info;
		// Hidden names are messages still being written.
		if (name[0] != '.' && name.size() > 4 && name.substr(name.size() - 4) == ".eml"
			&& stat((folder + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
			names.push_back(name);
	}
	closedir(directory);
	// A name begins with the time it was queued.
	std::sort(names.begin(), names.end());
	for (std::string& name : names)
		name = folder + "/" + name;
	return names;
}

}  // namespace mail_outbox
