/*
 * Drives the audio server through its public stream and subscriber classes. Hooks enter a stream's
 * chain, and each pull zeroes a buffer and passes it through the hooks in order, so hooks that
 * write recognizable numbers reveal order, gaps and lost samples. With a headless output the tests
 * call Pull themselves and control each pass; the last test lets SDL's disk driver do the pulling
 * and reads back its file. Streams reach the server through the process-wide default, which has to
 * be set before a stream is used and put back afterwards.
 */
#include <media/DACStream.h>
#include <media/Subscriber.h>
#include <server/AudioServer.h>
#include <server/headless/HeadlessAudio.h>
#include <server/sdl/SdlAudio.h>
#include <testing/Automation.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A headless output made the process's server for the length of one test.
class AudioStreamTest : public testing::Test {
protected:
	void SetUp() override
	{
		server = std::make_unique<AudioServer>(std::make_unique<HeadlessAudio>(true));
		previous = AudioServer::SetDefault(server.get());
	}

	void TearDown() override
	{
		// The earlier default returns before the fixture's server is destroyed, so the default
		// never points at a dead object.
		AudioServer::SetDefault(previous);
	}

	std::unique_ptr<AudioServer> server;
	AudioServer* previous = nullptr;
};

// Each hook appends its tag to a shared log and adds its tag to every sample,
// so the buffer shows both the order and that each hook saw the one before it.
struct Tagger {
	std::string* log;
	// A single digit: it is logged as one character and becomes one decimal place of the sample.
	int16 tag;
	int calls = 0;
	// What the hook returns; false asks the server to take it out of the chain.
	bool stay = true;
};

bool TagHook(void* userData, char* buffer, size_t count, void*)
{
	Tagger* tagger = static_cast<Tagger*>(userData);
	tagger->log->push_back(char('0' + tagger->tag));
	tagger->calls++;
	int16* samples = reinterpret_cast<int16*>(buffer);
	// The count is in bytes and a sample takes two. For the order 3, 1, 2 a zeroed sample goes 0,
	// 3, 31, 312.
	for (size_t i = 0; i < count / 2; i++)
		samples[i] = int16(samples[i] * 10 + tagger->tag);
	return tagger->stay;
}

// A global counter shared by the exit hooks, so a test sets it to zero before it counts.
int sExits = 0;
status_t CountExit(void*, status_t)
{
	sExits++;
	return B_OK;
}

TEST_F(AudioStreamTest, TheOutputIs44100HzWithBuffersOf4096Bytes)
{
	BDACStream stream;
	float rate = 0;
	EXPECT_EQ(stream.SamplingRate(&rate), B_OK);
	EXPECT_EQ(rate, 44100.0f);
	EXPECT_EQ(server->BufferSize(), 4096u);
	// A stream may be set to a rate other than the output's own 44100 Hz, and reads that rate
	// back; 1000 Hz is out of range.
	EXPECT_EQ(stream.SetSamplingRate(22050.0f), B_OK);
	stream.SamplingRate(&rate);
	EXPECT_EQ(rate, 22050.0f);
	EXPECT_EQ(stream.SetSamplingRate(1000.0f), B_BAD_VALUE);
}

