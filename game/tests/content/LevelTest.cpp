/*
 * Checks the two level files for size, kind, distinct and playable mazes, and wall codes that
 * agree with the cells around them. The fixture reads the file named by the parameter anew for
 * each test, and MazeFault does the judging of a single maze. One more test stands outside the
 * fixture and looks at the mazes of "Nom Levels" together, for tunnels, rewards and wall styles.
 */
#include "ContentFiles.h"
#include "MazeRules.h"

#include <gtest/gtest.h>

#include <set>

using namespace content_test;

namespace {

struct LevelCase {
	const char* file;
	uint32_t kind;
	int atLeast;
};

// The test library picks this up to show the file name in its messages instead of the raw bytes of
// the struct.
void PrintTo(const LevelCase& level, std::ostream* out)
{
	*out << level.file;
}

class LevelTest : public testing::TestWithParam<LevelCase> {
protected:
	void SetUp() override
	{
		ASSERT_TRUE(ReadLevels(DataFolder() + "/Nom Levels/" + GetParam().file, &fLevels));
	}

	LevelFileContents fLevels;
};

TEST_P(LevelTest, HoldsEnoughDistinctPlayableMazes)
{
	EXPECT_EQ(fLevels.kind, GetParam().kind);
	EXPECT_GE(fLevels.count, GetParam().atLeast);
	// A maze takes 300 bytes, one for each of 20 x 15 cells, after 48 fixed bytes: 24 mazes make
	// 7248.
	EXPECT_EQ(fLevels.fileSize, 48 + 300 * size_t(fLevels.count));
	std::set<Maze> distinct(fLevels.mazes.begin(), fLevels.mazes.end());
	EXPECT_EQ(distinct.size(), fLevels.mazes.size());
	for (size_t i = 0; i < fLevels.mazes.size(); i++)
		EXPECT_EQ(MazeFault(fLevels.mazes[i]), "") << "maze " << i + 1;
}

// A wall's code says which neighbours it joins; its picture must match the maze.
TEST_P(LevelTest, WallsAreTiledByTheirNeighbours)
{
	// The door, code 45, counts as something to join although IsWallCode rejects it. Cells beyond
	// the border join nothing, so walls do not link up across a tunnel.
	auto joinable = [](const Maze& m, int c, int r) {
		return c >= 0 && c < 20 && r >= 0 && r < 15 && (IsWallCode(At(m, c, r)) || At(m, c, r) == 45);
	};
	// Codes 69 to 75 follow the four full styles and have this table instead of a pattern of 16.
	// Bits are 1 left, 2 right, 4 down, 8 up, so 3 joins left and right.
	const int postJoins[7] = {0, 1, 2, 4, 8, 3, 12};
	for (size_t i = 0; i < fLevels.mazes.size(); i++) {
		const Maze& maze = fLevels.mazes[i];
		for (int r = 0; r < 15; r++) {
			for (int c = 0; c < 20; c++) {
				uint8_t code = At(maze, c, r);
				if (!IsWallCode(code))
					continue;
				// Codes 45 to 48 are no walls, so the numbering closes that gap: 44 gives 43 and
				// 49 gives 44. Code 52 gives 47, and 47 % 16 = 15 joins all four sides.
				int n = code <= 44 ? code - 1 : code - 5;
				int joins = n < 64 ? n % 16 : postJoins[n - 64];
				int actual = joinable(maze, c - 1, r) | joinable(maze, c + 1, r) << 1
					| joinable(maze, c, r + 1) << 2 | joinable(maze, c, r - 1) << 3;
				ASSERT_EQ(joins, actual) << "maze " << i + 1 << " cell (" << c << ", " << r << ")";
			}
		}
	}
}

INSTANTIATE_TEST_SUITE_P(BothFiles, LevelTest,
	testing::Values(LevelCase{"Nom Levels", 'Defa', 24}, LevelCase{"Tricky Mazes", 'Cust', 4}),
	[](const testing::TestParamInfo<LevelCase>& info) {
		std::string name = info.param.file;
		// Test names may not hold spaces.
		std::erase(name, ' ');
		return name;
	});

TEST(LevelSetTest, MazesUseTunnelsRewardsAndSeveralLooks)
{
	LevelFileContents levels;
	ASSERT_TRUE(ReadLevels(DataFolder() + "/Nom Levels/Nom Levels", &levels));
	int tunnels = 0;
	std::set<uint8_t> codes;
	std::set<int> styles;
	for (const Maze& maze : levels.mazes) {
		bool wraps = false;
		// A tunnel needs both ends of one row or column open, as the Nom leaves at one side and
		// enters at the other.
		for (int r = 0; r < 15; r++)
			wraps = wraps || (NomPasses(At(maze, 0, r)) && NomPasses(At(maze, 19, r)));
		for (int c = 0; c < 20; c++)
			wraps = wraps || (NomPasses(At(maze, c, 0)) && NomPasses(At(maze, c, 14)));
		// Adds at most 1 for a maze, however many tunnels it has.
		tunnels += wraps;
		for (uint8_t code : maze) {
			codes.insert(code);
			// Sixteen codes make a style, so the division gives 0 to 3, and 4 for codes 69 to 75.
			if (IsWallCode(code))
				styles.insert((code <= 44 ? code - 1 : code - 5) / 16);
		}
	}
	EXPECT_GE(tunnels, int(levels.mazes.size()) / 2);
	for (uint8_t reward : {46, 47, 48, 76, 77, 78, 79, 80})
		EXPECT_TRUE(codes.count(reward)) << "code " << int(reward);
	EXPECT_GE(styles.size(), 3u);
}

}  // namespace
