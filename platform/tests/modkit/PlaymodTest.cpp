/*
 * Runs the playmod program on a small module and checks the WAV it leaves: stereo, 16-bit, 44100
 * Hz, one pass long and audible. The same program must then refuse a file that isn't a module. If
 * the program isn't there, the test is skipped.
 */
#include <media/SoundFile.h>
#include <testing/ScopedRemoval.h>

#include "TinyMod.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The demo command, run headless, leaves a WAV of what the stream played.
TEST(PlaymodTest, HeadlessItWritesTheMusicOnceThroughToAWavFile)
{
	const char* build = getenv("NOMLY_BUILD_DIR");
	std::filesystem::path tool = std::filesystem::path(build != nullptr ? build : "")
		/ "tools" / "playmod" / "playmod";
	if (!std::filesystem::exists(tool))
		GTEST_SKIP() << "playmod is not built";
	std::filesystem::path folder = std::filesystem::temp_directory_path()
		/ ("playmod-" + std::to_string(getpid()));
	std::filesystem::create_directories(folder);
	const automation::ScopedRemoval removal(folder.string());
	std::vector<uint8_t> mod = tinymod::Make();
	std::ofstream(folder / "tiny.mod", std::ios::binary)
		.write(reinterpret_cast<const char*>(mod.data()), std::streamsize(mod.size()));
	// Single quotes keep paths with spaces whole in the shell, and the variable set in front
	// applies to this command only.
	std::string command = "PLATFORM_BACKEND=headless '" + tool.string() + "' --wav '"
		+ (folder / "out.wav").string() + "' '" + (folder / "tiny.mod").string() + "' >/dev/null";
	ASSERT_EQ(system(command.c_str()), 0);

	BSoundFile wav((folder / "out.wav").c_str(), 0);
	ASSERT_EQ(wav.InitCheck(), B_OK);
	EXPECT_EQ(wav.FileFormat(), B_WAVE_FILE);
	EXPECT_EQ(wav.CountChannels(), 2);
	EXPECT_EQ(wav.SamplingRate(), 44100);
	EXPECT_EQ(wav.SampleSize(), 2);
	// Once through, to the buffer in which the music wrapped.
	EXPECT_NEAR(double(wav.CountFrames()) / 44100, tinymod::kSeconds, 0.2);
	// The buffer needs two samples a frame, while ReadFrames counts in frames.
	std::vector<int16> samples(size_t(wav.CountFrames()) * 2);
	ASSERT_EQ(wav.ReadFrames(reinterpret_cast<char*>(samples.data()), size_t(wav.CountFrames())),
		size_t(wav.CountFrames()));
	// Wider than the samples, since the magnitude of -32768 doesn't fit an int16.
	int32 peak = 0;
	for (int16 s : samples)
		peak = std::max(peak, int32(std::abs(s)));
	EXPECT_GT(peak, 5000);

	// The WAV just written serves as the input that is no module.
	std::string bad = "'" + tool.string() + "' '" + (folder / "out.wav").string()
		+ "' >/dev/null 2>&1";
	EXPECT_NE(system(bad.c_str()), 0) << "a file that is no module";
}

}  // namespace
