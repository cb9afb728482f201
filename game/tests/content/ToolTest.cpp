/*
 * Runs the content tool as a command and checks its exit status, its messages and the files it
 * writes. Each ToolTest works in a temporary folder of its own, removed afterwards. The level
 * tests compile one small text file, usually the good maze with a single fault, so that the
 * expected message follows from that change. The remaining tests compare two full builds, render
 * previews and read the type attribute of the data files.
 */
#include "tests/maze/PlayableMaze.h"
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/xattr.h>

using namespace content_test;
namespace fs = std::filesystem;

namespace {

class ToolTest : public testing::Test {
protected:
	void SetUp() override
	{
		// mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
		// pointer to a literal.
		char pattern[] = "/tmp/mkcontent-test-XXXXXX";
		ASSERT_NE(mkdtemp(pattern), nullptr);
		fRoot = pattern;
	}

	void TearDown() override { fs::remove_all(fRoot); }

	// The arguments are pasted into the command as they are, so callers must quote each path
	// themselves.
	int Run(const std::string& arguments, std::string* output)
	{
		return RunCommand(Quoted(ToolPath()) + " " + arguments, output);
	}

	// Compiles one level file holding `text` with the level maker alone.
	int CompileLevels(const std::string& text, std::string* output)
	{
		fs::create_directories(fRoot / "src/levels");
		std::ofstream(fRoot / "src/levels/Test Mazes.maze") << text;
		return Run("--only levels " + Quoted(fRoot / "src") + " " + Quoted(fRoot / "out"),
			output);
	}