TEST_F(AudioStreamTest, HooksRunInChainOrderWithNeighboursPlacedBesideThem)
{
	struct Step {
		int who;		// index of the subscriber that enters
		int neighbour;	// index of its neighbour, -1 for none
		bool before;
	};
	struct Case {
		const char* what;
		std::vector<Step> steps;
		const char* order;
	};
	// Without a neighbour, "before" means the front of the chain and "after" its end. With one,
	// the newcomer goes directly beside it: after 1 and 2 have entered, placing 3 before 1 gives
	// 312.
	const Case cases[] = {
		{"appended", {{1, -1, false}, {2, -1, false}, {3, -1, false}}, "123"},
		{"at the front", {{1, -1, false}, {2, -1, true}}, "21"},
		{"directly before", {{1, -1, false}, {2, -1, false}, {3, 1, true}}, "312"},
		{"directly before the last", {{1, -1, false}, {2, -1, false}, {3, 2, true}}, "132"},
		{"directly after", {{1, -1, false}, {2, -1, false}, {3, 1, false}}, "132"},
		{"after the last", {{1, -1, false}, {2, 1, false}, {3, 2, false}}, "123"},
	};
	for (const Case& c : cases) {
		BDACStream stream;
		std::string log;
		std::vector<std::unique_ptr<BSubscriber>> subscribers;
		// Created at full size, because the hooks keep pointers to the elements and a growing
		// vector would move them.
		std::vector<Tagger> taggers(4, Tagger{&log, 0});
		for (int i = 0; i < 4; i++) {
			subscribers.push_back(std::make_unique<BSubscriber>("tagger"));
			taggers[i].tag = int16(i);
			// Subscriber 0 subscribes but never enters, so its tag must not turn up; subscribing
			// alone runs no hook.
			ASSERT_EQ(subscribers[i]->Subscribe(&stream), B_OK);
		}
		for (const Step& step : c.steps) {
			subscriber_id neighbour = step.neighbour < 0 ? B_NO_SUBSCRIBER_ID
														 : subscribers[step.neighbour]->ID();
			ASSERT_EQ(subscribers[step.who]->EnterStream(neighbour, step.before,
						  &taggers[step.who], TagHook, nullptr, true),
				B_OK)
				<< c.what;
		}
		// The 7777 is leftover data: if Pull did not zero the buffer first, it would show in the
		// results.
		std::vector<int16> buffer(2048, 7777);
		ASSERT_EQ(server->Pull(buffer.data(), 4096), B_OK);
		EXPECT_EQ(log, c.order) << c.what;
		// Zeroed first, then each hook in turn: the tags read as a decimal number.
		EXPECT_EQ(buffer[0], std::stoi(c.order)) << c.what;
		EXPECT_EQ(buffer[2047], std::stoi(c.order)) << c.what;
	}
}

TEST_F(AudioStreamTest, EnteringNeedsASubscriptionAKnownNeighbourAndAHook)
{
	BDACStream stream;
	std::string log;
	Tagger tagger{&log, 1};
	BSubscriber loose("loose");
	EXPECT_NE(loose.EnterStream(B_NO_SUBSCRIBER_ID, false, &tagger, TagHook, nullptr, true), B_OK);
	BSubscriber member("member");
	ASSERT_EQ(member.Subscribe(&stream), B_OK);
	EXPECT_NE(member.ID(), B_NO_SUBSCRIBER_ID);
	EXPECT_EQ(member.Subscribe(&stream), B_BUSY);
	// No subscriber has the id 9999 here. The refused attempts must leave the member outside the
	// chain, or the valid call below would be answered with B_BUSY.
	EXPECT_EQ(member.EnterStream(9999, true, &tagger, TagHook, nullptr, true), B_BAD_VALUE);
	EXPECT_EQ(member.EnterStream(B_NO_SUBSCRIBER_ID, true, &tagger, nullptr, nullptr, true),
		B_BAD_VALUE);
	ASSERT_EQ(member.EnterStream(B_NO_SUBSCRIBER_ID, true, &tagger, TagHook, nullptr, true), B_OK);
	EXPECT_EQ(member.EnterStream(B_NO_SUBSCRIBER_ID, true, &tagger, TagHook, nullptr, true), B_BUSY);
	EXPECT_STREQ(member.Name(), "member");
}

