/*
 * Checks how BSoundFile reads AIFF and WAV files whose bytes the tests build in memory. A test
 * builds a file image, the fixture saves it to a temporary path, and a BSoundFile opened on that
 * path is asked for its format, its frame count and its frames. Every image goes to the same path,
 * so a test is done with one file before it writes the next. TearDown deletes what was written
 * last.
 */
#include <media/SoundFile.h>

#include "SoundFileBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace soundbytes;

class SoundFileTest : public testing::Test {
protected:
	std::string Write(const Bytes& bytes)
	{
		path = (std::filesystem::temp_directory_path()
			/ ("soundfile-" + std::to_string(getpid()) + ".snd"))
				   .string();
		// The stream is a temporary, so it is flushed and closed when this statement ends, and a
		// reader opened next sees the whole file.
		std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
		return path;
	}

	void TearDown() override
	{
		if (!path.empty())
			std::filesystem::remove(path);
	}

	std::string path;
};

// Eight bytes make 4 frames of 16-bit mono, 2 of 16-bit stereo or 8 of 8-bit mono. No two are
// equal, so a swapped or shifted read shows.
const Bytes kSamples = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};

TEST_F(SoundFileTest, ReadsFramesInTheFilesOwnByteOrder)
{
	struct Case {
		const char* what;
		Bytes file;
		int32 format;
		int32 byteOrder;
		Shape shape;
	};
	const Case cases[] = {
		{"AIFF mono 22050", Aiff({1, 16, 22050}, 4, kSamples), B_AIFF_FILE, B_BIG_ENDIAN,
			{1, 16, 22050}},
		{"AIFF stereo 11025", Aiff({2, 16, 11025}, 2, kSamples), B_AIFF_FILE, B_BIG_ENDIAN,
			{2, 16, 11025}},
		{"AIFC little-endian", Aiff({1, 16, 44100}, 4, kSamples, "sowt"), B_AIFF_FILE,
			B_LITTLE_ENDIAN, {1, 16, 44100}},
		{"AIFC uncompressed", Aiff({1, 8, 8000}, 8, kSamples, "NONE"), B_AIFF_FILE, B_BIG_ENDIAN,
			{1, 8, 8000}},
		{"WAV mono 22050", Wave({1, 16, 22050}, kSamples), B_WAVE_FILE, B_LITTLE_ENDIAN,
			{1, 16, 22050}},
		{"WAV stereo 44100", Wave({2, 16, 44100}, kSamples), B_WAVE_FILE, B_LITTLE_ENDIAN,
			{2, 16, 44100}},
	};
	for (const Case& c : cases) {
		BSoundFile file(Write(c.file).c_str(), 0);
		ASSERT_EQ(file.InitCheck(), B_OK) << c.what;
		EXPECT_EQ(file.FileFormat(), c.format) << c.what;
		EXPECT_EQ(file.ByteOrder(), c.byteOrder) << c.what;
		EXPECT_EQ(file.SamplingRate(), int32(c.shape.rate)) << c.what;
		EXPECT_EQ(file.CountChannels(), c.shape.channels) << c.what;
		int32 sampleSize = c.shape.bits / 8;
		EXPECT_EQ(file.SampleSize(), sampleSize) << c.what;
		EXPECT_EQ(file.FrameSize(), c.shape.channels * sampleSize) << c.what;
		off_t frames = off_t(kSamples.size()) / file.FrameSize();
		EXPECT_EQ(file.CountFrames(), frames) << c.what;
		EXPECT_EQ(file.SeekToFrame(0), 0) << c.what;
		char read[16] = {};
		// Asks for 100 frames into 16 bytes: the reader has to stop at the frames left, which are
		// 8 bytes in every case.
		EXPECT_EQ(file.ReadFrames(read, 100), size_t(frames)) << c.what;
		EXPECT_EQ(memcmp(read, kSamples.data(), kSamples.size()), 0) << c.what;
		EXPECT_EQ(file.ReadFrames(read, 1), 0u) << c.what << ": at the end";
	}
}