	fs::path fRoot;
};

// The file with one cell changed; rows start on line 3.
std::string MazeFile(int column = -1, int row = -1, char cell = ' ')
{
	std::string text = "kind Cust\nmaze Sample\n";
	for (int r = 0; r < 15; r++) {
		// Each row starts with a bar, so cell 0 is character 1 of the line.
		std::string line = kGoodRows[r];
		if (r == row)
			line[1 + column] = cell;
		text += line + "\n";
	}
	return text;
}

TEST_F(ToolTest, AGoodMazeCompiles)
{
	std::string output;
	ASSERT_EQ(CompileLevels(MazeFile(), &output), 0) << output;
	LevelFileContents levels;
	ASSERT_TRUE(ReadLevels((fRoot / "out/Nom Levels/Test Mazes").string(), &levels));
	EXPECT_EQ(levels.count, 1);
	EXPECT_EQ(levels.kind, uint32_t('Cust'));
	// Cells are stored row by row, 20 to a row: column 11 of row 7 is index 151.
	EXPECT_EQ(levels.mazes[0][7 * 20 + 11], 45) << "the door";
	EXPECT_EQ(levels.mazes[0][1 * 20 + 1], 46) << "a pill";
	EXPECT_EQ(levels.mazes[0][1 * 20 + 2], 47) << "a dot";
}

TEST_F(ToolTest, ABadMazeStopsTheBuildNamingFileMazeAndCell)
{
	const struct {
		int column, row;  // the changed cell
		char cell;
		// Usually the changed cell itself. Opening the wall at (9, 5), however, is reported at (9,
		// 6), inside the ghost house.
		int reportColumn, reportRow;  // where the fault shows
		const char* says;
	} cases[] = {
		{7, 8, '#', 7, 8, "the Nom's start cell must be open"},
		{9, 6, '.', 9, 6, "a ghost's start cell must be empty"},
		{8, 7, ' ', 8, 7, "the ghost house needs a wall here"},
		{11, 6, '#', 11, 6, "the ghost house needs its door here"},
		{12, 7, '#', 12, 7, "the way out of the ghost house is blocked"},
		{9, 5, ' ', 9, 6, "the Nom can walk into the ghost house"},
		{0, 0, '.', 0, 0, "the Nom cannot reach this food"},
		{5, 3, 'x', 5, 3, "unknown cell character 'x'"},
		{6, 9, 'o', 6, 9, "a post stands alone or in a straight line"},
	};
	for (const auto& bad : cases) {
		SCOPED_TRACE(bad.says);
		std::string output;
		// Faulty sources give exit status 1; faulty arguments give 2, as the last test checks.
		EXPECT_EQ(CompileLevels(MazeFile(bad.column, bad.row, bad.cell), &output), 1);
		// Lines and columns count from 1. Two lines precede the rows and a bar precedes the cells,
		// so cell (7, 8) is reported at 11:9.
		std::string where = "Test Mazes.maze:" + std::to_string(3 + bad.reportRow) + ":"
			+ std::to_string(2 + bad.reportColumn) + ": maze 1 \"Sample\", cell ("
			+ std::to_string(bad.reportColumn) + ", " + std::to_string(bad.reportRow) + "): ";
		EXPECT_NE(output.find(where + bad.says), std::string::npos) << output;
		// A rejected file must leave no output behind that a later step could take for a finished
		// level file.
		EXPECT_FALSE(fs::exists(fRoot / "out/Nom Levels/Test Mazes"));
	}
}

TEST_F(ToolTest, MalformedFilesAreReportedByLine)
{
	std::string shortRow = MazeFile();
	shortRow.replace(shortRow.find("|#..................#|"), 22, "|#.....#|");
	const struct {
		std::string text;
		const char* says;
	} cases[] = {
		{shortRow, "Test Mazes.maze:6:10: a row holds 20 cells between two bars"},
		{"maze Sample\n" + MazeFile().substr(22), "no 'kind' line"},
		{"kind Mine\n", "Test Mazes.maze:1:1: the kind is Defa or Cust"},
		{"kind Defa\n", "no maze"},
		{MazeFile() + "maze Again\n|####################|\n", "the last maze has only 1 rows"},
		{MazeFile() + "maze Again\n" + MazeFile().substr(22), "the same maze is in the file twice"},
	};
	for (const auto& bad : cases) {
		SCOPED_TRACE(bad.says);
		std::string output;
		EXPECT_EQ(CompileLevels(bad.text, &output), 1);
		EXPECT_NE(output.find(bad.says), std::string::npos) << output;
	}
}

TEST_F(ToolTest, SameSourcesGiveTheSameFiles)
{
	std::string output;
	for (const char* run : {"one", "two"}) {
		ASSERT_EQ(Run(Quoted(ContentSources()) + " " + Quoted(fRoot / run), &output), 0)
			<< output;
	}
	int files = 0;
	for (const auto& entry : fs::recursive_directory_iterator(fRoot / "one")) {
		if (!entry.is_regular_file())
			continue;
		// The same relative path in the second tree, so a file that is missing or named
		// differently there fails the read below.
		fs::path twin = fRoot / "two" / fs::relative(entry.path(), fRoot / "one");
		Bytes first, second;
		ASSERT_TRUE(ReadFile(entry.path().string(), &first));
		ASSERT_TRUE(ReadFile(twin.string(), &second)) << twin;
		EXPECT_EQ(first, second) << entry.path();
		files++;
	}
	// Without this floor of 81 files, an empty first tree would pass the loop with nothing
	// compared.
	EXPECT_GE(files, 2 + 3 + 74 + 2);
}

TEST_F(ToolTest, PreviewRendersSheetsBannersAndMazes)
{
	std::string output;
	ASSERT_EQ(Run("--preview " + Quoted(DataFolder()) + " " + Quoted(fRoot / "png"), &output), 0)
		<< output;
	for (const char* picture : {"master-sheet.png", "master-sheet-big.png", "banners.png",
			 "mazes.png", "scenes.png"}) {
		Bytes png;
		ASSERT_TRUE(ReadFile((fRoot / "png" / picture).string(), &png)) << picture;
		ASSERT_GT(png.size(), 8u);
		// A PNG signature holds these letters in its second to fourth bytes; the size check above
		// keeps the range inside the data.
		EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG") << picture;
	}
}

// The game corrects a missing type, but the tool sets it where it can.
TEST(DataTypeTest, DataFilesCarryTheGameType)
{
	for (const char* file : {"Nom Graphics", "Nom Graphics Big", "Nom Titles/Get Ready",
			 "Nom Anim/XSheet 128", "Nom Levels/Nom Levels"}) {
		// getxattr adds no terminator, so the buffer starts zeroed and its last byte is withheld
		// from the call.
		char type[128] = {};
		ssize_t length = getxattr((DataFolder() + "/" + file).c_str(), "user.mime_type", type,
			sizeof type - 1);
		// Only a file system without attribute support skips the test. A missing attribute leaves
		// the string empty and fails the comparison.
		if (length < 0 && (errno == ENOTSUP || errno == EOPNOTSUPP))
			GTEST_SKIP() << "no extended attributes here";
		EXPECT_STREQ(type, "application/x-Nomly_Deluxe-data") << file;
	}
}

TEST_F(ToolTest, UnknownPartsAndArgumentsAreRefused)
{
	std::string output;
	EXPECT_EQ(Run("--only nothing a b", &output), 2);
	EXPECT_NE(output.find("no maker named 'nothing'"), std::string::npos);
	EXPECT_EQ(Run("just-one", &output), 2);
	EXPECT_NE(output.find("usage"), std::string::npos);
}

}  // namespace
