// The finished order tool in its own process, headless, with odd things
// where its settings files belong, and ended as a logout ends it.

#include <testing/RunningProgram.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const kShown = "Window \"Zelk Register\" shown";
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A checked build on a busy machine starts and quits several times slower:
// the limits only tell a hang from a slow run there.
const bigtime_t kStartLimit = 20000000;
const bigtime_t kQuitLimit = 20000000;
#else
const bigtime_t kStartLimit = 5000000;
const bigtime_t kQuitLimit = 5000000;
#endif

std::string Executable()
{
	const char* build = getenv("NOMLY_BUILD_DIR");
	return std::string(build != nullptr ? build : ".") + "/Register/Register";
}

class Home {
public:
	Home()
	{
		fPath = fs::temp_directory_path() / "register-home-XXXXXX";
		if (mkdtemp(fPath.data()) != nullptr)
			fs::create_directories(fPath + "/.config/zelk-register");
	}
	~Home() { fs::remove_all(fPath); }
	const std::string& Path() const { return fPath; }
	// A file of the order tool's own settings folder.
	std::string Settings(const char* name) const
	{
		return fPath + "/.config/zelk-register/" + name;
	}

private:
	std::string fPath;
};

mode_t ModeOf(const std::string& path)
{
	struct stat info;
	return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(SettingsFilesProcess, OddFilesNeitherHoldNorStopTheStart)
{
	if (!automation::kQuitSignalsArePrompt)
		GTEST_SKIP() << "quit signals wait in this build";
	struct Odd {
		const char* what;
		std::function<void(const std::string& path)> make;
		bool named;		   // the start names the file on standard error
		bool replaceable;  // a file can take its place at quit
	} odds[] = {
		{"a fifo", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, true, false},
		{"a folder", [](const std::string& p) { fs::create_directory(p); }, true, false},
		{"a link to nowhere",
			[](const std::string& p) { fs::create_symlink(p + " target", p); }, false, true},
		{"a file over the limit",
			[](const std::string& p) {
				std::ofstream{p};
				truncate(p.c_str(), off_t(1) << 30);
			},
			true, true},
		{"an empty file", [](const std::string& p) { std::ofstream{p}; }, false, true},
		{"an older file all may read",
			[](const std::string& p) {
				std::ofstream(p) << "Name: Ann Buyer\n";
				chmod(p.c_str(), 0644);
			},
			false, true},
	};
	for (const char* name : {"Zelk Settings", "Mail Settings"}) {
		const bool buyer = std::string(name) == "Zelk Settings";
		for (const Odd& odd : odds) {
			SCOPED_TRACE(std::string(name) + ": " + odd.what);
			Home home;
			const std::string path = home.Settings(name);
			odd.make(path);

			automation::RunningProgram tool(Executable(), home.Path());
			ASSERT_TRUE(tool.WaitForErrors(kShown, kStartLimit)) << tool.Errors();
			tool.Signal(SIGTERM);
			const automation::ProgramRun run = tool.Wait(kQuitLimit);
			ASSERT_TRUE(run.ended) << run.errors;
			if (odd.named) {
				EXPECT_NE(run.errors.find("'" + path + "'"), std::string::npos) << run.errors;
			}

			// The buyer's details are written at quit, for the buyer alone;
			// where they cannot be, the quit says so by the file's name.
			const bool lost = buyer && !odd.replaceable;
			EXPECT_EQ(run.status, lost ? 1 : 0) << run.errors;
			if (lost) {
				EXPECT_NE(run.errors.find(
							  "The buyer's details could not be kept: '" + path + "'"),
					std::string::npos)
					<< run.errors;
			}
			if (buyer && odd.replaceable) {
				EXPECT_EQ(ModeOf(path), 0600u);
				EXPECT_LT(fs::file_size(path), 4096u);
			}
		}
	}
}

TEST(SettingsFilesProcess, AQuitSignalKeepsTheBuyersDetails)
{
	if (!automation::kQuitSignalsArePrompt)
		GTEST_SKIP() << "quit signals wait in this build";
	for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
		SCOPED_TRACE(strsignal(signal));
		Home home;
		// No details yet: the start takes the name from the mail account,
		// and only the quit writes it.
		std::ofstream(home.Settings("Mail Settings"))
			<< "[account]\nreal_name: Cy Mailer\nreply_to: cy@example.com\n";
		automation::RunningProgram tool(Executable(), home.Path());
		ASSERT_TRUE(tool.WaitForErrors(kShown, kStartLimit)) << tool.Errors();
		tool.Signal(signal);
		const automation::ProgramRun run = tool.Wait(kQuitLimit);
		ASSERT_TRUE(run.ended) << run.errors;
		EXPECT_EQ(run.status, 0) << run.errors;
		std::ifstream file(home.Settings("Zelk Settings"));
		std::string first;
		std::getline(file, first);
		EXPECT_EQ(first, "Name: Cy Mailer");
		EXPECT_EQ(ModeOf(home.Settings("Zelk Settings")), 0600u);
	}
}

}  // namespace
