// The real game started headless with the headless audio output: the menu
// music plays at launch, and a new game's level-start effect reaches the
// buffers the output hands out.

#include "app/NomlyApp.h"
#include "audio/NomSounds.h"
#include "base/GameMessages.h"

#include "../data/TestFiles.h"

#include <app/Messenger.h>
#include <interface/Window.h>
#include <media/SoundFile.h>
#include <server/AudioServer.h>
#include <storage/Directory.h>
#include <support/Autolock.h>
#include <testing/Automation.h>
#include <testing/ScopedEnvironment.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string BuiltAppFolder()
{
	const char* build = getenv("NOMLY_BUILD_DIR");
	return std::string(build != nullptr ? build : ".") + "/Nomly Deluxe/";
}

// The first effect in "Nom Sounds": the level start, as 16-bit host samples.
std::vector<int16> LevelStartSamples(int32* rate)
{
	BDirectory folder((BuiltAppFolder() + "Nom Sounds").c_str());
	entry_ref ref;
	std::vector<int16> samples;
	if (folder.GetNextRef(&ref) != B_OK)
		return samples;
	BSoundFile file(&ref, 0);
	*rate = file.SamplingRate();
	samples.resize(size_t(file.CountFrames()));
	file.ReadFrames(reinterpret_cast<char*>(samples.data()), samples.size());
	for (int16& s : samples)
		s = int16(uint16(uint16(s) << 8 | uint16(s) >> 8));
	return samples;
}

std::vector<int16> Pull()
{
	std::vector<int16> buffer(2048);
	EXPECT_EQ(AudioServer::Default()->Pull(buffer.data(), 4096), B_OK);
	return buffer;
}

class GameAudioScenario : public testing::Test {
protected:
	void SetUp() override
	{
		automation::Drive();
		automation::SetScreen(800, 600, B_CMAP8);
	}

	void Run(const std::function<void()>& drive)
	{
		NomlyApp* app = new NomlyApp(BuiltAppFolder().c_str());
		std::thread driver([&] {
			drive();
			be_app_messenger.SendMessage(B_QUIT_REQUESTED);
		});
		app->Run();
		driver.join();
		delete app;
	}

	testfiles::TempFolder fSettings;
	const automation::ScopedEnvironment fConfig{"XDG_CONFIG_HOME", fSettings.Path()};
};

TEST_F(GameAudioScenario, TheLevelStartEffectIsInTheOutputOfANewGame)
{
	int32 rate = 0;
	std::vector<int16> effect = LevelStartSamples(&rate);
	ASSERT_GT(effect.size(), 1024u);
	ASSERT_EQ(rate, 22050);
	Run([&] {
		ASSERT_TRUE(automation::WaitForWindow("Nomly Deluxe"));
		BMessenger window = automation::FindWindow("Nomly Deluxe");
		// The window takes the sound set on its own thread once it is made.
		ASSERT_TRUE(automation::WaitUntil([&] {
			BAutolock lock(automation::WindowOf(window));
			return gSounds != nullptr && gSounds->IsMusicPlaying();
		}));
		EXPECT_EQ(gSounds->CurrentMusic(), gSounds->Musics().Find("Maze Parade.xm"));
		bool heard = false;
		for (int i = 0; i < 20 && !heard; i++) {
			for (int16 s : Pull())
				heard = heard || s != 0;
		}
		EXPECT_TRUE(heard) << "the menus music";

		window.SendMessage(MSG_NEW_GAME);
		ASSERT_TRUE(automation::WaitUntil([] {
			return gSounds->LastEffect() == SND_LEVEL_START;
		}));
		EXPECT_FALSE(gSounds->IsMusicPlaying()) << "no music in game by default";
		// The next buffer starts the effect: each source frame fills two
		// stereo frames at 22050 Hz. Channel 1 may add its own effect on top.
		std::vector<int16> buffer = Pull();
		int32 same = 0;
		for (int32 k = 0; k < 512; k++)
			same += buffer[size_t(k) * 4] == effect[size_t(k)] ? 1 : 0;
		EXPECT_GT(same, 400) << "the level-start samples, in order";
		automation::CloseWindow(window);
	});
}

}  // namespace
