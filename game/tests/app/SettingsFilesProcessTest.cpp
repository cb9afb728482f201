// The finished game in its own process, headless, with odd things where its
// settings files belong, and ended as a logout ends it.

#include "base/NomPrefs.h"
#include "tests/app/AppRunner.h"

#include <testing/RunningProgram.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace testfiles;

namespace {

namespace fs = std::filesystem;

const char* const kShown = "Window \"Nomly Deluxe\" shown";
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A checked build on a busy machine starts and quits several times slower:
// the limits only tell a hang from a slow run there.
const bigtime_t kStartLimit = 20000000;
const bigtime_t kQuitLimit = 20000000;
#else
const bigtime_t kStartLimit = 5000000;
const bigtime_t kQuitLimit = 5000000;
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitizer's shadow memory adds to every run's peak; a gigabyte taken in
// would still pass this.
const int64 kMemoryLimit = 512 * 1024 * 1024;
#else
const int64 kMemoryLimit = 100 * 1024 * 1024;
#endif

std::string Executable()
{
	return BuiltAppFolder() + "Nomly Deluxe";
}

// The folder without its closing slash, as a home is written.
std::string HomeOf(const TempFolder& folder)
{
	std::string path = folder.Path();
	path.pop_back();
	return path;
}

struct OddFile {
	const char* what;
	std::function<void(const std::string& path)> make;
	bool named;	 // the start names the file on standard error
};

const OddFile kOddFiles[] = {
	{"a fifo", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, true},
	{"a folder", [](const std::string& p) { fs::create_directory(p); }, true},
	{"a link to nowhere", [](const std::string& p) { fs::create_symlink(p + " target", p); },
		false},
	// Sparse: it must cost neither memory nor time.
	{"a file of a gigabyte", [](const std::string& p) {
		std::ofstream{p};
		truncate(p.c_str(), off_t(1) << 30); }, true},
	{"an empty file", [](const std::string& p) { std::ofstream{p}; }, false},
};

TEST(SettingsFilesProcess, OddFilesNeitherHoldNorStopTheStart)
{
	if (!automation::kQuitSignalsArePrompt)
		GTEST_SKIP() << "quit signals wait in this build";
	struct File {
		const char* path;  // in the settings folder
		bool writtenAtQuit;
	} files[] = {
		{"nomly-deluxe/Nomly Data", true},
		{"nomly-deluxe/Nomly Screen", false},
		{"platform/MIME types", false},
	};
	for (const File& file : files) {
		for (const OddFile& odd : kOddFiles) {
			SCOPED_TRACE(std::string(file.path) + ": " + odd.what);
			TempFolder home;
			const std::string path = HomeOf(home) + "/.config/" + file.path;
			fs::create_directories(fs::path(path).parent_path());
			odd.make(path);

			automation::RunningProgram game(Executable(), HomeOf(home));
			ASSERT_TRUE(game.WaitForErrors(kShown, kStartLimit)) << game.Errors();
			// A reader that took the sparse gigabyte in would hold it.
			EXPECT_LT(game.PeakMemory(), kMemoryLimit);
			game.Signal(SIGTERM);
			const automation::ProgramRun run = game.Wait(kQuitLimit);
			ASSERT_TRUE(run.ended) << run.errors;
			if (odd.named) {
				EXPECT_NE(run.errors.find("'" + path + "'"), std::string::npos) << run.errors;
			}

			// What cannot be replaced by a file stays, and the quit says so.
			const bool unwritable = file.writtenAtQuit && fs::is_directory(path);
			const bool fifo = fs::is_fifo(fs::symlink_status(path));
			EXPECT_EQ(run.status, file.writtenAtQuit && (unwritable || fifo) ? 1 : 0)
				<< run.errors;
			if (file.writtenAtQuit && !unwritable && !fifo) {
				EXPECT_EQ(fs::file_size(path), sizeof(NomPrefs));
			}
			if (fs::is_symlink(path)) {
				EXPECT_EQ(fs::is_regular_file(path + " target"), file.writtenAtQuit);
			}
		}
	}
}

TEST(SettingsFilesProcess, AQuitSignalWritesThePreferences)
{
	if (!automation::kQuitSignalsArePrompt)
		GTEST_SKIP() << "quit signals wait in this build";
	for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
		SCOPED_TRACE(strsignal(signal));
		TempFolder home;
		// The 32-bit screen brings the screen advice, whose default button
		// the headless start presses: "Don't Tell Me Again", a preference.
		automation::RunningProgram game(Executable(), HomeOf(home));
		ASSERT_TRUE(game.WaitForErrors(kShown, kStartLimit)) << game.Errors();
		game.Signal(signal);
		const automation::ProgramRun run = game.Wait(kQuitLimit);
		ASSERT_TRUE(run.ended) << run.errors;
		EXPECT_EQ(run.status, 0) << run.errors;
		NomPrefs* prefs = ReadPrefsFile((HomeOf(home) + "/.config/nomly-deluxe/Nomly Data").c_str());
		ASSERT_NE(prefs, nullptr);
		EXPECT_NE(prefs->flags & PREFS_FLAG_NO_SCREEN_ADVICE, 0u);
		delete prefs;
	}
}

}  // namespace
