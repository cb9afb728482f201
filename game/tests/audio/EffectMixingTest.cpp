/*
 * Checks how effects reach the output, first on a single EffectChannel with hand-made buffers,
 * then through NomSounds and the audio server. PlayEffect puts a sound on one of two channels, and
 * each pull from the server mixes both into the buffer until their frames run out. The output has
 * 44100 stereo frames a second, so one mono frame at 22050 Hz fills 8 bytes and one at 11025 Hz
 * fills 16. The expected positions and buffer counts follow from these two sizes.
 */
#include "AudioTestFolder.h"

#include "audio/EffectChannel.h"
#include "audio/EffectSound.h"
#include "audio/NomSounds.h"

#include <memory>

namespace {

// Start is given the raw pointer, so the caller keeps the returned EffectSoundPtr for as long as
// the channel mixes.
EffectSoundPtr MakeSound(std::vector<int16> frames, int32 rate)
{
	EffectSoundPtr sound = EffectSound::Allocate(int32(frames.size()), rate);
	std::copy(frames.begin(), frames.end(), sound->Frames());
	return sound;
}

TEST(EffectChannelTest, EachSourceFrameFillsStepValuesAddedToTheGroupsFirstValue)
{
	struct Case {
		const char* what;
		int32 rate;
		std::vector<int16> frames;
		std::vector<int16> before;	// buffer content before mixing
		std::vector<int16> after;
	};
	// Eight values are four stereo frames. At 22050 Hz a source frame covers a group of four
	// values: 10 is added to the group's first value, 1000, and the sum 1010 is written to all
	// four, so the 5s are lost. Sums are clipped to 16 bits: 10000 + 30000 becomes 32767.
	const Case cases[] = {
		{"22050 Hz: two stereo frames each", 22050, {100, -200},
			{0, 0, 0, 0, 0, 0, 0, 0}, {100, 100, 100, 100, -200, -200, -200, -200}},
		{"11025 Hz: four stereo frames each", 11025, {7},
			{0, 0, 0, 0, 0, 0, 0, 0}, {7, 7, 7, 7, 7, 7, 7, 7}},
		{"only a group's first value counts", 22050, {10, 10},
			{1000, 5, 5, 5, -1000, 9, 9, 9}, {1010, 1010, 1010, 1010, -990, -990, -990, -990}},
		{"clipped at the top", 22050, {30000, 1},
			{10000, 0, 0, 0, 32767, 0, 0, 0}, {32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767}},
		{"clipped at the bottom", 22050, {-30000, -1},
			{-10000, 0, 0, 0, -32768, 0, 0, 0}, {-32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768}},
	};
	for (const Case& c : cases) {
		EffectSoundPtr sound = MakeSound(c.frames, c.rate);
		EffectChannel channel;
		channel.Start(sound.get());
		std::vector<int16> buffer = c.before;
		// The length is in bytes, twice the number of values.
		channel.MixInto(buffer.data(), buffer.size() * 2);
		EXPECT_EQ(buffer, c.after) << c.what;
	}
}

TEST(EffectChannelTest, ASoundOfNFramesFillsN8OrN16BytesAndEndsAtTheBufferItRunsOutIn)
{
	const struct {
		int32 rate;
		size_t bytesPerFrame;
	} cases[] = {{22050, 8}, {11025, 16}};
	for (const auto& c : cases) {
		const int32 frames = 1000;
		EffectSoundPtr sound = MakeSound(std::vector<int16>(frames, 1), c.rate);
		EffectChannel channel;
		channel.Start(sound.get());
		size_t filled = 0;
		int buffers = 0;
		// The limit of 100 makes a channel that never stops fail the test instead of hanging it.
		while (channel.active.load() && buffers < 100) {
			std::vector<int16> buffer(2048, 0);
			channel.MixInto(buffer.data(), 4096);
			// A value of 1 can only come from the sound, and it counts for its two bytes.
			for (int16 v : buffer)
				filled += v == 1 ? 2 : 0;
			buffers++;
		}
		EXPECT_EQ(filled, frames * c.bytesPerFrame) << c.rate;
		// Rounded up to whole buffers: 8000 bytes need 2, 16000 bytes need 4.
		EXPECT_EQ(buffers, int((frames * c.bytesPerFrame + 4095) / 4096)) << c.rate;
	}
}

TEST(EffectChannelTest, ASoundEndingAtABufferBoundaryStaysActiveForOneEmptyBuffer)
{
	EffectSoundPtr sound = MakeSound(std::vector<int16>(512, 3), 22050);  // exactly 4096 bytes
	EffectChannel channel;
	channel.Start(sound.get());
	std::vector<int16> buffer(2048, 0);
	channel.MixInto(buffer.data(), 4096);
	EXPECT_EQ(buffer.back(), 3);
	// The channel goes inactive in the call that finds too few frames, not in the one that uses
	// the last frame.
	EXPECT_TRUE(channel.active.load());
	std::vector<int16> next(2048, 0);
	channel.MixInto(next.data(), 4096);
	EXPECT_EQ(next, std::vector<int16>(2048, 0));
	EXPECT_FALSE(channel.active.load());
}

class EffectMixingTest : public AudioTestFolder {
protected:
	void SetUp() override
	{
		AudioTestFolder::SetUp();
		WriteEffects();
		testing::internal::CaptureStderr();
		sounds = std::make_unique<NomSounds>(AppFolder().c_str());
		testing::internal::GetCapturedStderr();
		ASSERT_TRUE(sounds->IsReady());
	}

