/*
 * Works out where a well-known folder lies from the environment and the user's home, and can
 * create it. folder_for picks the text, the first find_directory creates the folder if asked and
 * lets BPath normalise it, and the second copies that result into a caller's buffer. The volume
 * arguments have no effect on the answer.
 */
#include <storage/FindDirectory.h>

#include <storage/Directory.h>
#include <storage/Path.h>

#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace {

std::string home_folder()
{
	const char* home = getenv("HOME");
	if (home != nullptr && *home != '\0')
		return home;
	passwd* user = getpwuid(getuid());
	return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
}

// With XDG_DATA_HOME set to "/data" the trash is "/data/Trash"; with a relative value such as
// "data" the fallback under the home folder is used.
std::string environment_or(const char* name, const std::string& fallback)
{
	const char* value = getenv(name);
	// Only absolute values count, as the freedesktop rules say.
	return value != nullptr && value[0] == '/' ? std::string(value) : fallback;
}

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
	// A value without a case above ends here, and find_directory answers B_BAD_VALUE.
	return false;
}

} // namespace

status_t find_directory(directory_which which, BPath* path, bool createIt, BVolume*)
{
	if (path == nullptr)
		return B_BAD_VALUE;
	std::string folder;
	if (!folder_for(which, &folder))
		return B_BAD_VALUE;
	if (createIt) {
		status_t status = create_directory(folder.c_str(), 0755);
		if (status != B_OK)
			return status;
	}
	// Normalising also tidies a home of "/", where "/" + "/.config" gives "//.config" and ends as
	// "/.config".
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
	// length counts the terminator: "/tmp" needs 5 bytes, and a length of 4 overflows. With
	// createIt the folder has been made by then.
	if (strlen(path.Path()) >= size_t(length))
		return B_BUFFER_OVERFLOW;
	strcpy(pathString, path.Path());
	return B_OK;
}
