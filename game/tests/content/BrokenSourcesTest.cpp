// A mistake in a sound or song source must stop the build and say where it
// is, since people edit these files by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string
Environment(const char* name)
{
	// An unset variable means the current folder.
	const char* value = std::getenv(name);
	return value != nullptr ? value : ".";
}

// A small four-channel song with one line left open for the case's mistake.
std::string
SongWith(const std::string& format, const std::string& line)
{
	return "title Broken\nformat " + format +
		"\ntempo 125\nspeed 6\n"
		"channel a\nchannel b\nchannel c\nchannel d\n"
		"instrument lead wave=square root=4\n"
		"drum kick kind=kick char=K\n"
		"part p 64\nchords C:32 G:32\n"
		+ line + "\norder p\n";
}

struct BrokenCase {
	// Becomes part of the test's name, so it must be unique and made of letters, digits and
	// underscores only.
	const char* label;
	const char* file;  // below the content folder; empty text removes it
	std::string text;
	const char* expected;  // in the tool's message
};

// Bar lines do not count as drum letters: K..|.S.. has 3 + 4 = 7, which does not divide 64. The
// late tone ends at 9.95 + 0.1 = 10.05 s, just past the limit.
const BrokenCase kCases[] = {
	{"MisspeltOption", "music/Broken.song",
		SongWith("xm", "notes a lead C5:4\ninstrument pad wave=saw volum=40"),
		"Broken.song:14: unknown option 'volum'"},
	{"NoteBeyondTheModOctaves", "music/Broken.song", SongWith("mod", "notes a lead C7:4"),
		"a note lies outside the three MOD octaves"},
	{"BarLineInsideABar", "music/Broken.song", SongWith("s3m", "notes a lead C5:4 | D5:4"),
		"Broken.song:13: a bar line at row 4"},
	{"ChordsShortOfThePart", "music/Broken.song",
		SongWith("xm", "chords C:16\nfollow b lead 3 1:4"), "the chords fill 16 rows of a 64-row part"},
	{"UnknownDrumLetter", "music/Broken.song", SongWith("xm", "drums d K...X..."),
		"no drum has the letter X"},
	{"DrumLettersDriftingAgainstTheBars", "music/Broken.song", SongWith("xm", "drums d K..|.S.."),
		"the drum letters (7) must divide the part's 64 rows"},
	{"DrumLineOfBarLinesOnly", "music/Broken.song", SongWith("xm", "drums d ||"),
		"the drum letters (0) must divide"},
	{"FollowTrackOfBarLinesOnly", "music/Broken.song", SongWith("xm", "follow b lead 3 | |"),
		"a follow track needs degrees to play"},
	{"ElevenEffects", "sounds/09 Step.sfx", "", "the game needs exactly 12"},
	{"BadPitch", "sounds/00 Level Start.sfx", "tone at=0 dur=0.1 from=H9\n",
		"00 Level Start.sfx:1: from= and to= take a note name or Hz"},
	{"ToneEndingPastTenSeconds", "sounds/07 Standing.sfx", "tone at=9.95 dur=0.1 from=A4\n",
		"07 Standing.sfx:1: a tone needs at >= 0, dur > 0, and to end within 10 s"},
	{"EffectRateTheGameCannotPlay", "sounds/04 Spare.sfx", "rate 44100\ntone dur=0.1 from=A4\n",
		"rate must be 22050 or 11025"},
};

// GoogleTest finds this overload by the argument's type and prints the label instead of the raw
// bytes of the struct.
void PrintTo(const BrokenCase& broken, std::ostream* out)
{
	*out << broken.label;
}

// Each case breaks its own copy of the content folder, so the sources stay untouched and no case
// sees another's mistake.
class BrokenSource : public testing::TestWithParam<BrokenCase> {
protected:
	void SetUp() override
	{
		// The process ID keeps test processes running at the same time apart. Leftovers under the
		// same name are removed before the copy is made.
		fRoot = fs::temp_directory_path() / ("content_broken." + std::to_string(getpid()));
		fs::remove_all(fRoot);
		fs::create_directories(fRoot / "out");
		fs::copy(fs::path(Environment("NOMLY_SOURCE_DIR")) / "game" / "content",
			fRoot / "content", fs::copy_options::recursive);
	}

	void TearDown() override { fs::remove_all(fRoot); }

	// Runs the tool; returns its exit status and fills what it printed.
	int Run(std::string& output)
	{
		// The quotes keep paths with spaces in one piece, and 2>&1 brings error messages into the
		// pipe, where the test looks for them.
		const std::string command = "'" + Environment("NOMLY_BUILD_DIR")
			+ "/tools/mkcontent/mkcontent' '" + (fRoot / "content").string() + "' '"
			+ (fRoot / "out").string() + "' 2>&1";
		FILE* pipe = popen(command.c_str(), "r");
		if (pipe == nullptr)
			return -1;
		char chunk[4096];
		for (size_t got; (got = std::fread(chunk, 1, sizeof(chunk), pipe)) > 0;)
			output.append(chunk, got);
		// This is the wait status, not the bare exit code: a tool that exits with 1 gives 256 on
		// Linux. The caller only asks whether it is zero.
		return pclose(pipe);
	}

	fs::path fRoot;
};

TEST_P(BrokenSource, StopsTheToolWithWhereAndWhat)
{
	const BrokenCase& broken = GetParam();
	const fs::path file = fRoot / "content" / broken.file;
	// The stream is a temporary that closes at the end of its statement, so the text is written
	// out before the tool starts.
	if (broken.text.empty())
		fs::remove(file);
	else
		std::ofstream(file) << broken.text;
	std::string output;
	// A pipe that could not be opened gives -1 and passes this check, but its empty output then
	// fails the next one.
	EXPECT_NE(Run(output), 0);
	EXPECT_NE(output.find(broken.expected), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Sources, BrokenSource, testing::ValuesIn(kCases),
	[](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.label); });

}  // namespace