TEST_F(AudioStreamTest, LeavingStopsTheHookAndCallsTheExitHook)
{
	BDACStream stream;
	std::string log;
	Tagger first{&log, 1};
	Tagger quitter{&log, 2};
	// This hook still runs its first pass in full, and its answer takes effect after that.
	quitter.stay = false;
	BSubscriber one("one");
	BSubscriber two("two");
	ASSERT_EQ(one.Subscribe(&stream), B_OK);
	ASSERT_EQ(two.Subscribe(&stream), B_OK);
	sExits = 0;
	ASSERT_EQ(one.EnterStream(B_NO_SUBSCRIBER_ID, false, &first, TagHook, CountExit, true), B_OK);
	ASSERT_EQ(two.EnterStream(B_NO_SUBSCRIBER_ID, false, &quitter, TagHook, CountExit, true), B_OK);
	std::vector<char> buffer(4096);
	// The first pass logs "12" and removes the second hook, so the next pass adds just "1".
	server->Pull(buffer.data(), buffer.size());
	server->Pull(buffer.data(), buffer.size());
	EXPECT_EQ(log, "121") << "a hook that answers false leaves after its pass";
	EXPECT_EQ(sExits, 1);
	EXPECT_FALSE(two.IsInStream());

	ASSERT_EQ(one.ExitStream(false), B_OK);
	// The exit hook runs for both ways out: once for the hook that answered false and once for
	// this explicit call.
	EXPECT_EQ(sExits, 2);
	server->Pull(buffer.data(), buffer.size());
	EXPECT_EQ(log, "121");
	EXPECT_EQ(buffer[0], 0) << "an empty chain gives silence";
	EXPECT_NE(one.ExitStream(false), B_OK);
}

TEST_F(AudioStreamTest, PullsOfOddSizesAreCutIntoBuffersTheHooksCanTake)
{
	BDACStream stream;
	std::string log;
	Tagger tagger{&log, 1};
	BSubscriber member("member");
	ASSERT_EQ(member.Subscribe(&stream), B_OK);
	ASSERT_EQ(member.EnterStream(B_NO_SUBSCRIBER_ID, false, &tagger, TagHook, nullptr, true), B_OK);
	// Two full buffers and a remainder of 4096 bytes make three passes, so one Pull calls the hook
	// three times.
	std::vector<char> buffer(AudioServer::kMaxBufferBytes * 2 + 4096);
	ASSERT_EQ(server->Pull(buffer.data(), buffer.size()), B_OK);
	EXPECT_EQ(tagger.calls, 3);
	// Six bytes are three 16-bit samples.
	EXPECT_EQ(server->Pull(buffer.data(), 6), B_BAD_VALUE) << "not whole frames";
}

// A sound that starts when it is asked for: each sample it gives is its
// place in the sound plus one, so a lost start or a gap shows.
struct Sound {
	// The counters are atomic because in the SDL test the hook runs while the test's own thread
	// reads and sets them. The plain fields are set before the hook enters the stream.
	std::atomic<bool> asked{false};
	std::atomic<int32> given{0};
	int32 length = 0;
	std::atomic<int32> calls{0};
	// Keeps the output awake every pass, as music keeping its time does.
	BDACStream* keepAwake = nullptr;
};

bool SoundHook(void* userData, char* buffer, size_t count, void*)
{
	Sound* sound = static_cast<Sound*>(userData);
	sound->calls++;
	if (sound->keepAwake != nullptr)
		sound->keepAwake->WakeOutput();
	// Leaves the zeroed buffer alone but stays in the chain, so this pass counts as silence.
	if (!sound->asked)
		return true;
	int16* samples = reinterpret_cast<int16*>(buffer);
	int32 given = sound->given;
	// Stops at the end of the buffer or of the sound, whichever comes first; the rest stays zero.
	// The place is kept in the sound, so the next pass goes on where this one ended.
	for (size_t i = 0; i < count / 2 && given < sound->length; i++)
		samples[i] = int16(++given);
	sound->given = given;
	return true;
}

// Pulls silence until the output rests; how many bytes that took.
size_t PullUntilResting(AudioServer& server)
{
	std::vector<char> buffer(4096);
	size_t pulled = 0;
	// The limit of four times the resting amount ends the loop for an output that is kept awake
	// and would never rest.
	while (!server.IsResting() && pulled < 4 * AudioServer::kRestAfterBytes) {
		server.Pull(buffer.data(), buffer.size());
		pulled += buffer.size();
	}
	return pulled;
}

