// The replays kept for the rows of the hall of fame: they move with their
// rows, the last falls out with its row, and a file plays only for the row
// it was kept for.

#include "base/PlayerFolder.h"
#include "base/NomPrefs.h"
#include "replay/GameRecording.h"
#include "replay/HallOfFameReplays.h"
#include "replay/ReplayFile.h"
#include "tests/data/TestFiles.h"

#include <testing/ScopedEnvironment.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class HallOfFameReplaysTest : public testing::Test {
protected:
	static GameRecording Game(int32 score)
	{
		GameRecording recording;
		recording.playMode = 1;
		recording.totalLevels = 3;
		recording.finalScore = score;
		recording.entryTime = score * 10;
		RecordedLevel level = {0, 0, {}};
		recording.levels.push_back(level);
		recording.periods.push_back({0, 33333});
		recording.ticks.push_back({kTickFrame, 0, 1});
		recording.frames = recording.tickCount = 1;
		return recording;
	}

	static HighScoreEntry Row(int32 score)
	{
		HighScoreEntry entry = {};
		entry.score = score;
		entry.levels = 0;
		entry.playMode = 1;
		entry.when = score * 10;
		return entry;
	}

	// The score of the replay kept for a row, or -1 for none.
	static int32 KeptScore(int16 row)
	{
		GameRecording read;
		if (ReplayFile::Load(HallOfFameReplays::PathOf(row).c_str(), &read) != nullptr)
			return -1;
		return read.finalScore;
	}

	testfiles::TempFolder fData;
	const automation::ScopedEnvironment fDataHome{"XDG_DATA_HOME", fData.Path()};
};

}  // namespace

TEST_F(HallOfFameReplaysTest, LiveInTheDataHome)
{
	EXPECT_EQ(PlayerDataFolder(), fData / "nomly-deluxe/");
	EXPECT_EQ(HallOfFameReplays::PathOf(0), fData / "nomly-deluxe/Replays/Row 1.nomreplay");
	// A relative setting is not a place: the default stands.
	const automation::ScopedEnvironment relative("XDG_DATA_HOME", "relative/data");
	EXPECT_EQ(PlayerDataFolder(), std::string(getenv("HOME")) + "/.local/share/nomly-deluxe/");
}

TEST_F(HallOfFameReplaysTest, FilesMoveDownWithTheirRowsAndTheLastFallsOut)
{
	for (int16 row = 0; row < kHighScoreCount; row++)
		ASSERT_EQ(HallOfFameReplays::Keep(Game(1000 - row), row), B_OK);
	// A new game enters at row 3: rows 3 to 8 move down, row 9's falls out.
	ASSERT_EQ(HallOfFameReplays::Keep(Game(5000), 3), B_OK);
	const int32 expected[kHighScoreCount] = {1000, 999, 998, 5000, 997, 996, 995, 994, 993,
		992};
	for (int16 row = 0; row < kHighScoreCount; row++)
		EXPECT_EQ(KeptScore(row), expected[row]) << "row " << row;
	EXPECT_FALSE(std::filesystem::exists(fData / "nomly-deluxe/Replays/Row 11.nomreplay"));

	// Rows without a file stay without one as the rows move.
	std::filesystem::remove(HallOfFameReplays::PathOf(5));
	ASSERT_EQ(HallOfFameReplays::Keep(Game(6000), 0), B_OK);
	EXPECT_EQ(KeptScore(0), 6000);
	EXPECT_EQ(KeptScore(5), 997);
	EXPECT_EQ(KeptScore(6), -1);
	EXPECT_EQ(KeptScore(7), 995);
}

TEST_F(HallOfFameReplaysTest, AFilePlaysOnlyForTheRowItWasKeptFor)
{
	ASSERT_EQ(HallOfFameReplays::Keep(Game(4000), 2), B_OK);
	GameRecording read;
	EXPECT_EQ(HallOfFameReplays::Load(2, Row(4000), &read), nullptr);
	EXPECT_EQ(read.finalScore, 4000);

	struct Case {
		const char* what;
		int16 row;
		HighScoreEntry entry;
	} cases[] = {
		{"another score", 2, Row(4001)},
		{"another time", 2, [] { HighScoreEntry e = Row(4000); e.when++; return e; }()},
		{"another mode", 2, [] { HighScoreEntry e = Row(4000); e.playMode = 2; return e; }()},
		{"more levels", 2, [] { HighScoreEntry e = Row(4000); e.levels = 1; return e; }()},
		{"a row no file holds", 1, Row(3000)},
		{"no row", 10, Row(4000)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		EXPECT_EQ(HallOfFameReplays::Load(c.row, c.entry, &read),
			HallOfFameReplays::kNoReplay);
	}

	// A table that was not saved after the files moved still finds its games.
	ASSERT_EQ(HallOfFameReplays::Keep(Game(9000), 0), B_OK);
	EXPECT_EQ(HallOfFameReplays::Load(2, Row(4000), &read), nullptr);
	EXPECT_EQ(read.finalScore, 4000);

	// A damaged file says so rather than that there is none.
	std::filesystem::resize_file(HallOfFameReplays::PathOf(3), 30);
	const char* error = HallOfFameReplays::Load(3, Row(4000), &read);
	ASSERT_NE(error, nullptr);
	EXPECT_NE(error, HallOfFameReplays::kNoReplay);
}