TEST_F(SoundFileTest, SeeksStayWithinTheFrames)
{
	BSoundFile file(Write(Aiff({1, 16, 22050}, 4, kSamples)).c_str(), 0);
	// Targets are clamped: -5 lands on 0, and 99 on 4, the position just after the last frame.
	const struct {
		off_t to;
		off_t lands;
	} seeks[] = {{2, 2}, {-5, 0}, {99, 4}};
	for (const auto& seek : seeks)
		EXPECT_EQ(file.SeekToFrame(seek.to), seek.lands) << seek.to;
	file.SeekToFrame(3);
	char read[2];
	// Frame 3 starts at byte 3 * 2 = 6 and is the last, so one frame comes back and fits the two
	// bytes.
	ASSERT_EQ(file.ReadFrames(read, 5), 1u);
	EXPECT_EQ(memcmp(read, kSamples.data() + 6, 2), 0);
	EXPECT_EQ(file.FramesRemaining(), 0);
}

TEST_F(SoundFileTest, AHeaderPromisingMoreFramesThanTheFileHoldsGivesWhatIsThere)
{
	BSoundFile file(Write(Aiff({1, 16, 22050}, 1000, kSamples)).c_str(), 0);
	ASSERT_EQ(file.InitCheck(), B_OK);
	EXPECT_EQ(file.CountFrames(), 4);
	Bytes cut = Wave({1, 16, 22050}, kSamples);
	// Of the 8 data bytes the header still claims, 5 remain: two whole 16-bit frames and an odd
	// byte.
	cut.resize(cut.size() - 3);
	BSoundFile wave(Write(cut).c_str(), 0);
	EXPECT_EQ(wave.CountFrames(), 2) << "half a frame is no frame";
}

TEST_F(SoundFileTest, BrokenFilesAreErrorsAndOthersAreUnknown)
{
	Bytes noData = Aiff({1, 16, 22050}, 4, kSamples);
	noData.resize(12 + 26);	 // FORM header and COMM only
	Bytes cutCommon = Aiff({1, 16, 22050}, 4, kSamples);
	// 12 bytes of FORM header and 8 of COMM's id and size, so none of its fields remain.
	cutCommon.resize(20);
	Bytes badRate = Aiff({1, 16, 0}, 4, kSamples);
	Bytes noWaveData = Wave({1, 16, 22050}, {});
	noWaveData.resize(noWaveData.size() - 8);  // drop the empty data chunk
	struct Case {
		const char* what;
		Bytes file;
		// False marks a file in neither format: InitCheck is still B_OK and only FileFormat tells.
		// True marks a recognised file that can't be used, which fails InitCheck as well.
		bool error;
	};
	const Case cases[] = {
		{"zero bytes", {}, false},
		{"garbage", Bytes(64, 0x41), false},
		{"AIFF without sound data", noData, true},
		{"AIFF cut inside COMM", cutCommon, true},
		{"AIFF with rate 0", badRate, true},
		{"AIFC compressed", Aiff({1, 16, 22050}, 4, kSamples, "ima4"), true},
		{"AIFF with no channels", Aiff({0, 16, 22050}, 4, kSamples), true},
		{"WAV of floats", Wave({1, 32, 22050}, kSamples, 3), true},
		{"WAV with 40 bits", Wave({1, 40, 22050}, kSamples), true},
		{"WAV without data", noWaveData, true},
	};
	for (const Case& c : cases) {
		BSoundFile file(Write(c.file).c_str(), 0);
		EXPECT_EQ(file.InitCheck() != B_OK, c.error) << c.what;
		EXPECT_EQ(file.FileFormat(), B_UNKNOWN_FILE) << c.what;
		EXPECT_EQ(file.CountFrames(), 0) << c.what;
		char read[8];
		EXPECT_EQ(file.ReadFrames(read, 4), 0u) << c.what;
	}
	BSoundFile missing("/nonexistent/sound", 0);
	EXPECT_EQ(missing.InitCheck(), B_ENTRY_NOT_FOUND);
	EXPECT_LT(missing.SeekToFrame(0), 0);
}

}  // namespace