TEST_F(AudioStreamTest, TheOutputRestsAfterSilenceAndASoundAskedForThenPlaysWhole)
{
	BDACStream stream;
	Sound sound;
	sound.length = 5000;
	BSubscriber member("sound");
	ASSERT_EQ(member.Subscribe(&stream), B_OK);
	ASSERT_EQ(member.EnterStream(B_NO_SUBSCRIBER_ID, false, &sound, SoundHook, nullptr, true),
		B_OK);
	size_t pulled = PullUntilResting(*server);
	EXPECT_TRUE(server->IsResting());
	EXPECT_GE(pulled, AudioServer::kRestAfterBytes);
	// Silence is counted in whole pulls of 4096 bytes, so the output may overshoot the threshold
	// by less than one of them.
	EXPECT_LT(pulled, AudioServer::kRestAfterBytes + 4096) << "two seconds of silence";

	std::vector<int16> buffer(2048, 7);
	const int32 calls = sound.calls;
	server->Pull(buffer.data(), 4096);
	// The hook count stays the same, yet the buffer filled with 7 must come back as zeros: a
	// resting output still delivers silence.
	EXPECT_EQ(sound.calls, calls) << "a resting output runs no hook";
	EXPECT_EQ(buffer, std::vector<int16>(2048, 0));

	// The sound is marked as asked for before the output wakes, so the first pass after the wake
	// already carries its first sample.
	sound.asked = true;
	stream.WakeOutput();
	EXPECT_FALSE(server->IsResting());
	std::vector<int16> played;
	// Three buffers hold 6144 samples, more than the 5000 of the sound, so the sample right after
	// its end can be checked for silence.
	while (played.size() < 3 * 2048) {
		server->Pull(buffer.data(), 4096);
		played.insert(played.end(), buffer.begin(), buffer.end());
	}
	for (int32 i = 0; i < sound.length; i++)
		ASSERT_EQ(played[size_t(i)], i + 1) << "from its first sample on, at " << i;
	EXPECT_EQ(played[size_t(sound.length)], 0);
}

TEST_F(AudioStreamTest, AWakeBeforeTheSilenceIsUpOrEveryPassKeepsTheOutputRunning)
{
	struct Case {
		const char* what;
		bool everyPass;
	};
	for (const Case& c : {Case{"woken once, two seconds before", false},
			 Case{"woken by the hook every pass", true}}) {
		BDACStream stream;
		Sound sound;
		sound.keepAwake = c.everyPass ? &stream : nullptr;
		BSubscriber member("keeper");
		ASSERT_EQ(member.Subscribe(&stream), B_OK);
		ASSERT_EQ(member.EnterStream(B_NO_SUBSCRIBER_ID, false, &sound, SoundHook, nullptr, true),
			B_OK);
		std::vector<char> buffer(4096);
		size_t pulled = 0;
		// Stops one pass short of the resting threshold, so the wake below comes while the output
		// still runs.
		for (; pulled + 4096 < AudioServer::kRestAfterBytes; pulled += 4096)
			server->Pull(buffer.data(), buffer.size());
		stream.WakeOutput();
		// Carries on well beyond the first threshold, but the silence since the wake stays below
		// it. The output is therefore still running only if the wake started the count again.
		for (; pulled < 2 * AudioServer::kRestAfterBytes - 8192; pulled += 4096)
			server->Pull(buffer.data(), buffer.size());
		EXPECT_FALSE(server->IsResting()) << c.what;
		// One hook call for each 4096 bytes pulled shows that no pass was skipped by resting in
		// between.
		EXPECT_EQ(sound.calls, int32(pulled / 4096)) << c.what;
		PullUntilResting(*server);
		EXPECT_EQ(server->IsResting(), !c.everyPass) << c.what;
		// The server outlives this round while the stream does not, so it is woken here for the
		// next case to start with a running output.
		stream.WakeOutput();
	}
}

