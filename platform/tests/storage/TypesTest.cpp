// File types through the extended attribute, with and without attribute
// support, the type registry and the settings folder.

#include "StorageFixture.h"

#include <app/AppInfo.h>
#include <storage/AttributeIO.h>
#include <storage/Entry.h>
#include <storage/File.h>
#include <storage/FindDirectory.h>
#include <storage/MimeType.h>
#include <storage/NodeInfo.h>
#include <storage/Path.h>
#include <testing/ScopedEnvironment.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/xattr.h>

namespace {

using TypesTest = StorageTest;

// Finds out by trying: it writes a one-byte attribute and takes it away again. Any failure of
// setxattr counts as no support, a missing file included, so the file has to exist before this is
// called.
bool HostHasUserAttributes(const std::string& path)
{
	if (setxattr(path.c_str(), "user.probe", "1", 1, 0) != 0)
		return false;
	removexattr(path.c_str(), "user.probe");
	return true;
}

TEST_F(TypesTest, TypeIsStoredInTheFreedesktopAttribute)
{
	std::string path = PathOf("typed");
	BFile file(path.c_str(), B_READ_WRITE | B_CREATE_FILE);
	if (!HostHasUserAttributes(path))
		GTEST_SKIP() << "this file system keeps no attributes";
	BNodeInfo info(&file);
	ASSERT_EQ(info.InitCheck(), B_OK);
	char type[B_MIME_TYPE_LENGTH];
	// A file without a type gives B_ENTRY_NOT_FOUND, which callers can tell from B_NOT_SUPPORTED,
	// the answer where attributes do not work at all.
	EXPECT_EQ(info.GetType(type), B_ENTRY_NOT_FOUND);
	ASSERT_EQ(info.SetType("application/x-Nomly_Deluxe-data"), B_OK);
	ASSERT_EQ(info.GetType(type), B_OK);
	EXPECT_STREQ(type, "application/x-Nomly_Deluxe-data");
	// getxattr adds no terminator of its own. The zeroed buffer, longer than the type, supplies
	// one for the string comparison below.
	char raw[64] = {};
	ASSERT_GT(getxattr(path.c_str(), "user.mime_type", raw, sizeof(raw)), 0);
	EXPECT_STREQ(raw, "application/x-Nomly_Deluxe-data");

	// A value written by others, even an overlong one, reads back bounded.
	std::string overlong(400, 'x');
	// This goes round BNodeInfo and stores 400 bytes without a terminator. GetType must cut them
	// to B_MIME_TYPE_LENGTH - 1 characters and a null to fit the caller's array, while SetType
	// refuses the same text instead of shortening it.
	setxattr(path.c_str(), "user.mime_type", overlong.data(), overlong.size(), 0);
	ASSERT_EQ(info.GetType(type), B_OK);
	EXPECT_EQ(strlen(type), size_t(B_MIME_TYPE_LENGTH - 1));
	EXPECT_EQ(info.SetType(overlong.c_str()), B_BAD_VALUE);
}

TEST_F(TypesTest, WithoutAttributeSupportTheTypeCannotBeReadOrSet)
{
	// A table of attribute calls that each fail with ENOTSUP, so the case can be tested on a host
	// whose file system does keep attributes.
	static const storage_private::AttributeIO kNone = {
		[](int, const char*, void*, size_t) -> ssize_t { errno = ENOTSUP; return -1; },
		[](int, const char*, const void*, size_t) -> int { errno = ENOTSUP; return -1; },
		[](int, const char*) -> int { errno = ENOTSUP; return -1; },
	};
	BFile file(PathOf("plain").c_str(), B_READ_WRITE | B_CREATE_FILE);
	storage_private::set_attribute_io(&kNone);
	BNodeInfo info(&file);
	// The preset text shows that a failed GetType leaves the caller's buffer as it was.
	char type[B_MIME_TYPE_LENGTH] = "unchanged";
	// Both results are stored first and compared only after the table has been reset, so the
	// failing calls are in force for no longer than these two requests.
	status_t getStatus = info.GetType(type);
	status_t setStatus = info.SetType("text/plain");
	storage_private::set_attribute_io(nullptr);
	EXPECT_EQ(getStatus, B_NOT_SUPPORTED);
	EXPECT_EQ(setStatus, B_NOT_SUPPORTED);
	EXPECT_STREQ(type, "unchanged");
	EXPECT_EQ(BNodeInfo(nullptr).InitCheck(), B_BAD_VALUE);
}

TEST(MimeTypeTest, ValidityOfTypeNames)
{
	// A bare word such as "data" is valid as a supertype. With a slash both halves must be
	// non-empty, and a space, a second slash or a parameter after a semicolon makes the name
	// invalid.
	struct Case {
		const char* type;
		bool valid;
	} cases[] = {
		{"text/plain", true},
		{"application/x-vnd.zelk-register", true},
		{"data", true},
		{"audio/x-Nomly_Deluxe-music", true},
		{"", false},
		{"/plain", false},
		{"text/", false},
		{"text/pl ain", false},
		{"a/b/c", false},
		{"text/plain;charset", false},
	};
	for (const Case& c : cases)
		EXPECT_EQ(BMimeType::IsValid(c.type), c.valid) << c.type;
	// Only the length can be at fault here: a short bare word of the same letters would be
	// accepted.
	EXPECT_FALSE(BMimeType::IsValid(std::string(300, 'a').c_str()));
	EXPECT_TRUE(BMimeType("data").IsSupertypeOnly());
}

TEST_F(TypesTest, RegistryInstallsAndDeletesTypesUnderTheSettingsFolder)
{
	// The registry is kept below XDG_CONFIG_HOME, so this must be set before the first BMimeType
	// call to keep the test out of the user's own settings.
	const automation::ScopedEnvironment config("XDG_CONFIG_HOME", PathOf("config"));
	BMimeType stale("data/x-Nomly_Deluxe");
	EXPECT_FALSE(stale.IsInstalled());
	EXPECT_EQ(stale.Delete(), B_ENTRY_NOT_FOUND);
	ASSERT_EQ(stale.Install(), B_OK);
	EXPECT_EQ(stale.Install(), B_FILE_EXISTS);
	// A second type is installed so that the later Delete can be seen to remove one entry and not
	// the whole registry.
	ASSERT_EQ(BMimeType("audio/x-STrk").Install(), B_OK);
	// Lookup ignores case: the type was installed in mixed case and is found in capitals.
	EXPECT_TRUE(BMimeType("DATA/X-NOMLY_DELUXE").IsInstalled());
	ASSERT_EQ(stale.Delete(), B_OK);
	EXPECT_FALSE(stale.IsInstalled());
	EXPECT_TRUE(BMimeType("audio/x-STrk").IsInstalled());
	// The registry is one plain file, not a folder with a file for each type.
	EXPECT_TRUE(BEntry(PathOf("config/platform/MIME types").c_str()).IsFile());
	EXPECT_EQ(BMimeType("not valid/").Install(), B_BAD_VALUE);
}

TEST_F(TypesTest, SettingsFolderFollowsTheEnvironmentAndIsCreatedWhenAsked)
{
	std::string home = PathOf("home");
	// HOME is redirected as well, because the fallback paths below are built from it.
	const automation::ScopedEnvironment homeEnv("HOME", home);
	std::string absolute = PathOf("xdg");
	const automation::ScopedEnvironment xdg("XDG_CONFIG_HOME", absolute);
	BPath path;
	EXPECT_EQ(find_directory(B_USER_SETTINGS_DIRECTORY, &path), B_OK);
	EXPECT_STREQ(path.Path(), absolute.c_str());
	// Without the third argument find_directory only names the folder. It is made once true is
	// passed.
	EXPECT_FALSE(BEntry(absolute.c_str()).Exists());
	EXPECT_EQ(find_directory(B_USER_SETTINGS_DIRECTORY, &path, true), B_OK);
	EXPECT_TRUE(BEntry(absolute.c_str()).IsDirectory());
	// Unset, empty or relative values fall back to ~/.config.
	const std::optional<std::string> fallbacks[] = {std::nullopt, "", "relative/cfg"};
	for (const std::optional<std::string>& value : fallbacks) {
		// std::nullopt stands for an unset variable. A relative value is ignored as a whole, not
		// joined to HOME: "relative/cfg" gives home/.config just as an empty one does.
		const automation::ScopedEnvironment fallback("XDG_CONFIG_HOME", value);
		ASSERT_EQ(find_directory(B_USER_SETTINGS_DIRECTORY, &path), B_OK);
		EXPECT_STREQ(path.Path(), PathOf("home/.config").c_str());
	}
	ASSERT_EQ(find_directory(B_USER_DIRECTORY, &path), B_OK);
	EXPECT_STREQ(path.Path(), home.c_str());
	char buffer[8];
	// This overload fills a caller's buffer. Eight bytes cannot hold the home path, which contains
	// the test folder's long name, so the call reports an overflow instead of handing back a cut
	// path.
	EXPECT_EQ(find_directory(B_USER_DIRECTORY, -1, false, buffer, sizeof(buffer)), B_BUFFER_OVERFLOW);
	EXPECT_EQ(find_directory(directory_which(-7), &path), B_BAD_VALUE);
}

// Sets the program's folder name for one test, and leaves none behind.
class ScopedAppFolder {
public:
	// The name is shared by the whole process, and the destructor sets it to nullptr rather than
	// to the previous name. Guards must therefore not be nested: the inner one would clear the
	// outer one's name.
	explicit ScopedAppFolder(const char* name) { set_app_folder_name(name); }
	~ScopedAppFolder() { set_app_folder_name(nullptr); }
};

TEST_F(TypesTest, ProgramFoldersLieInTheSettingsAndDataFolders)
{
	const automation::ScopedEnvironment homeEnv("HOME", PathOf("home"));
	const automation::ScopedEnvironment config("XDG_CONFIG_HOME", PathOf("config"));
	// With XDG_DATA_HOME unset the data folder falls back to .local/share below HOME, which the
	// expected paths in the table rely on.
	const automation::ScopedEnvironment noData("XDG_DATA_HOME", std::nullopt);
	struct Case {
		const char* name;
		const char* settings;
		const char* data;
	} cases[] = {
		{"zelk-register", "config/zelk-register", "home/.local/share/zelk-register"},
		// No name, or one that would lead elsewhere: the shared folders.
		{nullptr, "config", "home/.local/share"},
		{"", "config", "home/.local/share"},
		{"..", "config", "home/.local/share"},
		{"a/b", "config", "home/.local/share"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name != nullptr ? c.name : "(none)");
		// It ends with each round, so the next case, and the guard made after the loop, start
		// without a name.
		ScopedAppFolder folder(c.name);
		BPath path;
		ASSERT_EQ(find_directory(B_APP_SETTINGS_DIRECTORY, &path), B_OK);
		EXPECT_STREQ(path.Path(), PathOf(c.settings).c_str());
		ASSERT_EQ(find_directory(B_APP_DATA_DIRECTORY, &path), B_OK);
		EXPECT_STREQ(path.Path(), PathOf(c.data).c_str());
	}
	ScopedAppFolder folder("nomly-deluxe");
	// Takes the place of the unset value above, so data paths move from home/.local/share to data.
	const automation::ScopedEnvironment data("XDG_DATA_HOME", PathOf("data"));
	BPath path;
	// The program's name does not affect the user's data folder: this is data, while the program's
	// own is data/nomly-deluxe.
	ASSERT_EQ(find_directory(B_USER_DATA_DIRECTORY, &path), B_OK);
	EXPECT_STREQ(path.Path(), PathOf("data").c_str());
	// Made with the folders on the way when asked, for the user alone.
	ASSERT_EQ(find_directory(B_APP_DATA_DIRECTORY, &path, true), B_OK);
	EXPECT_TRUE(BEntry(PathOf("data/nomly-deluxe").c_str()).IsDirectory());
	// The comparison is exact, so a single group or other bit fails it. A folder made with mode
	// 0777 under a umask of 022 would have 0755, not the 0700 wanted here.
	EXPECT_EQ(std::filesystem::status(PathOf("data/nomly-deluxe")).permissions(),
		std::filesystem::perms::owner_all);
}

TEST_F(TypesTest, LooseSettingsMoveIntoTheProgramsFolderButNeverOverAFile)
{
	const automation::ScopedEnvironment config("XDG_CONFIG_HOME", PathOf("config"));
	ScopedAppFolder folder("zelk-register");
	// Makes the parent folders first, since ofstream does not. The stream is a temporary that
	// closes at the end of the statement, so the text is in the file before anything is moved.
	auto write = [&](const std::string& name, const std::string& text) {
		std::filesystem::create_directories(std::filesystem::path(PathOf(name)).parent_path());
		std::ofstream(PathOf(name)) << text;
	};
	// A file that cannot be opened reads as "(none)", which keeps a missing file apart from an
	// empty one.
	auto read = [&](const std::string& name) {
		std::ifstream in(PathOf(name));
		std::stringstream text;
		text << in.rdbuf();
		return in.is_open() ? text.str() : std::string("(none)");
	};
	// Only loose: moved. Both: the program's own is the newer and stays,
	// and so does the loose one. Neither: nothing is made.
	write("config/Zelk Settings", "old name");
	write("config/Mail Settings", "old mail");
	write("config/zelk-register/Mail Settings", "new mail");
	write("config/Other Settings", "someone else's");
	// "Other Settings" is left out on purpose: only listed names may move. "Zelk Card Key" is
	// listed but exists nowhere, and that still counts as success.
	const char* const names[] = {"Zelk Settings", "Mail Settings", "Zelk Card Key"};
	EXPECT_EQ(move_loose_settings(names, 3), B_OK);
	EXPECT_EQ(read("config/zelk-register/Zelk Settings"), "old name");
	EXPECT_EQ(read("config/Zelk Settings"), "(none)");
	EXPECT_EQ(read("config/zelk-register/Mail Settings"), "new mail");
	EXPECT_EQ(read("config/Mail Settings"), "old mail");
	EXPECT_EQ(read("config/zelk-register/Zelk Card Key"), "(none)");
	EXPECT_EQ(read("config/Other Settings"), "someone else's");
	// A second start finds nothing more to move.
	EXPECT_EQ(move_loose_settings(names, 3), B_OK);
	EXPECT_EQ(read("config/zelk-register/Zelk Settings"), "old name");

	// Without a program folder the files already are where they belong.
	set_app_folder_name(nullptr);
	EXPECT_EQ(move_loose_settings(names, 3), B_OK);
	EXPECT_EQ(read("config/Mail Settings"), "old mail");
	// A null list with a count above zero is refused, even though no program folder is set and
	// nothing would have to move.
	EXPECT_EQ(move_loose_settings(nullptr, 1), B_BAD_VALUE);
}

}  // namespace
