/*
 * Feeds NomMusicPlayer's stream hook buffers of chosen sizes and compares what it writes with the
 * same module rendered by a separate kit driver. The hook is called directly, so most tests need
 * no running stream and pass B_NO_SUBSCRIBER_ID; the chain test builds a real stream to check the
 * player's place in it. Module files have to be written before Ref or Reference looks for them.
 * The exact byte comparisons hold only while the player and the reference both start at the
 * beginning of the music.
 */
#include "AudioTestFolder.h"

#include "audio/NomMusicPlayer.h"

#include <media/DACStream.h>
#include <media/Subscriber.h>
#include <modkit/MADKit.h>
#include <storage/Entry.h>


namespace {

class MusicPlayerTest : public AudioTestFolder {
protected:
	// A failed lookup is reported by EXPECT but does not end the test, which then goes on with an
	// unset ref.
	entry_ref Ref(const char* name)
	{
		entry_ref ref;
		EXPECT_EQ(get_ref_for_path((root / "Nom Musics" / name).c_str(), &ref), B_OK);
		return ref;
	}

	// The music rendered straight from a kit driver of its own, for comparison.
	std::vector<char> Reference(size_t bytes)
	{
		// The path below is fixed, so a test must have written tiny.mod before it asks for a
		// reference.
		MADDriverSettings s = MADStandardSettings;
		MADLibrary* library = nullptr;
		MADDriverRec* driver = nullptr;
		MADInitLibrary("", s.libraryFlag, &library);
		MADCreateDriver(&s, library, &driver);
		MADMusic* music = new MADMusic();
		std::string path = (root / "Nom Musics" / "tiny.mod").string();
		EXPECT_EQ(MADImporter(library, "MOD ", MADOrderImport, path.c_str(), music, nullptr, &s),
			MADNoErr);
		MADAttachDriverToMusic(driver, music);
		MADStartDriver(driver);
		MADPlayMusic(driver);
		// Rendering goes by whole chunks of 4096 bytes, so the size is rounded up and the surplus
		// cut off afterwards: 5000 bytes become (5000 + 4095) / 4096 * 4096 = 8192.
		std::vector<char> out((bytes + 4095) / 4096 * 4096);
		for (size_t at = 0; at < out.size(); at += 4096)
			MADRenderChunk(out.data() + at, driver);
		out.resize(bytes);
		// The library goes last because the driver was created from it.
		MADReleaseMusic(&music);
		MADReleaseDriver(driver);
		MADReleaseLibrary(library);
		return out;
	}

