// The real game, headless, under a stream of random input for a bounded
// time: direction keys, pause, the window's commands (new games started and
// abandoned, the main screen, hall of fame, preferences, play modes, sound
// and music switches), dialogs opened and closed. Nothing may crash or hang,
// and at the end the settings are written and read back whole. Run it
// under ./test --asan to check for leaks and bad accesses too.
//
// NOMLY_SOAK_SECONDS sets the length (default 15 s); the sequence comes
// from NOMLY_SOAK_SEED (default 1), so a failing run can be repeated. With
// NOMLY_SOAK_REPORT naming a file, the whole-process figures of the run are
// written there for bench/run: start-up time, CPU share, peak memory.

#include "app/NomlyApp.h"
#include "base/GameMessages.h"
#include "base/NomPrefs.h"
#include "tests/data/TestFiles.h"

#include <app/Message.h>
#include <app/Messenger.h>
#include <interface/Window.h>
#include <kernel/OS.h>
#include <testing/Automation.h>
#include <testing/ScopedEnvironment.h>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>

namespace {

const char* const kGameWindow = "Nomly Deluxe";

int64_t EnvNumber(const char* name, int64_t fallback)
{
	const char* value = getenv(name);
	return value != nullptr && *value != '\0' ? strtoll(value, nullptr, 10) : fallback;
}

bigtime_t CpuTime()
{
	rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	return bigtime_t(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000
		+ usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

void WriteReport(bigtime_t startup, bigtime_t ran, bigtime_t cpu)
{
	const char* path = getenv("NOMLY_SOAK_REPORT");
	if (path == nullptr || *path == '\0')
		return;
	rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	if (FILE* out = fopen(path, "w")) {
		fprintf(out, "start-up time (ms) %.1f\n", double(startup) / 1000.0);
		fprintf(out, "CPU share while playing (%%) %.1f\n", ran > 0 ? 100.0 * double(cpu) / double(ran) : 0.0);
		fprintf(out, "peak memory (MB) %.1f\n", double(usage.ru_maxrss) / 1024.0);
		fclose(out);
	}
}

std::string BuiltAppFolder()
{
	const char* build = getenv("NOMLY_BUILD_DIR");
	return std::string(build != nullptr ? build : ".") + "/Nomly Deluxe/";
}

// What the stream of input is made of, with weights.
enum Action {
	kDirection,
	kPause,
	kCommand,
	kCloseDialog,
	kAnswerAlert,
	kIdle
};

class Soak {
public:
	Soak(uint32_t seed, BMessenger game)
		: fRandom(seed),
		  fGame(game)
	{}

	void Step()
	{
		std::discrete_distribution<int> kWeights({50, 4, 14, 6, 2, 24});
		switch (Action(kWeights(fRandom))) {
			case kDirection: {
				static const int32 kKeys[] = {0x61, 0x63, 0x62, 0x57};
				automation::PressKey(kKeys[Pick(4)]);
				break;
			}
			case kPause:
				automation::PressKey(0x5e);
				break;
			case kCommand:
				SendCommand();
				break;
			case kCloseDialog:
				CloseADialog();
				break;
			case kAnswerAlert:
				// Alerts that only ask are answered with their last button.
				automation::PressKey(0x47);	 // enter
				break;
			case kIdle:
				snooze(2000 + Pick(20000));
				break;
		}
	}

private:
	int32 Pick(int32 count) { return int32(fRandom() % uint32_t(count)); }

	void SendCommand()
	{
		static const uint32 kCommands[] = {MSG_NEW_GAME, MSG_MAIN_SCREEN, MSG_HALL_OF_FAME,
			MSG_PREFERENCES, MSG_LINEAR_PLAY, MSG_RANDOM_PLAY, MSG_MUSIC_IN_GAME,
			MSG_SOUNDS_IN_GAME, MSG_WAKA_WAKA, MSG_PLAY_NEXT_MUSIC, MSG_MUSIC_ON_OFF,
			MSG_CYCLE_NEVER, MSG_CYCLE_IN_MENUS, MSG_CYCLE_IN_GAME};
		fGame.SendMessage(kCommands[Pick(int32(std::size(kCommands)))]);
	}

	void CloseADialog()
	{
		for (const automation::WindowInfo& info : automation::ListWindows()) {
			// The game window's title names the level during a game.
			bool game = info.title.compare(0, strlen(kGameWindow), kGameWindow) == 0;
			BMessenger window = game ? BMessenger() : automation::FindWindow(info.title.c_str());
			if (window.IsValid()) {
				automation::CloseWindow(window);
				return;
			}
		}
	}

	std::mt19937 fRandom;
	BMessenger fGame;
};

TEST(SoakTest, RandomInputForABoundedTimeEndsCleanly)
{
	testfiles::TempFolder settings;
	const automation::ScopedEnvironment config("XDG_CONFIG_HOME", settings.Path());
	automation::Drive();
	automation::SetScreen(800, 600, B_CMAP8);
	const bigtime_t length = EnvNumber("NOMLY_SOAK_SECONDS", 15) * 1000000;
	const uint32_t seed = uint32_t(EnvNumber("NOMLY_SOAK_SEED", 1));

	const bigtime_t launched = system_time();
	NomlyApp* app = new NomlyApp(BuiltAppFolder().c_str());
	bool windowShown = false;
	bigtime_t ran = 0, startup = 0, cpu = 0;
	std::thread driver([&] {
		windowShown = automation::WaitForWindow(kGameWindow);
		startup = system_time() - launched;
		const bigtime_t cpuStart = CpuTime();
		BMessenger game = automation::FindWindow(kGameWindow);
		Soak soak(seed, game);
		const bigtime_t start = system_time();
		while (windowShown && system_time() - start < length && game.IsValid())
			soak.Step();
		ran = system_time() - start;
		cpu = CpuTime() - cpuStart;
		automation::ReleaseAllKeys();
		be_app_messenger.SendMessage(B_QUIT_REQUESTED);
	});
	app->Run();
	driver.join();
	delete app;

	WriteReport(startup, ran, cpu);
	EXPECT_TRUE(windowShown);
	// The game window stays for the whole run: nothing closed it by itself.
	EXPECT_GE(ran, length) << "the game ended early (seed " << seed << ")";
	for (const std::string& text : automation::AlertTexts())
		ADD_FAILURE() << "alert shown: " << text;
	// The settings were written at quit and read back as a whole record.
	NomPrefs* prefs = ReadPrefsFile((settings / "nomly-deluxe/Nomly Data").c_str());
	ASSERT_NE(prefs, nullptr) << "no settings written (seed " << seed << ")";
	delete prefs;
}

}  // namespace
