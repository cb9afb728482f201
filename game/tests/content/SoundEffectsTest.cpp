// The twelve effects in "Nom Sounds", read back through the platform's
// sound file, as the game's effect loader reads them.
#include <gtest/gtest.h>
#include <media/SoundFile.h>
#include <storage/StorageDefs.h>
#include <support/ByteOrder.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One row serves as expected file name, test parameter and duration limits, which are inclusive.
struct EffectCase {
	const char* name;
	double shortest;  // seconds
	double longest;
};

// In effect-number order; the ones that repeat with every cell stay short.
const EffectCase kEffects[] = {
	{"00 Level Start", 2.0, 4.0},
	{"01 Game Over", 1.0, 4.0},
	{"02 Fruit Eaten", 0.1, 1.0},
	{"03 Pill Eaten", 0.1, 1.0},
	{"04 Spare", 0.05, 2.0},
	{"05 Extra Life", 0.3, 2.0},
	{"06 Nom Caught", 0.5, 2.5},
	{"07 Standing", 0.1, 1.0},
	{"08 Dot Eaten", 0.03, 0.3},
	{"09 Step", 0.02, 0.3},
	{"10 Fruit Shown", 0.1, 1.0},
	{"11 Ghost Eaten", 0.1, 1.0},
};

// Without NOMLY_BUILD_DIR the folder is looked for under the current directory.
fs::path
SoundsFolder()
{
	const char* build = std::getenv("NOMLY_BUILD_DIR");
	return fs::path(build != nullptr ? build : ".") / "Nomly Deluxe" / "Nom Sounds";
}

TEST(SoundEffects, FolderHoldsExactlyTheTwelveInEffectOrder)
{
	std::vector<std::string> names;
	for (const fs::directory_entry& entry : fs::directory_iterator(SoundsFolder()))
		names.push_back(entry.path().filename().string());
	// Directory iteration has no defined order. The two-digit prefixes make the sorted order equal
	// the effect order, with "02" before "10".
	std::sort(names.begin(), names.end());
	// Fatal on purpose: the loop below indexes kEffects by the number of files found, so an extra
	// file would read past its end.
	ASSERT_EQ(names.size(), std::size(kEffects));
	for (size_t i = 0; i < names.size(); i++)
		EXPECT_EQ(names[i], kEffects[i].name) << "effect " << i;
}

// gtest finds this through the parameter's namespace and uses it in failure messages; otherwise it
// would dump the bytes of the struct.
void PrintTo(const EffectCase& effect, std::ostream* out)
{
	*out << effect.name;
}

class EffectFile : public testing::TestWithParam<EffectCase> {
protected:
	void SetUp() override
	{
		const fs::path path = SoundsFolder() / GetParam().name;
		ASSERT_EQ(fFile.SetTo(path.c_str(), B_READ_ONLY), B_OK) << path;
	}

	// The samples in host order, as the loader swaps them.
	std::vector<int16_t> Samples()
	{
		// One sample per frame holds only for mono 16-bit files, which the format test checks
		// separately.
		std::vector<int16_t> samples(fFile.CountFrames());
		// Starts from the first frame, wherever the file position was.
		fFile.SeekToFrame(0);
		EXPECT_EQ(fFile.ReadFrames(reinterpret_cast<char*>(samples.data()), samples.size()),
			samples.size());
		// The frames arrive as stored, big-endian. On a little-endian host the bytes 01 00 first
		// read as 1 and become 256 after the swap.
		for (int16_t& sample : samples)
			sample = static_cast<int16_t>(B_BENDIAN_TO_HOST_INT16(sample));
		return samples;
	}

	BSoundFile fFile;
};

TEST_P(EffectFile, IsSixteenBitBigEndianMonoAtAGameRate)
{
	EXPECT_EQ(fFile.FileFormat(), B_AIFF_FILE);
	EXPECT_EQ(fFile.CountChannels(), 1);
	EXPECT_EQ(fFile.SampleSize(), 2);
	EXPECT_EQ(fFile.FrameSize(), 2);
	EXPECT_EQ(fFile.ByteOrder(), B_BIG_ENDIAN);
	EXPECT_TRUE(fFile.SamplingRate() == 22050 || fFile.SamplingRate() == 11025)
		<< fFile.SamplingRate();
	// 11025 frames at 22050 per second last 0.5 seconds.
	const double seconds = double(fFile.CountFrames()) / fFile.SamplingRate();
	EXPECT_GE(seconds, GetParam().shortest);
	EXPECT_LE(seconds, GetParam().longest);
}

TEST_P(EffectFile, IsAudibleUnclippedAndStartsAndEndsWithoutAClick)
{
	const std::vector<int16_t> samples = Samples();
	ASSERT_FALSE(samples.empty());
	double sum = 0.0;
	int peak = 0;
	for (int16_t sample : samples) {
		sum += double(sample) * sample;
		// Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
		peak = std::max(peak, std::abs(int(sample)));
	}
	const double rms = std::sqrt(sum / samples.size());
	EXPECT_GT(rms, 1000.0) << "too quiet to hear over the music";
	// Mixed on top of the music with saturation: leave it headroom.
	EXPECT_LT(peak, 30000);
	// A jump from silence to a large sample is heard as a click. The end has the tighter limit:
	// 500 against 2000 at the start.
	EXPECT_LT(std::abs(int(samples.front())), 2000);
	EXPECT_LT(std::abs(int(samples.back())), 500);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectFile, testing::ValuesIn(kEffects),
	[](const testing::TestParamInfo<EffectCase>& info) {
		// gtest allows no spaces in parameter names, so "00 Level Start" becomes "00LevelStart".
		// The names must stay unique after this.
		std::string name = info.param.name;
		name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
		return name;
	});

}  // namespace
