// nomly-deluxe --make-levels, run as the player runs it.
#include "tests/maze/PlayableMaze.h"
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace content_test;
namespace fs = std::filesystem;

namespace {

// A file of one maze, rows from line 3, one cell changed.
std::string MazeFile(const char* kind = "Cust", int column = -1, int row = -1, char cell = ' ')
{
	// These two lines put maze row r on line r + 3 of the text, which the expected messages rely
	// on.
	std::string text = std::string("kind ") + kind + "\nmaze Sample\n";
	for (int r = 0; r < 15; r++) {
		// Each row starts with a bar, so column c sits at index c + 1. The default row of -1
		// matches no r and leaves the maze as it is.
		std::string line = kGoodRows[r];
		if (r == row)
			line[size_t(1 + column)] = cell;
		text += line + "\n";
	}
	return text;
}

// Each test gets a fresh root folder that holds both the texts and the data home, so the command
// never writes into the real player's folder.
class MakeLevelsTest : public testing::Test {
protected:
	void SetUp() override
	{
		// mkdtemp writes the chosen name over the X's, so the pattern must be a writable array and
		// not a literal.
		char pattern[] = "/tmp/make-levels-test-XXXXXX";
		ASSERT_NE(mkdtemp(pattern), nullptr);
		fRoot = pattern;
	}

	void TearDown() override { fs::remove_all(fRoot); }

	// Writes the text and returns its path already quoted for the shell, ready to be joined into
	// the arguments of Make.
	std::string Text(const std::string& name, const std::string& text)
	{
		const fs::path path = fRoot / "texts" / name;
		fs::create_directories(path.parent_path());
		std::ofstream(path) << text;
		return Quoted(path.string());
	}

	// The arguments go into the command line as they are, so one call can pass several files or
	// none; callers quote their paths themselves. The tests expect 0 for success and 1 for a
	// refusal.
	int Make(const std::string& arguments, std::string* output)
	{
		return RunCommand("XDG_DATA_HOME=" + Quoted((fRoot / "data").string()) + " "
				+ Quoted(DataFolder() + "/Nomly Deluxe") + " --make-levels " + arguments,
			output);
	}

	fs::path LevelFolder() const { return fRoot / "data/nomly-deluxe/Nom Levels"; }

	fs::path fRoot;
};

}  // namespace

TEST_F(MakeLevelsTest, ATextBecomesACustomLevelFileInThePlayersFolder)
{
	std::string output;
	// The player's files are custom levels, whatever the text says.
	ASSERT_EQ(Make(Text("My Mazes.maze", MazeFile("Defa")), &output), 0) << output;
	const fs::path made = LevelFolder() / "My Mazes";
	// The printed path is the whole output on success, and the file drops the ".maze" ending of
	// its text.
	EXPECT_EQ(output, made.string() + "\n");
	LevelFileContents levels;
	ASSERT_TRUE(ReadLevels(made.string(), &levels));
	EXPECT_EQ(levels.count, 1);
	EXPECT_EQ(levels.kind, uint32_t('Cust'));
	EXPECT_EQ(levels.mazes[0][7 * 20 + 11], 45) << "the door";
	EXPECT_EQ(levels.mazes[0][1 * 20 + 1], 46) << "a pill";
}

TEST_F(MakeLevelsTest, AFaultyTextIsToldByLineAndColumnAndNothingIsWritten)
{
	const struct {
		std::string text;
		const char* told;
	} cases[] = {
		{MazeFile("Cust", 7, 8, '#'),
			"Mine.maze:11:9: maze 1 \"Sample\", cell (7, 8): the "
			"Nom's start cell must be open"},
		{MazeFile("Cust", 5, 3, '?'),
			"Mine.maze:6:7: maze 1 \"Sample\", cell (5, 3): "
			"unknown cell character '?'"},
		{MazeFile("Cust", 11, 6, ' '),
			"Mine.maze:9:13: maze 1 \"Sample\", cell (11, 6): "
			"the ghost house needs its door here"},
		{MazeFile().replace(MazeFile().find("|#....#        #....#|"), 22, "|#...|"),
			"Mine.maze:12:7: a row holds 20 cells between two bars"},
	};
	for (const auto& bad : cases) {
		SCOPED_TRACE(bad.told);
		std::string output;
		EXPECT_EQ(Make(Text("Mine.maze", bad.text), &output), 1);
		EXPECT_NE(output.find(bad.told), std::string::npos) << output;
		EXPECT_FALSE(fs::exists(LevelFolder() / "Mine"));
	}
}

// The good text comes first, so a command that wrote each file as soon as it was read would leave
// "Good" behind and fail here.
TEST_F(MakeLevelsTest, OneFaultyTextOfManyWritesNone)
{
	std::string output;
	EXPECT_EQ(Make(Text("Good.maze", MazeFile()) + " "
					  + Text("Bad.maze", MazeFile("Cust", 0, 0, '.')),
				  &output),
		1);
	// A food cell in the corner is cut off from the start cell, which shows that reachability is
	// checked as well as the characters.
	EXPECT_NE(output.find("Bad.maze:3:2: maze 1 \"Sample\", cell (0, 0): the Nom cannot "
						  "reach this food"),
		std::string::npos)
		<< output;
	EXPECT_FALSE(fs::exists(LevelFolder() / "Good"));
}

TEST_F(MakeLevelsTest, NamesTheGameWouldLeaveOutAndMissingFilesAreRefused)
{
	const struct {
		std::string arguments;
		const char* told;
	} cases[] = {
		{Text("Nom Levels.maze", MazeFile()), "the game has a level file of this name"},
		{Quoted((fRoot / "texts/Absent.maze").string()), "Absent.maze: cannot read"},
		{"", "usage: "},
	};
	for (const auto& bad : cases) {
		SCOPED_TRACE(bad.told);
		std::string output;
		EXPECT_EQ(Make(bad.arguments, &output), 1);
		EXPECT_NE(output.find(bad.told), std::string::npos) << output;
	}
	// Refused calls must not even create the folder.
	EXPECT_FALSE(fs::exists(LevelFolder()));
}
