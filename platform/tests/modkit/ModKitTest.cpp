/*
 * Exercises the MADKit calls from loading a module to rendering its sound, on small modules built
 * in memory and mostly saved as temporary files. The fixture opens a library, creates a driver in
 * it and writes one MOD. A test that wants sound imports that file into a MADMusic, attaches it to
 * the driver, starts the driver and sets it playing, then pulls 16-bit samples chunk by chunk.
 * Loudness is judged by root mean square, and time by counting rendered chunks instead of by a
 * clock.
 */
#include <modkit/MADKit.h>
#include <modkit/ModuleExtent.h>

#include "TinyMod.h"
#include "TinyXm.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
	std::filesystem::path path = std::filesystem::temp_directory_path()
		/ ("modkit-" + std::to_string(getpid()) + "-" + name);
	std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
	return path.string();
}

// Squares are summed as doubles because three of 32767 already overflow a 32-bit int. An empty
// vector gives 0 instead of a division by zero.
double Rms(const std::vector<int16_t>& samples)
{
	double sum = 0;
	for (int16_t s : samples)
		sum += double(s) * s;
	return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

class ModKitTest : public testing::Test {
protected:
	void SetUp() override
	{
		settings = MADStandardSettings;
		ASSERT_EQ(MADInitLibrary("", settings.libraryFlag, &library), MADNoErr);
		ASSERT_EQ(MADCreateDriver(&settings, library, &driver), MADNoErr);
		modPath = WriteFile("tiny.mod", tinymod::Make());
	}

	void TearDown() override
	{
		// Tests that never load a music leave the pointer null. Release runs opposite to creation:
		// the music was attached to the driver, and the driver was created from the library.
		if (music != nullptr)
			MADReleaseMusic(&music);
		MADReleaseDriver(driver);
		MADReleaseLibrary(library);
		std::filesystem::remove(modPath);
	}

	// Leaves the music in the fixture's pointer, where TearDown finds it. The fatal assertions
	// need a function returning void; a failing one leaves this helper, not the test that called
	// it.
	void ImportAndPlay()
	{
		music = new MADMusic();
		MADInfoRec info;
		ASSERT_EQ(MADImporter(library, "MOD ", MADOrderImport, modPath.c_str(), music, &info,
					  &settings),
			MADNoErr);
		ASSERT_EQ(MADAttachDriverToMusic(driver, music), MADNoErr);
		ASSERT_EQ(MADStartDriver(driver), MADNoErr);
		ASSERT_EQ(MADPlayMusic(driver), MADNoErr);
	}

	std::vector<int16_t> Render(int chunks)
	{
		std::vector<int16_t> out;
		// chunkSize counts bytes, so 4096 make 2048 samples, or 1024 stereo frames. The buffer is
		// reused and each chunk is copied behind the ones before: Render(20) returns 40960
		// samples, about 0.46 s at 44100 Hz.
		std::vector<int16_t> chunk(size_t(driver->chunkSize) / 2);
		for (int i = 0; i < chunks; i++) {
			EXPECT_EQ(MADRenderChunk(chunk.data(), driver), MADNoErr);
			out.insert(out.end(), chunk.begin(), chunk.end());
		}
		return out;
	}

	MADDriverSettings settings;
	MADLibrary* library = nullptr;
	MADDriverRec* driver = nullptr;
	MADMusic* music = nullptr;
	std::string modPath;
};

TEST_F(ModKitTest, TheStandardSettingsGiveChunksOf1024StereoFrames)
{
	EXPECT_EQ(driver->chunkSize, 4096);
	EXPECT_EQ(driver->outputBits, 16);
	EXPECT_EQ(driver->globalVolume.load(), 64);

	// Its micro-delay and reverb lengths are in range, so turning them on is accepted.
	MADDriverSettings effects = MADStandardSettings;
	effects.microDelayOn = true;
	effects.reverbOn = true;
	MADDriverRec* made = nullptr;
	ASSERT_EQ(MADCreateDriver(&effects, library, &made), MADNoErr);
	MADReleaseDriver(made);
}

TEST_F(ModKitTest, OnlyTheModImporterClaimsAMod)
{
	MADInfoRec info;
	EXPECT_EQ(MADImporter(library, "MOD ", MADOrderTest, modPath.c_str(), nullptr, &info,
				  &settings),
		MADNoErr);
	EXPECT_EQ(info.totalTracks, 4);
	EXPECT_EQ(memcmp(&info.signature, "MOD ", 4), 0);
	for (const char* other : {"S3M ", "XM  "}) {
		EXPECT_EQ(MADImporter(library, other, MADOrderTest, modPath.c_str(), nullptr, &info,
					  &settings),
			MADIncompatibleFile)
			<< other;
	}
	// No importer answers to this type, which is a different error from an importer refusing the
	// file.
	EXPECT_EQ(MADImporter(library, "WAVE", MADOrderTest, modPath.c_str(), nullptr, &info,
				  &settings),
		MADCannotFindImporter);
}

// The importers refuse a file another format's signature names before the
// library loads it; a header that names none, or two, is left to the library.
TEST(ModuleTypeByHeader, NamesTheFormatOfOneSignatureOnly)
{
	// Copies each mark to its offset in 2048 zero bytes, without the terminating null. 1080 is
	// where a 31-sample module keeps its tag: after 20 bytes of title, 31 * 30 of sample headers,
	// 2 single bytes and 128 orders.
	auto header = [](std::initializer_list<std::pair<size_t, const char*>> marks) {
		std::vector<char> bytes(2048, 0);
		for (const auto& mark : marks)
			memcpy(bytes.data() + mark.first, mark.second, strlen(mark.second));
		return bytes;
	};
	const struct {
		const char* what;
		std::vector<char> bytes;
		const char* named;
	} cases[] = {
		{"an XM signature", header({{0, "Extended Module: "}}), "xm"},
		{"an S3M signature", header({{0x2C, "SCRM"}}), "s3m"},
		{"a 31-sample module's tag", header({{1080, "M.K."}}), "mod"},
		{"a tag of eight channels", header({{1080, "8CHN"}}), "mod"},
		{"no signature", header({}), nullptr},
		{"two signatures", header({{0x2C, "SCRM"}, {1080, "M.K."}}), nullptr},
		{"a file too short for any", std::vector<char>(16, 'x'), nullptr},
	};
	for (const auto& c : cases) {
		// The short case holds 16 bytes, one less than the XM signature, so a match can't be tried
		// without looking at the length first.
		const char* named = ModuleTypeByHeader(c.bytes.data(), c.bytes.size());
		if (c.named == nullptr)
			EXPECT_EQ(named, nullptr) << c.what;
		else
			EXPECT_STREQ(named, c.named) << c.what;
	}
}

TEST_F(ModKitTest, BadFilesAreRefusedWithAnError)
{
	struct Case {
		const char* name;
		std::vector<uint8_t> bytes;
	};
	std::vector<uint8_t> cut = tinymod::Make();
	// 600 bytes end inside the 20th of the 31 sample headers, as (600 - 20) / 30 is 19.3, well
	// before the tag at 1080.
	cut.resize(600);
	const Case cases[] = {
		{"empty", {}},
		{"garbage", std::vector<uint8_t>(3000, 0x5A)},
		{"cut short", cut},
	};
	for (const Case& c : cases) {
		std::string path = WriteFile(c.name, c.bytes);
		MADMusic* record = new MADMusic();
		for (const char* format : {"MOD ", "S3M ", "XM  "}) {
			EXPECT_NE(MADImporter(library, format, MADOrderTest, path.c_str(), nullptr, nullptr,
						  &settings),
				MADNoErr)
				<< c.name << " " << format;
		}
		EXPECT_NE(MADImporter(library, "MOD ", MADOrderImport, path.c_str(), record, nullptr,
					  &settings),
			MADNoErr)
			<< c.name;
		// A failed import leaves the record with the caller and without a module, so a plain
		// delete disposes of it.
		EXPECT_EQ(record->module, nullptr);
		delete record;
		std::filesystem::remove(path);
	}
	EXPECT_EQ(MADImporter(library, "MOD ", MADOrderTest, "/nonexistent/tiny.mod", nullptr,
				  nullptr, &settings),
		MADReadingErr);
}

// The module library reads 40 bytes a sample header, whatever size the
// instrument gives them; the check that an XM is whole reads them so too.
TEST_F(ModKitTest, AnXmIsWholeOrCutWhateverSizeItsInstrumentGivesItsSampleHeaders)
{
	// A check that believed the stated size could take a cut file for whole when the size is too
	// small, and a whole one for cut when it is too big.
	for (uint32_t headerSize : {40u, 0u, 20u, 80u, 0xFFFFFFFFu}) {
		const std::vector<uint8_t> whole = tinyxm::Make(headerSize);
		const struct {
			const char* name;
			std::vector<uint8_t> bytes;
			MADErr expected;
		} cases[] = {
			{"whole", whole, MADNoErr},
			{"cut", std::vector<uint8_t>(whole.begin(), whole.end() - 1), MADIncompatibleFile},
		};
		for (const auto& c : cases) {
			std::string path = WriteFile(c.name + std::string(".xm"), c.bytes);
			EXPECT_EQ(MADImporter(library, "XM  ", MADOrderTest, path.c_str(), nullptr, nullptr,
						  &settings),
				c.expected)
				<< c.name << ", sample headers said to be " << headerSize << " bytes";
			std::filesystem::remove(path);
		}
	}
}

TEST_F(ModKitTest, DriverSettingsOutsideTheirRangesAreRefused)
{
	struct Case {
		const char* what;
		void (*change)(MADDriverSettings&);
	};
	// Rates are 16.16 fixed point, so the one too high exceeds 48000 Hz by the smallest step. The
	// shift needs the unsigned constant: 3145728000 doesn't fit a signed 32-bit int.
	const Case cases[] = {
		{"one track", [](MADDriverSettings& s) { s.numChn = 1; }},
		{"34 tracks", [](MADDriverSettings& s) { s.numChn = 34; }},
		{"12 bits", [](MADDriverSettings& s) { s.outPutBits = 12; }},
		{"rate too low", [](MADDriverSettings& s) { s.outPutRate = 364616539; }},
		{"rate too high", [](MADDriverSettings& s) { s.outPutRate = (48000u << 16) + 1; }},
		{"mode 0", [](MADDriverSettings& s) { s.outPutMode = 0; }},
		{"mode 6", [](MADDriverSettings& s) { s.outPutMode = 6; }},
		{"driver kind 5", [](MADDriverSettings& s) { s.driverMode = 5; }},
		{"micro-delay on and long", [](MADDriverSettings& s) {
			s.microDelayOn = true; s.microDelaySize = 1001; }},
		{"reverb on and short", [](MADDriverSettings& s) { s.reverbOn = true; s.reverbSize = 24; }},
		{"reverb on and strong", [](MADDriverSettings& s) {
			s.reverbOn = true; s.reverbStrength = 71; }},
	};
	for (const Case& c : cases) {
		// Every case starts from a fresh copy of the standard settings, so a refusal comes from
		// its own change alone.
		MADDriverSettings s = MADStandardSettings;
		c.change(s);
		MADDriverRec* made = nullptr;
		EXPECT_EQ(MADCreateDriver(&s, library, &made), MADParametersErr) << c.what;
		EXPECT_EQ(made, nullptr) << c.what;
	}
	MADDriverSettings odd = MADStandardSettings;
	odd.numChn = 5;
	odd.outPutBits = 8;
	odd.outPutMode = MADMonoOutput;
	MADDriverRec* made = nullptr;
	ASSERT_EQ(MADCreateDriver(&odd, library, &made), MADNoErr);
	// The 5 tracks become 4 instead of being refused. A chunk is still 1024 frames, which in 8-bit
	// mono is 1024 bytes.
	EXPECT_EQ(made->settings.numChn, 4);
	EXPECT_EQ(made->chunkSize, 1024);
	MADReleaseDriver(made);
}

TEST_F(ModKitTest, ReportsItsLengthAndRendersSound)
{
	ImportAndPlay();
	int32 full = 0, current = -1;
	ASSERT_EQ(MADGetMusicStatus(driver, &full, &current), MADNoErr);
	// Status times count sixtieths of a second: 1.92 s is 115.2.
	EXPECT_NEAR(full, tinymod::kSeconds * 60, 1);
	EXPECT_EQ(current, 0);
	std::vector<int16_t> sound = Render(20);
	EXPECT_GT(Rms(sound), 500.0);
	ASSERT_EQ(MADGetMusicStatus(driver, &full, &current), MADNoErr);
	// 20 chunks of 1024 frames at 44100 Hz last 0.464 s, or 27.9 sixtieths.
	EXPECT_NEAR(current, 20 * 1024 * 60 / 44100.0, 2);
}

TEST_F(ModKitTest, SilentUntilStartedAndPlaying)
{
	// No music is attached yet; rendering must still succeed, and give zeros.
	EXPECT_EQ(Rms(Render(2)), 0.0);
	music = new MADMusic();
	ASSERT_EQ(MADImporter(library, "MOD ", MADOrderImport, modPath.c_str(), music, nullptr,
				  &settings),
		MADNoErr);
	ASSERT_EQ(MADAttachDriverToMusic(driver, music), MADNoErr);
	ASSERT_EQ(MADStartDriver(driver), MADNoErr);
	// Attaching and starting aren't enough without MADPlayMusic, which is why this test goes
	// through the steps itself instead of calling ImportAndPlay.
	EXPECT_EQ(Rms(Render(2)), 0.0);
	ASSERT_EQ(MADPlayMusic(driver), MADNoErr);
	EXPECT_GT(Rms(Render(2)), 0.0);
	ASSERT_EQ(MADStopMusic(driver), MADNoErr);
	EXPECT_EQ(Rms(Render(2)), 0.0);
}

TEST_F(ModKitTest, RaisesTheEndFlagWhenItWrapsAndKeepsPlaying)
{
	ImportAndPlay();
	// 1.92 s is 84672 frames, or 82.7 chunks, rounded up to 83. The first 81 chunks end at 1.88 s,
	// before the wrap; 8 more reach 2.07 s, past it.
	const int chunksToEnd = int(std::ceil(tinymod::kSeconds * 44100 / 1024));
	Render(chunksToEnd - 2);
	EXPECT_FALSE(driver->musicEnd.load());
	// The last row's ticks may ring on a little past the reported length.
	Render(8);
	EXPECT_TRUE(driver->musicEnd.load());
	int32 full = 0, current = 0;
	MADGetMusicStatus(driver, &full, &current);
	// Some 0.15 s into the second pass, the position should be near 9 sixtieths; without the wrap
	// it would be about 124.
	EXPECT_LT(current, 30) << "it starts again from the top";
	EXPECT_GT(Rms(Render(10)), 500.0);
	MADStartDriver(driver);
	EXPECT_FALSE(driver->musicEnd.load()) << "starting the driver clears the flag";
}

TEST_F(ModKitTest, MovesToAPercentage)
{
	ImportAndPlay();
	int32 full = 0, current = 0;
	// On the scale from 0 to 100, 150 is clamped to the end of the music, not refused.
	const struct {
		int32 percent;
		double share;
	} cases[] = {{50, 0.5}, {25, 0.25}, {0, 0.0}, {150, 1.0}};
	for (const auto& c : cases) {
		ASSERT_EQ(MADSetMusicStatus(driver, 0, 100, c.percent), MADNoErr);
		MADGetMusicStatus(driver, &full, &current);
		// A row lasts 0.12 s, or 7.2 sixtieths, so the tolerance of 8 lets the position be one row
		// off.
		EXPECT_NEAR(current, full * c.share, 8) << c.percent;
	}
	// A scale whose minimum lies above its maximum is refused.
	EXPECT_EQ(MADSetMusicStatus(driver, 100, 0, 50), MADParametersErr);
}

TEST_F(ModKitTest, HalfVolumeIsHalfAsLoud)
{
	ImportAndPlay();
	double full = Rms(Render(20));
	MADAttachDriverToMusic(driver, music);
	driver->globalVolume = 32;
	double half = Rms(Render(20));
	EXPECT_NEAR(half / full, 0.5, 0.05);
	MADAttachDriverToMusic(driver, music);
	driver->globalVolume = 0;
	// Exactly zero: every sample has to be 0, not merely quiet.
	EXPECT_EQ(Rms(Render(2)), 0.0);
}

// The volume belongs to the driver: a music attached while it is already
// lowered plays lowered too, and one attached again after a change follows it.
TEST_F(ModKitTest, EveryMusicAttachedPlaysAtTheDriversVolume)
{
	ImportAndPlay();
	double full = Rms(Render(20));
	driver->globalVolume = 32;
	MADAttachDriverToMusic(driver, music);
	ASSERT_NEAR(Rms(Render(20)) / full, 0.5, 0.05);

	// A second music beside the fixture's, which stays loaded so that it can be attached again
	// below.
	MADMusic* other = new MADMusic();
	ASSERT_EQ(MADImporter(library, "MOD ", MADOrderImport, modPath.c_str(), other, nullptr,
				  &settings),
		MADNoErr);
	ASSERT_EQ(MADAttachDriverToMusic(driver, other), MADNoErr);
	EXPECT_NEAR(Rms(Render(20)) / full, 0.5, 0.05) << "a new music at the same volume";

	driver->globalVolume = 64;
	// One chunk is rendered at the raised volume with the second music attached. The first was
	// last played at 32 and must not keep that level.
	Render(1);
	MADAttachDriverToMusic(driver, music);
	EXPECT_NEAR(Rms(Render(20)) / full, 1.0, 0.05) << "the first music, lowered before, at full";
	// TearDown releases only the fixture's music, so this one is released here, after the driver
	// has moved back to the first.
	MADReleaseMusic(&other);
}

TEST_F(ModKitTest, LoadsTheKitsOwnContainerFromMemory)
{
	std::vector<uint8_t> mod = tinymod::Make();
	// Four letters, then the module's length with the high byte first, then the module. The tiny
	// module is 2140 bytes, so the length is written 00 00 08 5C.
	std::vector<uint8_t> image = {'M', 'A', 'D', 'H', uint8_t(mod.size() >> 24),
		uint8_t(mod.size() >> 16), uint8_t(mod.size() >> 8), uint8_t(mod.size())};
	image.insert(image.end(), mod.begin(), mod.end());
	ASSERT_EQ(MADLoadMusicPtr(&music, reinterpret_cast<const char*>(image.data()), image.size()),
		MADNoErr);
	EXPECT_STREQ(music->format, "MADH");
	EXPECT_NEAR(music->durationSeconds, tinymod::kSeconds, 0.02);

	MADMusic* other = nullptr;
	// One byte less leaves 2139 bytes behind the header, which states 2140.
	EXPECT_EQ(MADLoadMusicPtr(&other, reinterpret_cast<const char*>(image.data()),
				  image.size() - 1),
		MADIncompatibleFile)
		<< "a length beyond the image";
	image[0] = 'X';
	EXPECT_EQ(MADLoadMusicPtr(&other, reinterpret_cast<const char*>(image.data()), image.size()),
		MADIncompatibleFile);
	EXPECT_EQ(other, nullptr);
}

TEST_F(ModKitTest, ReleasingWhileAnotherThreadRendersIsSafe)
{
	ImportAndPlay();
	std::atomic<bool> stop{false};
	std::thread renderer([&] {
		// The thread renders into a buffer of its own and ignores the result, as a call may come
		// while no music is attached.
		std::vector<int16_t> chunk(size_t(driver->chunkSize) / 2);
		while (!stop.load())
			MADRenderChunk(chunk.data(), driver);
	});
	// Each round releases the music the driver was given, then attaches a new one and stops and
	// restarts the driver, with rendering free to fall between any two of these calls.
	for (int i = 0; i < 20; i++) {
		MADReleaseMusic(&music);
		music = new MADMusic();
		ASSERT_EQ(MADImporter(library, "MOD ", MADOrderImport, modPath.c_str(), music, nullptr,
					  &settings),
			MADNoErr);
		MADAttachDriverToMusic(driver, music);
		MADStopDriver(driver);
		MADStartDriver(driver);
	}
	// Has to come before the join, since the thread loops until it sees the flag.
	stop = true;
	renderer.join();
	EXPECT_EQ(driver->music, music);
}

}  // namespace
