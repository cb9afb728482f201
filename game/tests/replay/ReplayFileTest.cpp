// Replay files as our writer makes them and as the reader takes them back,
// and every kind of damage the reader must refuse.

#include "engine/GameRandom.h"
#include "replay/GameRecorder.h"
#include "replay/ReplayCursor.h"
#include "replay/ReplayChecksum.h"
#include "replay/ReplayFile.h"
#include "tests/data/TestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// A short game: two levels, a wait, frames in two directions, a pause and a
// speed change half way.
GameRecording SmallGame()
{
	// The turns are 5 of waiting, 7 of play, 3 paused, then 4 and 1 of play: 20 in all, 12 of them
	// frames. The period changes after 5 + 7 + 3 = 15 turns. Tests below count on these numbers
	// and on the order of the runs, so a turn added here must be added there.
	GameRecording start;
	start.bigLayout = true;
	start.playMode = 2;
	start.totalLevels = 6;
	start.topScore = 10000;
	start.rulesSeed = 0x12345678;
	start.levelsSeed = 0xEDCBA987;
	GameRecorder recorder;
	recorder.Begin(start);
	uint8 maze[kMazeCells] = {};
	maze[168] = 47;
	recorder.LevelStarted(0, 3, maze);
	for (int i = 0; i < 5; i++)
		recorder.Tick(kTickGetReady, 0, 33333);
	for (int i = 0; i < 7; i++)
		recorder.Tick(kTickFrame, 2, 33333);
	for (int i = 0; i < 3; i++)
		recorder.Tick(kTickPaused, 0, 33333);
	for (int i = 0; i < 4; i++)
		recorder.Tick(kTickFrame, 0, 10000);
	maze[169] = 48;
	recorder.LevelStarted(1, 0, maze);
	recorder.Tick(kTickFrame, 4, 10000);
	// Finish has to come last, since turns handed in after it are not kept.
	recorder.Finish(250, 1, 0xC0FFEE);
	GameRecording recording = recorder.Recording();
	recording.entryTime = 1700000000;
	return recording;
}

std::vector<uint8> Bytes(const GameRecording& recording)
{
	return ReplayFile::Write(recording);
}

// Gives nullptr for bytes the reader accepts and its error text otherwise. A caller that wants
// only the verdict leaves the recording out, and a scratch one takes the result.
const char* Read(const std::vector<uint8>& bytes, GameRecording* recording = nullptr)
{
	GameRecording scratch;
	return ReplayFile::Read(bytes.data(), bytes.size(),
		recording != nullptr ? recording : &scratch);
}

// The body's checksum made to match again, so that the damage behind it is
// what the reader sees.
void Reseal(std::vector<uint8>& bytes)
{
	// The sum covers the bytes from 20 on and is stored low byte first in bytes 16 to 19, so
	// neither it nor the fields before it are part of what it covers.
	uint32 sum = ReplayChecksum(bytes.data() + 20, bytes.size() - 20);
	for (int i = 0; i < 4; i++)
		bytes[16 + i] = uint8(sum >> (8 * i));
}

}  // namespace

TEST(GameRecorderTest, KeepsTurnsAsRunsAndSpeedChangesWhereTheyHappen)
{
	GameRecording recording = SmallGame();
	ASSERT_EQ(recording.ticks.size(), 5u);
	// Consecutive turns of the same kind and direction share one run, which is how 20 turns become
	// five entries.
	const TickRun runs[] = {{kTickGetReady, 0, 5}, {kTickFrame, 2, 7}, {kTickPaused, 0, 3},
		{kTickFrame, 0, 4}, {kTickFrame, 4, 1}};
	for (size_t i = 0; i < std::size(runs); i++) {
		SCOPED_TRACE(i);
		EXPECT_EQ(recording.ticks[i].kind, runs[i].kind);
		EXPECT_EQ(recording.ticks[i].direction, runs[i].direction);
		EXPECT_EQ(recording.ticks[i].count, runs[i].count);
	}
	// A period is noted with the turn from which it holds, and only when it changes: the last
	// turn, in the second level, still runs at 10000 and adds no entry.
	ASSERT_EQ(recording.periods.size(), 2u);
	EXPECT_EQ(recording.periods[0].tick, 0u);
	EXPECT_EQ(recording.periods[0].period, 33333u);
	EXPECT_EQ(recording.periods[1].tick, 15u);
	EXPECT_EQ(recording.periods[1].period, 10000u);
	EXPECT_EQ(recording.tickCount, 20u);
	EXPECT_EQ(recording.frames, 12u);
	ASSERT_EQ(recording.levels.size(), 2u);
	EXPECT_EQ(recording.levels[1].maze[169], 48);

	// Nothing is added once the game has ended.
	GameRecorder recorder;
	// The recording passed in already has 20 turns and two levels, yet the result has 1 turn and
	// no level. Begin therefore starts these lists afresh, and the turn after Finish is dropped.
	recorder.Begin(recording);
	recorder.Tick(kTickFrame, 1, 33333);
	recorder.Finish(10, 0, 1);
	recorder.Tick(kTickFrame, 1, 33333);
	EXPECT_EQ(recorder.Recording().tickCount, 1u);
	EXPECT_EQ(recorder.Recording().levels.size(), 0u);
}

