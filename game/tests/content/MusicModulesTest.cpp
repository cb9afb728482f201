// The modules in "Nom Musics", opened and played by the same module library
// the game's music kit is built on.
#include "FileBytes.h"

#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.h>
#include <app/AppInfo.h>
#include <storage/Node.h>
#include <storage/NodeInfo.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <sys/xattr.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ModuleCase {
	const char* name;
	const char* type;  // as the library names the format
	int channels;
};

// The first three are the settings' default menus, game and scores musics.
const ModuleCase kModules[] = {
	{"Maze Parade.xm", "xm", 9},
	{"Corridor Chase.s3m", "s3m", 7},
	{"Hall Of Fame.mod", "mod", 4},
	{"Pill Fever.xm", "xm", 8},
	{"Moonlit Maze.xm", "xm", 8},
};

// Without the variable, the build folder is taken to be the current directory.
fs::path
MusicsFolder()
{
	const char* build = std::getenv("NOMLY_BUILD_DIR");
	return fs::path(build != nullptr ? build : ".") / "Nomly Deluxe" / "Nom Musics";
}

void PrintTo(const ModuleCase& module, std::ostream* out)
{
	*out << module.name;
}

// Reads and opens the module anew for each test, so seeking or rendering in one test does not move
// the play position of another.
class ModuleFile : public testing::TestWithParam<ModuleCase> {
protected:
	void SetUp() override
	{
		fImage = ReadWholeFile((MusicsFolder() / GetParam().name).string());
		ASSERT_FALSE(fImage.empty()) << GetParam().name;
		// The null arguments leave out the log and error callbacks, the error results and the
		// initial controls; a null module is then the one sign of failure.
		fModule = openmpt_module_create_from_memory2(fImage.data(), fImage.size(),
			nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
		ASSERT_NE(fModule, nullptr) << GetParam().name << " does not open";
	}

	void TearDown() override
	{
		if (fModule != nullptr)
			openmpt_module_destroy(fModule);
	}

	std::string Metadata(const char* key)
	{
		const char* value = openmpt_module_get_metadata(fModule, key);
		// The library hands over a string that the caller must free, so the text is copied before
		// the release.
		std::string text = value != nullptr ? value : "";
		openmpt_free_string(value);
		return text;
	}

	// Every note, instrument, volume and effect of a pattern, in one list.
	std::vector<uint8_t> PatternCells(int pattern)
	{
		// The list runs row by row, then channel by channel, with six values a cell: 64 rows of 4
		// channels give 1536 bytes. Two patterns are equal when their lists are, whatever their
		// numbers.
		std::vector<uint8_t> cells;
		const int channels = openmpt_module_get_num_channels(fModule);
		for (int row = 0; row < openmpt_module_get_pattern_num_rows(fModule, pattern); row++) {
			for (int channel = 0; channel < channels; channel++) {
				for (int command = OPENMPT_MODULE_COMMAND_NOTE;
					 command <= OPENMPT_MODULE_COMMAND_PARAMETER; command++)
					cells.push_back(openmpt_module_get_pattern_row_channel_command(fModule,
						pattern, row, channel, command));
			}
		}
		return cells;
	}

	std::vector<uint8_t> fImage;
	openmpt_module* fModule = nullptr;
};

TEST_P(ModuleFile, OpensCleanlyInItsFormat)
{
	EXPECT_EQ(Metadata("type"), GetParam().type);
	EXPECT_EQ(Metadata("warnings"), "") << "the library had to repair the file";
	EXPECT_EQ(openmpt_module_get_num_channels(fModule), GetParam().channels);
	EXPECT_GT(openmpt_module_get_num_samples(fModule), 3) << "melody, bass, harmony, drums";
}

TEST_P(ModuleFile, PlaysAtLeastAMinuteBeforeItLoops)
{
	// The upper bound catches a song whose jumps make it run on far too long.
	EXPECT_GE(openmpt_module_get_duration_seconds(fModule), 60.0);
	EXPECT_LE(openmpt_module_get_duration_seconds(fModule), 300.0);
}

// Parts may come back, as in any song, but only after the first minute.
TEST_P(ModuleFile, NoPassageRepeatsWithinTheFirstMinute)
{
	std::vector<std::vector<uint8_t>> heard;
	for (int order = 0; order < openmpt_module_get_num_orders(fModule); order++) {
		// Seeking returns the new position in seconds, so the loop ends at the first order that
		// starts after a minute or more.
		if (openmpt_module_set_position_order_row(fModule, order, 0) >= 60.0)
			break;
		std::vector<uint8_t> cells = PatternCells(openmpt_module_get_order_pattern(fModule, order));
		// The contents are compared, not the pattern numbers, so a copy stored under another
		// number counts as a repeat too.
		EXPECT_EQ(std::count(heard.begin(), heard.end(), cells), 0)
			<< "order " << order << " repeats an earlier passage";
		heard.push_back(cells);
	}
	// Guards against passing with next to nothing compared, as a song of a few very long patterns
	// would.
	EXPECT_GE(heard.size(), 6u);
}

// Every stretch of the song is heard and nothing is driven into the rails.
TEST_P(ModuleFile, RendersAudibleUnclippedStereoThroughout)
{
	const int kRate = 44100;
	// Five seconds, 220500 frames; a frame is one left and one right sample.
	const size_t kWindow = 5 * kRate;
	std::vector<int16_t> buffer(2 * 4096);
	double sum = 0.0;
	size_t frames = 0;
	size_t quietWindows = 0;
	size_t windows = 0;
	size_t railHits = 0;
	double sideSum = 0.0;
	for (;;) {
		// Asks for up to 4096 frames, which fill the buffer's 8192 samples. By default the library
		// plays a song once and then returns 0, which ends the loop.
		const size_t got = openmpt_module_read_interleaved_stereo(fModule, kRate, 4096,
			buffer.data());
		for (size_t i = 0; i < got; i++) {
			const double left = buffer[2 * i];
			const double right = buffer[2 * i + 1];
			sum += left * left + right * right;
			sideSum += (left - right) * (left - right);
			// Counts a frame once, even if both sides are at the limit; -32768 counts as well as
			// 32767.
			railHits += std::abs(left) >= 32767 || std::abs(right) >= 32767;
			// The counters outlive a buffer, so a window spans about 54 reads and may end in the
			// middle of one.
			if (++frames == kWindow) {
				windows++;
				// The sum holds both channels, hence the division by twice the frame count.
				quietWindows += std::sqrt(sum / (2 * kWindow)) < 300.0;
				frames = 0;
				sum = 0.0;
			}
		}
		if (got == 0)
			break;
	}
	// Twelve full windows are a minute. A shorter rest at the end is not counted as a window, so a
	// fading tail does not fail as quiet.
	EXPECT_GE(windows, 12u);
	EXPECT_EQ(quietWindows, 0u) << "a silent stretch";
	EXPECT_EQ(railHits, 0u) << "clipped samples";
	EXPECT_GT(sideSum, 0.0) << "left and right never differ";
}

TEST_P(ModuleFile, CarriesTheGamesMusicType)
{
	const fs::path path = MusicsFolder() / GetParam().name;
	char probe[8];
	// Skips just where the file system has no attributes at all. A missing attribute, or one too
	// long for the probe, sets another error and goes on to the real check.
	if (getxattr(path.c_str(), "user.mime_type", probe, sizeof(probe)) < 0
		&& (errno == ENOTSUP || errno == EOPNOTSUPP))
		GTEST_SKIP() << "this file system keeps no attributes";
	BNode node(path.c_str());
	BNodeInfo info(&node);
	char type[B_MIME_TYPE_LENGTH];
	ASSERT_EQ(info.GetType(type), B_OK);
	EXPECT_STREQ(type, "audio/x-Nomly_Deluxe-music");
}

INSTANTIATE_TEST_SUITE_P(Musics, ModuleFile, testing::ValuesIn(kModules),
	[](const testing::TestParamInfo<ModuleCase>& info) {
		std::string name = info.param.name;
		std::replace_if(
			name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
		return name;
	});

TEST(MusicsFolder, HoldsOneModuleOfEachFormatAtLeast)
{
	std::set<std::string> extensions;
	size_t count = 0;
	for (const fs::directory_entry& entry : fs::directory_iterator(MusicsFolder())) {
		extensions.insert(entry.path().extension().string());
		count++;
	}
	// Each entry of the folder is counted, so a stray file fails the test as surely as a missing
	// module.
	EXPECT_EQ(count, std::size(kModules));
	// The set folds the three xm files into one entry, so this checks which formats are there and
	// not how many files of each.
	EXPECT_EQ(extensions, (std::set<std::string>{".mod", ".s3m", ".xm"}));
}

}  // namespace
