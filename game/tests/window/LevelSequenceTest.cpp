#include "window/LevelSequence.h"

#include "data/LevelList.h"
#include "engine/GameRandom.h"

#include <support/MallocIO.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

// A list of files holding the given numbers of levels.
void MakeList(LevelList& list, const std::vector<int16>& counts)
{
	ASSERT_TRUE(list.Reset(int32(counts.size())));
	for (size_t i = 0; i < counts.size(); i++) {
		std::vector<uint8> bytes = {0, 0, 0, 0, uint8(counts[i] >> 8), uint8(counts[i])};
		bytes.resize(40, 0);
		for (char b : {'D', 'e', 'f', 'a', '\0', '\0', '\0', '\0'})
			bytes.push_back(uint8(b));
		bytes.resize(bytes.size() + size_t(counts[i]) * kMazeBytes, 0);
		BMallocIO file;
		file.Write(bytes.data(), bytes.size());
		file.Seek(0, SEEK_SET);
		ASSERT_TRUE(list.ReadLevelFile(file, ("File " + std::to_string(i)).c_str()));
	}
	ASSERT_TRUE(list.SetupPlayedLevels());
}

}  // namespace


TEST(RandomRangeTest, StaysWithinItsBounds)
{
	GameRandom random;
	random.Seed(7);
	const struct {
		int32 low, high;
	} ranges[] = {{0, 1}, {0, 3}, {5, 9},
		{-4, 4}, {0, 32767}};
	for (const auto& range : ranges) {
		SCOPED_TRACE(testing::Message() << range.low << ".." << range.high);
		std::set<int32> seen;
		for (int32 i = 0; i < 2000; i++) {
			const int32 value = RandomRange(random, range.low, range.high);
			ASSERT_GE(value, range.low);
			ASSERT_LT(value, range.high);
			seen.insert(value);
		}
		if (range.high - range.low <= 8) {
			EXPECT_EQ(int32(seen.size()), range.high - range.low);
		}
	}
	EXPECT_EQ(RandomRange(random, 3, 3), 3);
}


TEST(NextLinearLevelTest, WalksEveryLevelOfEveryFileInOrder)
{
	// Files of 3, 0 and 2 levels: the empty file is passed over.
	LevelList list;
	MakeList(list, {3, 0, 2});
	const std::pair<int16, int16> expected[] = {{0, 1}, {0, 2}, {2, 0},
		{2, 1}, {0, 0}, {0, 1}};
	int16 file = 0;
	int16 level = 0;
	for (const auto& [nextFile, nextLevel] : expected) {
		level = NextLinearLevel(list, &file, level);
		EXPECT_EQ(file, nextFile);
		EXPECT_EQ(level, nextLevel);
	}
}


TEST(NextLinearLevelTest, OneFileOfThreeLevelsFromLevelOne)
{
	LevelList list;
	MakeList(list, {3});
	int16 file = 0;
	int16 level = NextLinearLevel(list, &file, 1);
	EXPECT_EQ(level, 2);
	level = NextLinearLevel(list, &file, level);
	EXPECT_EQ(level, 0);
	EXPECT_EQ(file, 0);
}


TEST(PickRandomLevelTest, EveryLevelIsPickedOnceBeforeAnyTwice)
{
	const std::vector<std::vector<int16>> lists = {{4}, {2, 3, 1}, {0, 3, 0, 2}};
	for (const auto& counts : lists) {
		SCOPED_TRACE(counts.size());
		LevelList list;
		MakeList(list, counts);
		GameRandom random;
		random.Seed(11);
		std::set<std::pair<int16, int16>> picked;
		for (int16 i = 0; i < list.TotalLevels(); i++) {
			int16 file = -1;
			const int16 level = PickRandomLevel(list, random, &file);
			ASSERT_GE(file, 0);
			ASSERT_LT(file, list.FileCount());
			ASSERT_GE(level, 0);
			ASSERT_LT(level, list.LevelCount(file));
			EXPECT_TRUE(picked.insert({file, level}).second);
			list.MarkLevelPlayed(file, level);
		}
		// With every level played the pick is still a real level.
		int16 file = -1;
		const int16 level = PickRandomLevel(list, random, &file);
		EXPECT_LT(level, list.LevelCount(file));
	}
}


TEST(PickRandomLevelTest, GamesSeededDifferentlyStartDifferently)
{
	LevelList list;
	MakeList(list, {10, 10, 10});
	std::set<std::pair<int16, int16>> starts;
	for (uint32 seed = 1; seed <= 20; seed++) {
		GameRandom random;
		random.Seed(seed);
		int16 file;
		const int16 level = PickRandomLevel(list, random, &file);
		starts.insert({file, level});
	}
	EXPECT_GT(starts.size(), 5u);
}