TEST(ReplayCursorTest, HandsOutTheTurnsWithTheirPeriodsInOrder)
{
	GameRecording recording = SmallGame();
	ReplayCursor cursor(recording);
	std::string kinds;
	bigtime_t total = 0;
	TickKind kind;
	int16 direction;
	bigtime_t period;
	// Each turn adds two digits, its kind and its direction, so the five waits give 00 five times
	// and the last frame gives 24. The periods add up to 549995 microseconds; a speed change taken
	// one turn early or late would alter that sum.
	while (cursor.Next(&kind, &direction, &period)) {
		kinds += char('0' + kind);
		kinds += char('0' + direction);
		total += period;
	}
	EXPECT_EQ(kinds,
		"0000000000"
		"22222222222222"
		"101010"
		"20202020"
		"24");
	EXPECT_EQ(total, 15 * 33333 + 5 * 10000);
	EXPECT_EQ(cursor.Turns(), 20u);
}

TEST(ReplayFileTest, ReadsBackWhatItWrote)
{
	GameRecording written = SmallGame();
	GameRecording read;
	ASSERT_EQ(Read(Bytes(written), &read), nullptr);
	EXPECT_EQ(read.bigLayout, written.bigLayout);
	EXPECT_EQ(read.playMode, written.playMode);
	EXPECT_EQ(read.totalLevels, written.totalLevels);
	EXPECT_EQ(read.topScore, written.topScore);
	EXPECT_EQ(read.rulesSeed, written.rulesSeed);
	EXPECT_EQ(read.levelsSeed, written.levelsSeed);
	EXPECT_EQ(read.entryTime, written.entryTime);
	EXPECT_EQ(read.finalScore, written.finalScore);
	EXPECT_EQ(read.levelsCompleted, written.levelsCompleted);
	EXPECT_EQ(read.frames, written.frames);
	EXPECT_EQ(read.tickCount, written.tickCount);
	EXPECT_EQ(read.finalDigest, written.finalDigest);
	ASSERT_EQ(read.levels.size(), written.levels.size());
	for (size_t i = 0; i < read.levels.size(); i++) {
		EXPECT_EQ(read.levels[i].file, written.levels[i].file);
		EXPECT_EQ(read.levels[i].level, written.levels[i].level);
		EXPECT_EQ(memcmp(read.levels[i].maze, written.levels[i].maze, kMazeCells), 0);
	}
	// Here the counts alone are compared; the contents of the runs and periods are covered by the
	// comparison of the bytes below.
	ASSERT_EQ(read.ticks.size(), written.ticks.size());
	ASSERT_EQ(read.periods.size(), written.periods.size());
	// The same bytes again: nothing was lost on the way.
	EXPECT_EQ(Bytes(read), Bytes(written));
}

TEST(ReplayFileTest, RefusesDamagedFiles)
{
	const std::vector<uint8> good = Bytes(SmallGame());
	// The version at byte 8, the length at byte 12 and the checksum itself lie outside the summed
	// part. A cut file would hardly match its checksum either, so the message expected for it
	// shows that the length is checked first.
	struct Damage {
		const char* what;
		std::function<void(std::vector<uint8>&)> apply;
		const char* message;
	} damages[] = {
		{"empty", [](auto& b) { b.clear(); }, "not a replay file"},
		{"another file type", [](auto& b) { b[0] = 'X'; }, "not a replay file"},
		{"another version", [](auto& b) { b[8] = 2; }, "another version"},
		{"cut short", [](auto& b) { b.resize(b.size() - 7); }, "not of the length"},
		{"a byte too many", [](auto& b) { b.push_back(0); }, "not of the length"},
		{"the length field", [](auto& b) { b[12] ^= 1; }, "not of the length"},
		{"a byte of a maze", [](auto& b) { b[200] ^= 0x10; }, "checksum"},
		{"the last run", [](auto& b) { b.back() ^= 0x01; }, "checksum"},
		{"the checksum", [](auto& b) { b[18] ^= 0x80; }, "checksum"},
	};
	for (const Damage& damage : damages) {
		SCOPED_TRACE(damage.what);
		std::vector<uint8> bytes = good;
		damage.apply(bytes);
		const char* error = Read(bytes);
		ASSERT_NE(error, nullptr);
		EXPECT_NE(std::string(error).find(damage.message), std::string::npos) << error;
	}
}