	void TearDown() override
	{
		// The sound set goes first, while the server, settings and folder it was built on are
		// still in place.
		sounds.reset();
		AudioTestFolder::TearDown();
	}

	std::unique_ptr<NomSounds> sounds;
};

TEST_F(EffectMixingTest, BothChannelsAreMixedIntoThePulledBuffer)
{
	sounds->PlayEffect(SND_FRUIT_EATEN, 1);
	sounds->PlayEffect(SND_PILL_EATEN, 2);
	EXPECT_TRUE(sounds->IsEffectPlaying(1));
	EXPECT_TRUE(sounds->IsEffectPlaying(2));
	EXPECT_EQ(sounds->LastEffect(), SND_PILL_EATEN);
	std::vector<int16> buffer = Pull();
	// Effects 2 and 3 hold the constants 300 and 400, so the sum is 700 in the whole buffer.
	EXPECT_EQ(buffer[0], EffectValue(2) + EffectValue(3));
	EXPECT_EQ(buffer[2047], EffectValue(2) + EffectValue(3));
	// 600 frames at 22050 Hz fill 4800 bytes: the second buffer ends them.
	buffer = Pull();
	EXPECT_EQ(buffer[0], EffectValue(2) + EffectValue(3));
	// 4800 - 4096 = 704 bytes are left for the second buffer. That is 352 values, so index 352 is
	// the first silent one.
	EXPECT_EQ(buffer[352], 0);
	EXPECT_FALSE(sounds->IsEffectPlaying(1));
	EXPECT_FALSE(sounds->IsEffectPlaying(2));
}

TEST_F(EffectMixingTest, AnEffectOnABusyChannelReplacesItFromItsFirstFrame)
{
	sounds->PlayEffect(SND_NOM_CAUGHT, 2);
	// Half a buffer uses 256 of the 600 frames and leaves 344, which fill 2752 bytes. That is too
	// little for the next full buffer, so its last value shows whether the new effect began at its
	// start.
	std::vector<int16> buffer = Pull(2048);
	EXPECT_EQ(buffer[0], EffectValue(6));
	sounds->PlayEffect(SND_PILL_EATEN, 2);
	buffer = Pull();
	EXPECT_EQ(buffer[0], EffectValue(3));
	EXPECT_EQ(buffer[2047], EffectValue(3)) << "a fresh 600 frames, not what was left of 6";
}

TEST_F(EffectMixingTest, RequestsOutsideTheRulesChangeNothing)
{
	const struct {
		SoundEffectId id;
		// Ids run from 0 to 11 and channels are 1 and 2; each request breaks one of these limits
		// by one.
		int16 channel;
	} ignored[] = {{12, 1}, {-1, 1}, {SND_LEVEL_START, 0}, {SND_LEVEL_START, 3}};
	for (const auto& request : ignored) {
		sounds->PlayEffect(request.id, request.channel);
		EXPECT_EQ(sounds->LastEffect(), -1) << request.id << "/" << request.channel;
	}
	EXPECT_FALSE(sounds->IsEffectPlaying(0));
	EXPECT_FALSE(sounds->IsEffectPlaying(3));
	// With effects switched off in the settings, even a valid request is dropped.
	gPrefs->soundsInGame = 0;
	sounds->PlayEffect(SND_LEVEL_START, 2);
	EXPECT_EQ(sounds->LastEffect(), -1);
	EXPECT_FALSE(sounds->IsEffectPlaying(2));
	// Confirms at the output that none of the requests left anything to mix.
	EXPECT_EQ(Pull(), std::vector<int16>(2048, 0));
}

}  // namespace
