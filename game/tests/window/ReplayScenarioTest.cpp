// A game played with scripted keys (a pause and a change of speed among
// them) is recorded, kept for its hall-of-fame row, and played back to the
// same score, levels and frames: by the program's own check at full speed,
// and in the game window from the hall of fame.

#include "WindowScenario.h"

#include "base/GameMessages.h"
#include "data/LevelFile.h"
#include "replay/HallOfFameReplays.h"
#include "replay/ReplayDeck.h"
#include "replay/ReplayFile.h"

#include <app/Message.h>
#include <testing/ProgramRun.h>
#include <testing/ScopedEnvironment.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace testfiles;

namespace {

// Open mazes, each with three dots in a row right of the Nom's start (column
// 7, row 8), so the Nom that keeps going right soon eats them all.
std::vector<uint8_t> DottedLevels(int16 count)
{
	Bytes file;
	file.Be32(0).Be16(count).Fill(34, 0).Be32(LEVEL_KIND_DEFAULT).Be32(0);
	for (int16 level = 0; level < count; level++) {
		std::vector<uint8_t> maze(kMazeBytes, 0);
		for (int column = 8; column < 11; column++)
			maze[8 * 20 + column] = 47;
		file.Append(maze);
	}
	return file.data;
}

class ReplayScenario : public WindowScenario {
protected:
	void SetUp() override
	{
		WindowScenario::SetUp();
		fDataHomeSetting.emplace("XDG_DATA_HOME", fDataHome.Path());
		std::filesystem::remove_all(fData / "Nom Levels");
		fData.Write("Nom Levels/Dotted", DottedLevels(3));
	}

	static void SetFramePeriod(bigtime_t period)
	{
		BAutolock lock(PrefsLock());
		gPrefs->framePeriod = period;
	}

	// Random play, and a hall of fame any score enters at the top.
	static void PrepareSettings()
	{
		BAutolock lock(PrefsLock());
		gPrefs->playMode = PLAY_MODE_RANDOM;
		for (HighScoreEntry& row : gPrefs->highScores)
			row.score = 0;
	}

	static bool Running() { return gGameState.gameRunning.load(); }

	// Waits until the game's clock has gone on by `turns` turns of period.
	static bool TurnsPass(NomWindow* window, int32 turns, bigtime_t period)
	{
		bigtime_t until;
		{
			BAutolock lock(window);
			until = gGameState.clock + turns * period;
		}
		return automation::WaitUntil([&] {
			BAutolock lock(window);
			return gGameState.clock >= until;
		});
	}

	static bool ScoreReaches(NomWindow* window, int32 score)
	{
		return automation::WaitUntil([&] {
			BAutolock lock(window);
			return gGameState.score >= score;
		});
	}

	// The game to its end: right whenever a level or a life begins.
	static bool PlayToTheEnd(NomWindow* window)
	{
		return automation::WaitUntil([&] {
			{
				BAutolock lock(window);
				if (!Running())
					return true;
				if (!window->View()->IsGetReady())
					return false;
			}
			automation::PressKey(automation::KEY_RIGHT);
			automation::WaitForIdle(window);
			return false;
		},
			60000000);
	}

	TempFolder fDataHome;
	std::optional<automation::ScopedEnvironment> fDataHomeSetting;
	DataCopy fData;
};

}  // namespace