// Files whose checksum matches but whose values no game of ours records.
TEST(ReplayFileTest, RefusesValuesNoGameHas)
{
	// The limits fit together: 10000 microseconds is 100 turns a second, and 24 * 60 * 60 * 100 =
	// 8640000 turns make a day at that speed.
	struct Case {
		const char* what;
		std::function<void(GameRecording&)> change;
	} cases[] = {
		{"a play mode of 3", [](auto& r) { r.playMode = 3; }},
		{"no levels in the list", [](auto& r) { r.totalLevels = 0; }},
		{"more levels completed than the list has", [](auto& r) { r.levelsCompleted = 7; }},
		{"no level started", [](auto& r) { r.levels.clear(); }},
		{"a level more than were reached",
			[](auto& r) { r.levels.insert(r.levels.end(), 2, r.levels.back()); }},
		{"a turn of an unknown kind", [](auto& r) { r.ticks[1].kind = 3; }},
		{"a direction of 5", [](auto& r) { r.ticks[1].direction = 5; }},
		{"a pause with a direction", [](auto& r) { r.ticks[2].direction = 1; }},
		{"a run of no turns", [](auto& r) { r.ticks[2].count = 0; r.tickCount -= 3; }},
		{"turns that do not add up", [](auto& r) { r.tickCount++; }},
		{"more than a day of turns",
			[](auto& r) { r.ticks[0].count += 8640000; r.tickCount += 8640000; }},
		{"frames that do not add up", [](auto& r) { r.frames--; }},
		{"no frame period", [](auto& r) { r.periods.clear(); }},
		{"a period above a second", [](auto& r) { r.periods[0].period = 1000001; }},
		{"a period of more than 100 frames a second",
			[](auto& r) { r.periods[1].period = 9999; }},
		{"periods out of order", [](auto& r) { r.periods[1].tick = 0; }},
		{"a first period after turn 0", [](auto& r) { r.periods[0].tick = 1; }},
	};
	// Writing the changed recording gives it a matching checksum, so the refusal has to come from
	// the checks on the values. Some changes also adjust a total to keep the fault single:
	// emptying the run of 3 pauses takes 3 off tickCount.
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		GameRecording recording = SmallGame();
		c.change(recording);
		EXPECT_NE(Read(Bytes(recording)), nullptr);
	}

	// A count field that claims more than the file holds is caught before
	// anything is made of it.
	std::vector<uint8> bytes = Bytes(SmallGame());
	// The file ends with five runs of 5 bytes each, and their count stands in the 4 bytes before
	// them. The offset holds only as long as SmallGame makes five runs and they are written last.
	const size_t runCount = bytes.size() - 5 * 5 - 4;
	bytes[runCount + 3] = 0x7F;
	// Without this the reader would stop at the checksum and never get as far as the count.
	Reseal(bytes);
	const char* error = Read(bytes);
	ASSERT_NE(error, nullptr);
	EXPECT_NE(std::string(error).find("cut short"), std::string::npos) << error;
}

TEST(ReplayFileTest, SavesAndLoadsAFileAndNamesWhatIsWrong)
{
	testfiles::TempFolder folder;
	const std::string path = folder / "game.nomreplay";
	ASSERT_EQ(ReplayFile::Save(path.c_str(), SmallGame()), B_OK);
	GameRecording read;
	EXPECT_EQ(ReplayFile::Load(path.c_str(), &read), nullptr);
	EXPECT_EQ(read.finalScore, 250);

	// A path with no file behind it gets a message of its own, apart from those for damaged
	// contents.
	const char* missing = ReplayFile::Load((folder / "none").c_str(), &read);
	ASSERT_NE(missing, nullptr);
	EXPECT_NE(std::string(missing).find("cannot be opened"), std::string::npos);
}

TEST(GameRandomTest, ASeedGivesItsOwnSequenceEveryTime)
{
	auto sequence = [](uint32 seed) {
		// A new generator for each call, so that equal sequences can only come from the seed.
		GameRandom random;
		random.Seed(seed);
		std::vector<int32> values;
		for (int i = 0; i < 64; i++)
			values.push_back(random.Next());
		return values;
	};
	for (uint32 seed : {0u, 1u, 0xFFFFFFFFu}) {
		SCOPED_TRACE(seed);
		std::vector<int32> values = sequence(seed);
		EXPECT_EQ(values, sequence(seed));
		// For 0xFFFFFFFF the addition wraps round to 0 in uint32, so the largest seed is compared
		// with the smallest.
		EXPECT_NE(values, sequence(seed + 1));
		for (int32 value : values)
			EXPECT_GE(value, 0);
	}
}

TEST(ReplayChecksumTest, IsTheCommonCrc32)
{
	// The check value of the common CRC-32, and nothing at all.
	const char* digits = "123456789";
	EXPECT_EQ(ReplayChecksum(reinterpret_cast<const uint8*>(digits), 9), 0xCBF43926u);
	// CRC-32 starts from all ones and inverts the result, so no input gives 0. With a length of 0
	// the null pointer must not be read.
	EXPECT_EQ(ReplayChecksum(nullptr, 0), 0u);
}