TEST(AudioStreamWithoutDevice, ReportsErrorsSoProgramsRunSilent)
{
	// False makes a headless output without a working device.
	AudioServer silent(std::make_unique<HeadlessAudio>(false));
	AudioServer* previous = AudioServer::SetDefault(&silent);
	BDACStream stream;
	float rate = 0;
	EXPECT_NE(stream.SamplingRate(&rate), B_OK);
	// The rate is filled in even though the call reports an error, so a program that ignores the
	// status still has a usable number.
	EXPECT_EQ(rate, 44100.0f);
	EXPECT_NE(stream.SetSamplingRate(44100.0f), B_OK);
	BSubscriber member("member");
	EXPECT_NE(member.Subscribe(&stream), B_OK);
	std::vector<char> buffer(4096);
	EXPECT_NE(silent.Pull(buffer.data(), buffer.size()), B_OK);
	AudioServer::SetDefault(previous);
}

// The real device through SDL's disk driver, which writes what it plays to a
// file and starts the file anew each time the device opens.
TEST(SdlAudioOutput, ClosesWhileRestingAndOpensAgainForASoundThatPlaysWhole)
{
	const std::string file = testing::TempDir() + "sdl-audio-rest.raw";
	// Both variables have to be set before the SDL output is created, since SDL reads them when it
	// picks and opens its driver.
	setenv("SDL_AUDIODRIVER", "disk", 1);
	setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
	Sound sound;
	sound.length = 20000;
	{
		auto output = std::make_unique<SdlAudio>();
		// Ownership moves to the server on the next line; this plain pointer stays valid as long
		// as the server lives.
		SdlAudio* device = output.get();
		AudioServer server(std::move(output));
		AudioServer* previous = AudioServer::SetDefault(&server);
		BDACStream stream;
		BSubscriber member("sound");
		ASSERT_EQ(member.Subscribe(&stream), B_OK);
		ASSERT_EQ(member.EnterStream(B_NO_SUBSCRIBER_ID, false, &sound, SoundHook, nullptr, true),
			B_OK);
		EXPECT_TRUE(automation::WaitUntil([&] { return server.IsResting(); }, 20000000));
		// The device closes a moment after the server rests: a sound asked for
		// before that would find it still open, its file not started anew.
		EXPECT_TRUE(automation::WaitUntil([&] { return !device->IsDeviceOpen(); }, 20000000));
		// Set before the wake, so the reopened device does not run a pass in which the hook still
		// holds the sound back.
		sound.asked = true;
		stream.WakeOutput();
		EXPECT_TRUE(automation::WaitUntil([&] { return sound.given == sound.length; }));
		AudioServer::SetDefault(previous);
	}
	// The inner block has ended by now, and the server and its device with it, so nothing writes
	// to the file any more.
	std::ifstream in(file, std::ios::binary);
	std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	std::vector<int16> played(bytes.size() / 2);
	memcpy(played.data(), bytes.data(), played.size() * 2);
	size_t start = 0;
	// The sound's first sample is 1, so the first value that is not zero marks its start.
	while (start < played.size() && played[start] == 0)
		start++;
	// Start counts samples and the threshold counts bytes, hence the factor of two. A file that
	// still held the silence from before the rest would begin with at least the threshold's worth
	// of zeros.
	EXPECT_LT(start * 2, AudioServer::kRestAfterBytes)
		<< "the file holds what the device played since it opened again";
	// Makes sure the whole sound fits behind its start, so the loop below stays inside the vector.
	ASSERT_GE(played.size(), start + size_t(sound.length));
	for (int32 i = 0; i < sound.length; i++)
		ASSERT_EQ(played[start + size_t(i)], i + 1) << "from its first sample on, at " << i;
	unsetenv("SDL_AUDIODRIVER");
	unsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