TEST_F(ReplayScenario, AGameReplaysToTheSameEndByTheCheckAndInTheWindow)
{
	int32 score = -1;
	int16 levels = -1;
	std::string replay;
	Play(fData.Path(), [&](NomWindow* window) {
		PrepareSettings();
		SetFramePeriod(20000);
		StartPlaying(window, automation::KEY_RIGHT);
		automation::KeyDown(automation::KEY_RIGHT);
		ASSERT_TRUE(ScoreReaches(window, 10));

		// A pause, some turns of it, and on again at twice the speed.
		automation::PressKey(automation::KEY_SPACE);
		ASSERT_TRUE(automation::WaitUntil([] { return gGameState.paused.load(); }));
		ASSERT_TRUE(TurnsPass(window, 10, 20000));
		automation::PressKey(automation::KEY_SPACE);
		ASSERT_TRUE(automation::WaitUntil([] { return !gGameState.paused.load(); }));
		SetFramePeriod(10000);

		ASSERT_TRUE(PlayToTheEnd(window));
		automation::KeyUp(automation::KEY_RIGHT);
		ASSERT_TRUE(automation::WaitForWindow("Enter Your Name"));
		automation::PressKey(automation::KEY_ENTER);
		ASSERT_TRUE(automation::WaitForWindowGone("Enter Your Name"));
		{
			BAutolock lock(window);
			score = gGameState.score;
			levels = gGameState.levelsCompleted;
		}
		replay = HallOfFameReplays::PathOf(0);
		GameRecording recording;
		ASSERT_EQ(ReplayFile::Load(replay.c_str(), &recording), nullptr);
		EXPECT_EQ(recording.finalScore, score);
		EXPECT_EQ(recording.levelsCompleted, levels);
		EXPECT_EQ(recording.playMode, PLAY_MODE_RANDOM);
		ASSERT_GE(recording.periods.size(), 2u);
		EXPECT_EQ(recording.periods.front().period, 20000u);
		EXPECT_EQ(recording.periods.back().period, 10000u);
		bool paused = false;
		for (const TickRun& run : recording.ticks)
			paused = paused || run.kind == kTickPaused;
		EXPECT_TRUE(paused);

		// From the hall of fame: the row selected, Return, the game again.
		window->PostMessage(MSG_HALL_OF_FAME);
		ASSERT_TRUE(automation::WaitForWindow("Nomly Deluxe Hall Of Fame"));
		BWindow* fame = automation::WindowOf(
			automation::FindWindow("Nomly Deluxe Hall Of Fame"));
		ASSERT_NE(fame, nullptr);
		BView* firstName = nullptr;
		{
			BAutolock lock(fame);
			firstName = fame->FindView("HOF_MainView")->ChildAt(1 + 5);
		}
		automation::Click(firstName, BPoint(5, 5));
		automation::PressKey(automation::KEY_ENTER);
		ASSERT_TRUE(automation::WaitUntil([&] {
			BAutolock lock(window);
			return std::string(window->Title()).find("Replay") != std::string::npos;
		}));
		ASSERT_TRUE(automation::WaitUntil([&] {
			BAutolock lock(window);
			return !Running();
		},
			60000000));
		{
			BAutolock lock(window);
			const ReplayDeck* deck = window->View()->Replay();
			ASSERT_NE(deck, nullptr);
			EXPECT_EQ(gGameState.score, score);
			EXPECT_EQ(gGameState.levelsCompleted, levels);
			EXPECT_EQ(deck->FramesPlayed(), recording.frames);
			EXPECT_EQ(deck->GetOutcome(), ReplayDeck::kAsRecorded);
		}
		EXPECT_EQ(automation::AlertTexts().size(), 0u);

		// Any key ends it: the main screen, and a new game is a game again.
		automation::PressKey(automation::KEY_UP);
		ASSERT_TRUE(automation::WaitUntil([&] {
			return ViewState(window) == NOM_VIEW_MAIN_SCREEN;
		}));
		{
			BAutolock lock(window);
			EXPECT_EQ(window->View()->Replay(), nullptr);
			EXPECT_STREQ(window->Title(), "Nomly Deluxe");
		}

		// Asked for while it plays, a replay starts again from the beginning,
		// and still comes out as recorded.
		BMessage again(MSG_PLAY_ROW_REPLAY);
		again.AddInt16("row", 0);
		auto playsFrames = [&] {
			BAutolock lock(window);
			return Running() && !window->View()->IsGetReady();
		};
		window->PostMessage(&again);
		ASSERT_TRUE(automation::WaitUntil(playsFrames));
		window->PostMessage(&again);
		ASSERT_TRUE(automation::WaitUntil([&] {
			BAutolock lock(window);
			const ReplayDeck* deck = window->View()->Replay();
			return !Running() && deck != nullptr && deck->GetOutcome() != ReplayDeck::kPlaying;
		},
			60000000));
		{
			BAutolock lock(window);
			EXPECT_EQ(window->View()->Replay()->GetOutcome(), ReplayDeck::kAsRecorded);
			EXPECT_EQ(gGameState.score, score);
		}

		// A key while it plays ends it as well, and no frame runs after.
		window->PostMessage(&again);
		ASSERT_TRUE(automation::WaitUntil(playsFrames));
		automation::PressKey(automation::KEY_LEFT);
		ASSERT_TRUE(automation::WaitUntil([&] {
			return ViewState(window) == NOM_VIEW_MAIN_SCREEN;
		}));
		BAutolock lock(window);
		EXPECT_FALSE(Running());
		EXPECT_EQ(window->View()->Replay(), nullptr);
		EXPECT_STREQ(window->Title(), "Nomly Deluxe");
	});
	ASSERT_FALSE(replay.empty());

	// The program's own check, in a process of its own.
	TempFolder home;
	automation::ProgramRun run = automation::RunProgram(BuiltAppFolder() + "Nomly Deluxe",
		home.Path(), 60000000, {"--replay", replay, "--verify"});
	EXPECT_TRUE(run.ended);
	EXPECT_EQ(run.status, 0) << run.errors;
	EXPECT_NE(run.output.find("score " + std::to_string(score) + ", levels "
				  + std::to_string(levels)),
		std::string::npos)
		<< run.output;

	// A damaged copy is refused with a message and status 1.
	std::filesystem::copy_file(replay, home / "damaged.nomreplay");
	std::filesystem::resize_file(home / "damaged.nomreplay",
		std::filesystem::file_size(replay) - 1);
	run = automation::RunProgram(BuiltAppFolder() + "Nomly Deluxe", home.Path(), 30000000,
		{"--replay", home / "damaged.nomreplay", "--verify"});
	EXPECT_EQ(run.status, 1);
	EXPECT_NE(run.errors.find("not of the length"), std::string::npos) << run.errors;
}