	// The fill is neither zero nor likely music, so a buffer the hook left alone can be told from
	// one it filled with silence. The hook gets the player as its user data and no header.
	std::vector<char> Hook(NomMusicPlayer& player, size_t bytes, char fill = 0x55)
	{
		std::vector<char> buffer(bytes, fill);
		EXPECT_TRUE(NomMusicPlayer::PlayMusic(&player, buffer.data(), bytes, nullptr));
		return buffer;
	}
};

TEST_F(MusicPlayerTest, RecognisesModulesAndTheKitsContainer)
{
	WriteModule("tiny.mod");
	// Beginning with MADH is enough to be recognised; the failed-load test shows that the same
	// eleven bytes cannot be loaded.
	std::vector<uint8_t> container = {'M', 'A', 'D', 'H', 0, 0, 0, 9, 'n', 'o', 't'};
	WriteFile(root / "Nom Musics" / "own.madh", soundbytes::Bytes(container.begin(), container.end()));
	WriteFile(root / "Nom Musics" / "text.txt", {'h', 'e', 'l', 'l', 'o'});
	WriteFile(root / "Nom Musics" / "empty", {});
	NomMusicPlayer player(B_NO_SUBSCRIBER_ID);
	ASSERT_TRUE(player.IsReady());
	const struct {
		const char* name;
		bool recognised;
		uint32 format;
	} cases[] = {
		{"tiny.mod", true, kMusicFormatMOD},
		{"own.madh", true, kMusicFormatMADH},
		{"text.txt", false, 0},
		{"empty", false, 0},
	};
	for (const auto& c : cases) {
		entry_ref ref = Ref(c.name);
		// Starting from 0, the format check for an unrecognised file passes whether Recognise
		// leaves the value alone or clears it.
		uint32 format = 0;
		EXPECT_EQ(player.Recognise(&ref, &format), c.recognised) << c.name;
		EXPECT_EQ(format, c.format) << c.name;
	}
	EXPECT_EQ(kMusicFormatXM >> 24, uint32('X')) << "the first character in the top byte";
	EXPECT_EQ(kMusicFormatXM & 0xFF, uint32(' '));
}

TEST_F(MusicPlayerTest, TheHookWritesWholeChunksAndCarriesTheRest)
{
	WriteModule("tiny.mod");
	NomMusicPlayer player(B_NO_SUBSCRIBER_ID);
	entry_ref ref = Ref("tiny.mod");
	ASSERT_TRUE(player.Load(&ref, kMusicFormatMOD, true));
	ASSERT_TRUE(player.IsPlaying());
	// Four chunks, 16384 bytes, cover the three hook calls below exactly.
	std::vector<char> reference = Reference(4096 + 6144 + 6144);

	std::vector<char> one = Hook(player, 4096);
	EXPECT_EQ(player.CarryCount(), 0) << "one chunk: one direct render";
	EXPECT_EQ(one, std::vector<char>(reference.begin(), reference.begin() + 4096));

	// 6144 bytes take one whole chunk and 2048 bytes of the next; the other 2048 wait in the
	// carry. The second call takes those and one more whole chunk, which leaves nothing over.
	std::vector<char> first = Hook(player, 6144);
	EXPECT_EQ(player.CarryCount(), 2048) << "a chunk and a half leaves half a chunk";
	std::vector<char> second = Hook(player, 6144);
	EXPECT_EQ(player.CarryCount(), 0);
	std::vector<char> joined = first;
	joined.insert(joined.end(), second.begin(), second.end());
	EXPECT_EQ(joined, std::vector<char>(reference.begin() + 4096, reference.end()))
		<< "the next call starts with the carried bytes";
}

TEST_F(MusicPlayerTest, BuffersSmallerThanAChunkTakeTheCarryInTurn)
{
	WriteModule("tiny.mod");
	NomMusicPlayer player(B_NO_SUBSCRIBER_ID);
	entry_ref ref = Ref("tiny.mod");
	ASSERT_TRUE(player.Load(&ref, kMusicFormatMOD, true));
	// With an empty carry, a call for 1024 bytes renders 4096 and keeps 3072. The next three calls
	// use that up without rendering, and the fifth renders again. The sizes add up to 12288 bytes,
	// three whole chunks, so the list ends with an empty carry.
	const struct {
		size_t bytes;
		int32 carried;
	} calls[] = {
		{1024, 3072},
		{1024, 2048},
		{1024, 1024},
		{1024, 0},
		{1024, 3072},
		{2048, 1024},
		{512, 512},
		{512, 0},
		{4096, 0},
	};
	std::vector<char> joined;
	for (const auto& c : calls) {
		std::vector<char> buffer = Hook(player, c.bytes);
		EXPECT_EQ(player.CarryCount(), c.carried) << joined.size();
		joined.insert(joined.end(), buffer.begin(), buffer.end());
	}
	EXPECT_TRUE(joined == Reference(joined.size())) << "one unbroken stream, nothing replayed";
}

TEST_F(MusicPlayerTest, StopKeepsOrReleasesTheMusic)
{
	WriteModule("tiny.mod");
	NomMusicPlayer player(B_NO_SUBSCRIBER_ID);
	entry_ref ref = Ref("tiny.mod");
	ASSERT_TRUE(player.Load(&ref, kMusicFormatMOD, true));
	// Moves the music on from its start, so that the position read after Stop is above 0 and a
	// rewind by Start would be noticed.
	for (int i = 0; i < 10; i++)
		Hook(player, 4096);
	player.Stop(false);
	EXPECT_FALSE(player.IsPlaying());
	EXPECT_EQ(Hook(player, 4096, 0x55), std::vector<char>(4096, 0x55))
		<< "not playing: the buffer is left alone";
	int32 full = 0, before = 0, after = 0;
	player.GetMusicStatus(&full, &before);
	player.Start();
	Hook(player, 4096);
	player.GetMusicStatus(&full, &after);
	EXPECT_GT(before, 0);
	EXPECT_GE(after, before) << "Start after a plain Stop goes on with the same music";

	// Start does make the hook write again here, but with no music it writes zeros. That differs
	// from the stopped player above, which left the 0x55 bytes in place.
	player.Stop(true);
	player.Start();
	std::vector<char> silent = Hook(player, 4096);
	EXPECT_EQ(silent, std::vector<char>(4096, 0)) << "released: nothing plays";
	EXPECT_FALSE(player.GetMusicStatus(&full, &after));
}

TEST_F(MusicPlayerTest, AFailedLoadOfAModuleLeavesNothingPlaying)
{
	WriteModule("tiny.mod");
	WriteFile(root / "Nom Musics" / "bad.mod", soundbytes::Bytes(2000, 0x11));
	std::vector<uint8_t> container = {'M', 'A', 'D', 'H', 0, 0, 0, 9, 'n', 'o', 't'};
	WriteFile(root / "Nom Musics" / "bad.madh", soundbytes::Bytes(container.begin(), container.end()));
	NomMusicPlayer player(B_NO_SUBSCRIBER_ID);
	entry_ref good = Ref("tiny.mod");
	entry_ref badContainer = Ref("bad.madh");
	entry_ref badModule = Ref("bad.mod");
	ASSERT_TRUE(player.Load(&good, kMusicFormatMOD, true));

	testing::internal::CaptureStderr();
	// The container has to fail first: a failing module drops the loaded music, and nothing would
	// be left to show that a failing container keeps it.
	EXPECT_FALSE(player.Load(&badContainer, kMusicFormatMADH, true));
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error in MADLoadMusicPtr()\n");
	EXPECT_TRUE(player.IsPlaying()) << "a container that fails keeps the music before";

	EXPECT_FALSE(player.Load(&badModule, kMusicFormatMOD, true));
	EXPECT_FALSE(player.IsPlaying()) << "a module that fails leaves silence";
	// The file itself is good; the unknown format alone makes Load refuse it.
	EXPECT_FALSE(player.Load(&good, 'WAVE', true));
}

TEST_F(MusicPlayerTest, SitsDirectlyBeforeTheEffectsInTheChain)
{
	BDACStream stream;
	BSubscriber first("first"), effects("effects");
	// Returning true keeps a subscriber in the stream, so both are still there when the chain is
	// read.
	auto keep = [](void*, char*, size_t, void*) { return true; };
	ASSERT_EQ(first.Subscribe(&stream), B_OK);
	ASSERT_EQ(effects.Subscribe(&stream), B_OK);
	first.EnterStream(B_NO_SUBSCRIBER_ID, false, nullptr, keep, nullptr, true);
	effects.EnterStream(B_NO_SUBSCRIBER_ID, false, nullptr, keep, nullptr, true);
	NomMusicPlayer player(effects.ID());
	ASSERT_TRUE(player.IsReady());
	// One place more than expected, so that a fourth subscriber would show in the count. The
	// player's own ID is not compared: it must be chain[1], as the other two places are taken.
	subscriber_id chain[4];
	ASSERT_EQ(server->GetChain(chain, 4), 3);
	EXPECT_EQ(chain[0], first.ID());
	EXPECT_EQ(chain[2], effects.ID());
}

TEST_F(MusicPlayerTest, VolumeAndPositionReachTheKit)
{
	WriteModule("tiny.mod");
	NomMusicPlayer player(B_NO_SUBSCRIBER_ID);
	entry_ref ref = Ref("tiny.mod");
	ASSERT_TRUE(player.Load(&ref, kMusicFormatMOD, false));
	player.SetMusicPosition(50.0f);
	int32 full = 0, current = 0;
	player.GetMusicStatus(&full, &current);
	EXPECT_EQ(current, 0) << "no seeking while the music is not playing";
	player.Start();
	player.SetMusicPosition(50.9f);
	player.GetMusicStatus(&full, &current);
	// The fraction of a percent must not count: with a full length of 1000, 50.9 has to land
	// between 492 and 508, and 509 would fail.
	EXPECT_NEAR(current, full / 2, 8);

	// Sums the squared samples of eight chunks. Each measurement starts from position 0, because
	// only the same passage played twice can be compared.
	auto loudness = [&] {
		double sum = 0;
		for (int i = 0; i < 8; i++) {
			std::vector<char> bytes = Hook(player, 4096);
			const int16* s = reinterpret_cast<const int16*>(bytes.data());
			for (size_t j = 0; j < bytes.size() / 2; j++)
				sum += double(s[j]) * s[j];
		}
		return sum;
	};
	player.SetMusicPosition(0);
	double loud = loudness();
	player.SetMusicPosition(0);
	player.SetMusicVolume(32);
	double quiet = loudness();
	EXPECT_NEAR(quiet / loud, 0.25, 0.05) << "half the amplitude, a quarter of the energy";
}

}  // namespace
