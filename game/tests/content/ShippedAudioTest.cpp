// The game's own sound set opens the shipped folders: twelve effects, every
// module recognised, the settings' default musics found and playable.
#include "../audio/AudioTestFolder.h"

#include "audio/EffectSound.h"
#include "audio/MusicEntry.h"
#include "audio/NomSounds.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The sound set reads the build's game folder, not a folder of its own.
class ShippedAudio : public AudioTestFolder {
protected:
	static std::string GameFolder()
	{
		const char* build = std::getenv("NOMLY_BUILD_DIR");
		return (fs::path(build != nullptr ? build : ".") / "Nomly Deluxe").string() + "/";
	}

	// Rms of the next `buffers` output buffers.
	double OutputLevel(int buffers)
	{
		double sum = 0.0;
		size_t count = 0;
		for (int i = 0; i < buffers; i++) {
			for (int16 value : Pull()) {
				sum += double(value) * value;
				count++;
			}
		}
		return std::sqrt(sum / count);
	}
};

TEST_F(ShippedAudio, LoadsTheTwelveEffectsAndEveryModule)
{
	testing::internal::CaptureStderr();
	NomSounds sounds(GameFolder().c_str());
	testing::internal::GetCapturedStderr();
	EXPECT_TRUE(sFatal.empty()) << sFatal.front();
	ASSERT_TRUE(sounds.IsReady());
	ASSERT_EQ(sounds.CountEffects(), SND_EFFECT_COUNT);
	for (int16 n = 0; n < SND_EFFECT_COUNT; n++) {
		const EffectSound* sound = sounds.EffectAt(n);
		EXPECT_EQ(sound->frameSize, 2) << n;
		EXPECT_EQ(sound->samplingRate, 22050) << n;
		EXPECT_GT(sound->frameCount, 0) << n;
	}
	EXPECT_EQ(sounds.Musics().Count(), 5);
	EXPECT_FALSE(fs::exists(GameFolder() + "Unrecognized Musics"));
}

TEST_F(ShippedAudio, TheDefaultMusicsAreFoundAndPlayForAMinuteAtLeast)
{
	testing::internal::CaptureStderr();
	NomSounds sounds(GameFolder().c_str());
	testing::internal::GetCapturedStderr();
	ASSERT_TRUE(sounds.IsReady());
	for (const char* name : {prefs->menuMusic, prefs->gameMusic, prefs->scoresMusic}) {
		const int16 index = sounds.Musics().Find(name);
		ASSERT_GE(index, 0) << name;
		ASSERT_TRUE(sounds.SelectMusic(index, true)) << name;
		EXPECT_GT(OutputLevel(20), 300.0) << name << " is silent";
		int32 fullTime = 0;
		int32 currentTime = 0;
		ASSERT_TRUE(sounds.GetMusicStatus(&fullTime, &currentTime)) << name;
		EXPECT_GE(fullTime, 60 * 60) << name;
	}
}

TEST_F(ShippedAudio, TheLevelStartJingleIsHeardAndEndsOnItsOwn)
{
	testing::internal::CaptureStderr();
	NomSounds sounds(GameFolder().c_str());
	testing::internal::GetCapturedStderr();
	ASSERT_TRUE(sounds.IsReady());
	sounds.PlayEffect(SND_LEVEL_START, 2);
	ASSERT_TRUE(sounds.IsEffectPlaying(2));
	EXPECT_GT(OutputLevel(10), 1000.0);
	// 4096-byte buffers are 1024 frames: five seconds is far past the jingle.
	int buffers = 0;
	while (sounds.IsEffectPlaying(2) && buffers < 5 * 44100 / 1024) {
		Pull();
		buffers++;
	}
	EXPECT_FALSE(sounds.IsEffectPlaying(2));
	EXPECT_GT(buffers, 2 * 44100 / 1024) << "the jingle lasts at least two seconds";
}

}  // namespace
