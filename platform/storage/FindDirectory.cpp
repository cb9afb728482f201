/*
 * Turns a directory_which into a path, built from the environment, the home folder and the
 * program's folder name, and makes the folder on request. folder_for does the mapping; both
 * find_directory variants and move_loose_settings rest on it. Paths are worked out anew at each
 * call, so a changed variable or folder name counts from the next call. Until set_app_folder_name
 * has run, the program's folders are the user's shared ones, so it has to come before code that
 * asks for them.
 */
#include <storage/FindDirectory.h>

#include <storage/Directory.h>
#include <storage/Path.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace {

// Written by set_app_folder_name, read by folder_for; both under the lock.
std::mutex& sAppFolderLock = *new std::mutex;
// Neither object is ever deleted, so both stay usable for threads and destructors that still run
// while the program exits.
std::string& sAppFolderName = *new std::string;

// Renames from to to unless to exists; never replaces a file.
status_t move_unless_there(const std::string& from, const std::string& to)
{
	// The kernel checks for the target and renames in one step, so a file that appears in between
	// is not replaced. A target already there counts as success, and from stays where it is.
	if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
		return B_OK;
	if (errno == EEXIST)
		return B_OK;
	if (errno != EINVAL && errno != ENOSYS)
		return status_for_errno(errno);
	// A file system that cannot rename without replacing.
	if (access(to.c_str(), F_OK) == 0)
		return B_OK;
	return rename(from.c_str(), to.c_str()) == 0 ? B_OK : status_for_errno(errno);
}

// A program's own folders hold what is private to its user (addresses, mail
// passwords, queued orders), so they are made as the freedesktop rules ask:
// for the user alone.
mode_t mode_for(directory_which which)
{
	return which == B_APP_SETTINGS_DIRECTORY || which == B_APP_DATA_DIRECTORY ? 0700 : 0755;
}

std::string app_folder_in(const std::string& folder)
{
	std::lock_guard<std::mutex> lock(sAppFolderLock);
	return sAppFolderName.empty() ? folder : folder + "/" + sAppFolderName;
}

// An empty HOME counts as unset. The password database is asked next, and the root folder is the
// last resort.
std::string home_folder()
{
	const char* home = getenv("HOME");
	if (home != nullptr && *home != '\0')
		return home;
	passwd* user = getpwuid(getuid());
	return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
}

std::string environment_or(const char* name, const std::string& fallback)
{
	const char* value = getenv(name);
	// Only absolute values count, as the freedesktop rules say.
	return value != nullptr && value[0] == '/' ? std::string(value) : fallback;
}

// An unknown value matches no case and answers false with *folder untouched. With HOME=/home/u and
// XDG_DATA_HOME unset, the trash is /home/u/.local/share/Trash.
bool folder_for(directory_which which, std::string* folder)
{
	switch (which) {
		case B_USER_DIRECTORY:
			*folder = home_folder();
			return true;
		case B_USER_CONFIG_DIRECTORY:
		case B_USER_SETTINGS_DIRECTORY:
			*folder = environment_or("XDG_CONFIG_HOME", home_folder() + "/.config");
			return true;
		case B_USER_DATA_DIRECTORY:
			*folder = environment_or("XDG_DATA_HOME", home_folder() + "/.local/share");
			return true;
		case B_APP_SETTINGS_DIRECTORY:
			*folder = app_folder_in(environment_or("XDG_CONFIG_HOME", home_folder() + "/.config"));
			return true;
		case B_APP_DATA_DIRECTORY:
			*folder = app_folder_in(environment_or("XDG_DATA_HOME", home_folder() + "/.local/share"));
			return true;
		case B_DESKTOP_DIRECTORY:
			*folder = home_folder() + "/Desktop";
			return true;
		case B_USER_DOCUMENTS_DIRECTORY:
			*folder = home_folder() + "/Documents";
			return true;
		case B_TRASH_DIRECTORY:
			*folder = environment_or("XDG_DATA_HOME", home_folder() + "/.local/share") + "/Trash";
			return true;
		case B_SYSTEM_TEMP_DIRECTORY:
			*folder = environment_or("TMPDIR", "/tmp");
			return true;
	}
	return false;
}

}  // namespace

void set_app_folder_name(const char* name)
{
	std::string value = name != nullptr ? name : "";
	// The name is appended to a folder path, so one that could lead elsewhere is dropped: ../x
	// contains a slash and becomes the empty name, which app_folder_in takes as no folder of its
	// own.
	if (value == "." || value == ".." || value.find('/') != std::string::npos)
		value.clear();
	std::lock_guard<std::mutex> lock(sAppFolderLock);
	sAppFolderName = value;
}

// The volume is ignored. Without createIt the path is returned whether or not the folder exists.
status_t find_directory(directory_which which, BPath* path, bool createIt, BVolume*)
{
	if (path == nullptr)
		return B_BAD_VALUE;
	std::string folder;
	if (!folder_for(which, &folder))
		return B_BAD_VALUE;
	if (createIt) {
		status_t status = create_directory(folder.c_str(), mode_for(which));
		if (status != B_OK)
			return status;
	}
	return path->SetTo(folder.c_str());
}

status_t find_directory(directory_which which, dev_t, bool createIt, char* pathString, int32 length)
{
	if (pathString == nullptr || length <= 0)
		return B_BAD_VALUE;
	BPath path;
	status_t status = find_directory(which, &path, createIt);
	if (status != B_OK)
		return status;
	// length must have room for the terminating zero byte: a path of 10 characters needs 11. With
	// createIt the folder has already been made when B_BUFFER_OVERFLOW is returned.
	if (strlen(path.Path()) >= size_t(length))
		return B_BUFFER_OVERFLOW;
	strcpy(pathString, path.Path());
	return B_OK;
}

// names must hold count strings, none of them null; each is taken relative to the shared settings
// folder.
status_t move_loose_settings(const char* const* names, int32 count)
{
	if (names == nullptr || count < 0)
		return B_BAD_VALUE;
	std::string shared;
	std::string own;
	if (!folder_for(B_USER_SETTINGS_DIRECTORY, &shared) || !folder_for(B_APP_SETTINGS_DIRECTORY, &own))
		return B_BAD_VALUE;
	// Without a folder name of its own the program uses the shared folder, so the files are
	// already in place.
	if (own == shared)
		return B_OK;
	status_t result = B_OK;
	bool made = false;
	for (int32 i = 0; i < count; i++) {
		const std::string from = shared + "/" + names[i];
		if (access(from.c_str(), F_OK) != 0)
			continue;
		// The folder is made when the first loose file turns up, so a user without any gets no
		// empty folder. If making it fails, made stays false and the next file found tries again.
		status_t status = made ? B_OK
							   : create_directory(own.c_str(), mode_for(B_APP_SETTINGS_DIRECTORY));
		made = status == B_OK;
		if (status == B_OK)
			status = move_unless_there(from, own + "/" + names[i]);
		// Keeps the first error while the remaining files still get their turn.
		if (result == B_OK)
			result = status;
	}
	return result;
}
