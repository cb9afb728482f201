#include "dialogs/HighScoreTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Rows 0-9 scoring 10000 down to 1000, named "row 0" ... "row 9".
struct TableFixture {
	HighScoreEntry rows[kHighScoreCount] = {};

	TableFixture()
	{
		for (int32 i = 0; i < kHighScoreCount; i++) {
			snprintf(rows[i].name, sizeof(rows[i].name), "row %d", int(i));
			rows[i].score = 10000 - 1000 * i;
			rows[i].levels = int16(i);
			rows[i].playMode = PLAY_MODE_LINEAR;
			rows[i].when = 100 + i;
		}
	}
};

struct InsertCase {
	int32 score;
	int16 expectedRow;
};

class InsertHighScoreTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertHighScoreTest, RanksBelowEqualScores)
{
	TableFixture table;
	const InsertCase& c = GetParam();
	EXPECT_EQ(InsertHighScore(table.rows, c.score, 3, PLAY_MODE_RANDOM, 999), c.expectedRow);
}

INSTANTIATE_TEST_SUITE_P(Scores, InsertHighScoreTest, ::testing::Values(InsertCase{7000, 4},								// equal to row 3: goes below it
														  InsertCase{7001, 3}, InsertCase{10001, 0},						// above the best
														  InsertCase{10000, 1}, InsertCase{1001, 9}, InsertCase{1000, -1},	// equal to the last row: does not rank
														  InsertCase{0, -1}));

TEST(InsertHighScore, MovesRowsDownAndDropsTheLast)
{
	TableFixture table;
	ASSERT_EQ(InsertHighScore(table.rows, 7500, 3, PLAY_MODE_RANDOM, 999), 3);

	// The new row: its score, levels, mode and time, and still the name of
	// the entry that moved down, until the name window replaces it.
	EXPECT_EQ(table.rows[3].score, 7500);
	EXPECT_EQ(table.rows[3].levels, 3);
	EXPECT_EQ(table.rows[3].playMode, PLAY_MODE_RANDOM);
	EXPECT_EQ(table.rows[3].when, 999);
	EXPECT_STREQ(table.rows[3].name, "row 3");

	// Everything from row 3 moved down whole; row 9 fell out.
	for (int32 i = 4; i < kHighScoreCount; i++) {
		EXPECT_EQ(table.rows[i].score, 10000 - 1000 * (i - 1)) << i;
		EXPECT_EQ(table.rows[i].levels, i - 1) << i;
		EXPECT_EQ(table.rows[i].when, 100 + i - 1) << i;
		EXPECT_EQ(std::string(table.rows[i].name), "row " + std::to_string(i - 1)) << i;
	}
	EXPECT_EQ(table.rows[2].score, 8000);
}

TEST(InsertHighScore, LastRowKeepsTheNameOfTheDroppedEntry)
{
	TableFixture table;
	ASSERT_EQ(InsertHighScore(table.rows, 1500, 1, PLAY_MODE_LINEAR, 5), 9);
	EXPECT_STREQ(table.rows[9].name, "row 9");
	EXPECT_EQ(table.rows[9].score, 1500);
}

TEST(SetHighScoreName, CutsAtThirtyOneCharacters)
{
	HighScoreEntry row;
	memset(&row, 'x', sizeof(row));
	SetHighScoreName(&row, "An extraordinarily long player name indeed");
	EXPECT_EQ(strlen(row.name), 31u);
	EXPECT_EQ(std::string(row.name), std::string("An extraordinarily long player name indeed", 31));

	SetHighScoreName(&row, "Ada");
	EXPECT_STREQ(row.name, "Ada");
}

}  // namespace

namespace {

TEST(HighScoreIdentities, AnEntryIsFoundWhereverNewerOnesPushedIt)
{
	TableFixture table;
	HighScoreIdentities identities;
	uint32 first, second, none;
	ASSERT_EQ(identities.Insert(table.rows, 7500, 1, PLAY_MODE_LINEAR, 1, &first), 3);
	ASSERT_EQ(identities.Insert(table.rows, 9500, 1, PLAY_MODE_LINEAR, 2, &second), 1);
	EXPECT_NE(first, second);
	EXPECT_EQ(identities.RowOf(first), 4);
	EXPECT_EQ(identities.RowOf(second), 1);
	EXPECT_EQ(table.rows[identities.RowOf(first)].score, 7500);

	EXPECT_EQ(identities.Insert(table.rows, 10, 1, PLAY_MODE_LINEAR, 3, &none), -1);
	EXPECT_EQ(none, 0u);
	EXPECT_EQ(identities.RowOf(none), -1) << "rows from before this run have no identity";

	// Five better scores take the first entry to the last row, a sixth out.
	uint32 better;
	for (int32 i = 0; i < 5; i++)
		identities.Insert(table.rows, 20000, 1, PLAY_MODE_LINEAR, 4, &better);
	EXPECT_EQ(identities.RowOf(first), 9);
	identities.Insert(table.rows, 20000, 1, PLAY_MODE_LINEAR, 5, &better);
	EXPECT_EQ(identities.RowOf(first), -1);
	EXPECT_EQ(identities.RowOf(second), 7);
}

}  // namespace
