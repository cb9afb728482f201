#include <media/DACStream.h>
#include <media/Subscriber.h>
#include <server/AudioServer.h>
#include <server/headless/HeadlessAudio.h>

#include <gtest/gtest.h>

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
		AudioServer::SetDefault(previous);
	}

	std::unique_ptr<AudioServer> server;
	AudioServer* previous = nullptr;
};

// Each hook appends its tag to a shared log and adds its tag to every sample,
// so the buffer shows both the order and that each hook saw the one before it.
struct Tagger {
	std::string* log;
	int16 tag;
	int calls = 0;
	bool stay = true;
};

bool TagHook(void* userData, char* buffer, size_t count, void*)
{
	Tagger* tagger = static_cast<Tagger*>(userData);
	tagger->log->push_back(char('0' + tagger->tag));
	tagger->calls++;
	int16* samples = reinterpret_cast<int16*>(buffer);
	for (size_t i = 0; i < count / 2; i++)
		samples[i] = int16(samples[i] * 10 + tagger->tag);
	return tagger->stay;
}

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
		std::vector<Tagger> taggers(4, Tagger{&log, 0});
		for (int i = 0; i < 4; i++) {
			subscribers.push_back(std::make_unique<BSubscriber>("tagger"));
			taggers[i].tag = int16(i);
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
	quitter.stay = false;
	BSubscriber one("one");
	BSubscriber two("two");
	ASSERT_EQ(one.Subscribe(&stream), B_OK);
	ASSERT_EQ(two.Subscribe(&stream), B_OK);
	sExits = 0;
	ASSERT_EQ(one.EnterStream(B_NO_SUBSCRIBER_ID, false, &first, TagHook, CountExit, true), B_OK);
	ASSERT_EQ(two.EnterStream(B_NO_SUBSCRIBER_ID, false, &quitter, TagHook, CountExit, true), B_OK);
	std::vector<char> buffer(4096);
	server->Pull(buffer.data(), buffer.size());
	server->Pull(buffer.data(), buffer.size());
	EXPECT_EQ(log, "121") << "a hook that answers false leaves after its pass";
	EXPECT_EQ(sExits, 1);
	EXPECT_FALSE(two.IsInStream());

	ASSERT_EQ(one.ExitStream(false), B_OK);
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
	std::vector<char> buffer(AudioServer::kMaxBufferBytes * 2 + 4096);
	ASSERT_EQ(server->Pull(buffer.data(), buffer.size()), B_OK);
	EXPECT_EQ(tagger.calls, 3);
	EXPECT_EQ(server->Pull(buffer.data(), 6), B_BAD_VALUE) << "not whole frames";
}

TEST(AudioStreamWithoutDevice, ReportsErrorsSoProgramsRunSilent)
{
	AudioServer silent(std::make_unique<HeadlessAudio>(false));
	AudioServer* previous = AudioServer::SetDefault(&silent);
	BDACStream stream;
	float rate = 0;
	EXPECT_NE(stream.SamplingRate(&rate), B_OK);
	EXPECT_EQ(rate, 44100.0f);
	EXPECT_NE(stream.SetSamplingRate(44100.0f), B_OK);
	BSubscriber member("member");
	EXPECT_NE(member.Subscribe(&stream), B_OK);
	std::vector<char> buffer(4096);
	EXPECT_NE(silent.Pull(buffer.data(), buffer.size()), B_OK);
	AudioServer::SetDefault(previous);
}

}  // namespace
