// The music of the game window: the music bar dragged during a game, and the
// game's music rules on the screen of a game that has ended.

#include "WindowScenario.h"

#include "audio/NomSounds.h"
#include "base/GameMessages.h"
#include "view/MusicBar.h"

#include <app/Message.h>
#include <app/Messenger.h>
#include <server/AudioServer.h>

#include <functional>
#include <vector>

using namespace testfiles;

namespace {

// The helpers that read the music's state take the window's lock only for the reading, so a test
// can poll them in a loop while the window's thread goes on working in between.
class MusicScenario : public WindowScenario {
protected:
	static BMusicBar* Bar(NomWindow* window)
	{
		// Gives null when the view is missing or of another type.
		return dynamic_cast<BMusicBar*>(automation::FindView(window, "MusicStatus"));
	}

	// A point of the bar's strip, `share` of the way from its left end.
	static BPoint StripPoint(BMusicBar* bar, float share)
	{
		BAutolock lock(bar->Window());
		BRect bounds = bar->Bounds();
		// Two pixels above the bottom edge, inside the strip. On a bar 200 wide, a share of 0.25
		// is 50 right of the left edge.
		return BPoint(bounds.left + share * bounds.Width(), bounds.bottom - 2);
	}

	// Seconds played of the music, as the player reports them.
	static int32 MusicSeconds(NomWindow* window)
	{
		BAutolock lock(window);
		int32 full = 0, current = 0;
		gSounds->GetMusicStatus(&full, &current);
		// Whole division drops the started second: 150 gives 2.
		return current / 60;
	}

	static float BarValue(NomWindow* window, BMusicBar* bar)
	{
		BAutolock lock(window);
		return bar->CurrentValue();
	}

	static int16 CurrentMusic(NomWindow* window)
	{
		BAutolock lock(window);
		return gSounds->CurrentMusic();
	}

	static bool Marked(NomWindow* window, const char* label)
	{
		// The item is looked up before the lock is taken. A label that is not found counts as
		// unmarked.
		BMenuItem* item = Item(window, label);
		BAutolock lock(window);
		return item != nullptr && item->IsMarked();
	}

	static bool MusicPlaying(NomWindow* window)
	{
		BAutolock lock(window);
		return gSounds->IsMusicPlaying();
	}

	// Lets the output play the music on, a buffer at a time, until the
	// condition holds (the window's pulse acts meanwhile).
	static bool PlayUntil(const std::function<bool()>& condition)
	{
		// 2048 samples of two bytes each make up the 4096 bytes pulled in each round.
		std::vector<int16> buffer(2048);
		return automation::WaitUntil([&] {
			AudioServer::Default()->Pull(buffer.data(), 4096);
			return condition();
		});
	}
};

}  // namespace

// The sound set comes after the window shows: once the window has it, the
// launch music has been chosen with the window's hooks in place, so its item
// is the one marked, the bar names it, and the sound menus work.
TEST_F(MusicScenario, TheLaunchMusicIsMarkedAndNamedOnceTheWindowHasTheSounds)
{
	for (int run = 0; run < 3; run++) {
		SCOPED_TRACE(run);
		Play(BuiltAppFolder(), [&](NomWindow* window) {
			const int16 current = CurrentMusic(window);
			ASSERT_GE(current, 0);
			std::string name;
			{
				BAutolock lock(window);
				name = gSounds->Musics().At(current)->ref.name;
			}
			EXPECT_TRUE(Marked(window, name.c_str()));
			BMusicBar* bar = Bar(window);
			ASSERT_NE(bar, nullptr);
			{
				BAutolock lock(window);
				EXPECT_EQ(std::string(bar->Text()).rfind(name + ", ", 0), 0u) << bar->Text();
				EXPECT_FALSE(bar->IsHidden());
			}
			EXPECT_TRUE(Enabled(window, "Music On/Off"));
			EXPECT_TRUE(Enabled(window, "Music In Game"));
			EXPECT_TRUE(Enabled(window, "Sounds In Game"));
		});
	}
}


// The bar's label and music name on the left, the time on the right, drawn
// white on the black view, on the main screen and at the top of a game.
TEST_F(MusicScenario, TheMusicBarsTextsShowOnBothScreens)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		BMusicBar* bar = Bar(window);
		ASSERT_NE(bar, nullptr);
		// Light pixels of the text row above the strip, in its left or right
		// quarter: the text is drawn smoothed, so few are quite white.
		auto lit = [&](bool right) {
			BRect area;
			{
				BAutolock lock(window);
				const BRect bounds = bar->Bounds();
				const float quarter = bounds.Width() / 4;
				area = BRect(right ? bounds.right - quarter : bounds.left, bounds.top,
					right ? bounds.right : bounds.left + quarter,
					bounds.bottom - bar->BarHeight() - 1);
				area = bar->ConvertToScreen(area).OffsetByCopy(-window->Frame().LeftTop());
			}
			std::vector<uint32> pixels;
			int32 width = 0, height = 0;
			EXPECT_TRUE(automation::ReadPixels(window, area, &pixels, &width, &height));
			int32 light = 0;
			for (uint32 pixel : pixels)
				light += (pixel & 0xff) > 0x80 && (pixel >> 8 & 0xff) > 0x80;
			return light;
		};
		const struct {
			const char* screen;
			bool inGame;
		} screens[] = {{"the main screen", false}, {"a game", true}};
		for (const auto& screen : screens) {
			if (screen.inGame)
				StartPlaying(window, automation::KEY_LEFT);
			ASSERT_TRUE(automation::WaitForIdle(window));
			EXPECT_GT(lit(false), 10) << screen.screen << ": \"Music:\" and the music's name";
			EXPECT_GT(lit(true), 10) << screen.screen << ": the time";
			automation::SavePNG(window, screen.inGame ? "/tmp/mb-game.png" : "/tmp/mb-main.png");
		}
	});
}

TEST_F(MusicScenario, DraggingTheMusicBarSeeksWhileTheGameRuns)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		// Music in game is off by default, so this message switches it on before play starts.
		BMessenger(window).SendMessage(MSG_MUSIC_IN_GAME);
		StartPlaying(window, automation::KEY_LEFT);
		ASSERT_TRUE(MusicPlaying(window));
		BMusicBar* bar = Bar(window);
		ASSERT_NE(bar, nullptr);

		automation::MouseDown(bar, StripPoint(bar, 0.25f));
		// Frames are counted from after the press, so the five more that follow must have run with
		// the button down.
		const int32 pressed = FramesRunNow(window);
		EXPECT_TRUE(automation::WaitUntil([&] {
			return FramesRunNow(window) > pressed + 5;
		})) << "the game runs while the button is held";
		// The press alone has already moved the music, before any pointer movement.
		const int32 quarter = MusicSeconds(window);
		EXPECT_GT(quarter, 0);

		automation::MoveMouse(bar, StripPoint(bar, 0.75f));
		EXPECT_TRUE(automation::WaitUntil([&] {
			// Three quarters is three times the first position; asking for more than twice leaves
			// room for rounding. From 20 seconds the pointer leads to about 60, and 40 must be
			// passed.
			return MusicSeconds(window) > 2 * quarter;
		})) << "the music follows the pointer";
		EXPECT_TRUE(automation::WaitUntil([&] {
			// The bar may follow a little later than the music, so this waits until both show the
			// same whole second.
			return int32(BarValue(window, bar)) == MusicSeconds(window);
		})) << "and the bar with it, before the release";
		const int32 dragged = FramesRunNow(window);
		EXPECT_TRUE(automation::WaitUntil([&] {
			return FramesRunNow(window) > dragged + 5;
		}));

		automation::MouseUp(bar, StripPoint(bar, 0.75f));
		const int32 released = MusicSeconds(window);
		// Were the drag still on, this move to a tenth would throw the music far back. The test
		// pulls no audio itself here, so the position is expected to stay exactly the same.
		automation::MoveMouse(bar, StripPoint(bar, 0.1f));
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_EQ(MusicSeconds(window), released) << "after the release the pointer is free";
	});
}

// The view takes the window's pulses, for the music bar's clock and the
// music's cycle, only while music plays: a silent main screen wakes nothing.
TEST_F(MusicScenario, TheViewTakesPulsesOnlyWhileMusicPlays)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		auto pulsed = [&] {
			BAutolock lock(window);
			return (window->View()->Flags() & B_PULSE_NEEDED) != 0;
		};
		ASSERT_TRUE(MusicPlaying(window)) << "the launch music";
		EXPECT_TRUE(pulsed());
		BMessenger(window).SendMessage(MSG_MUSIC_ON_OFF);
		EXPECT_TRUE(automation::WaitUntil([&] { return !pulsed(); }))
			<< "the music stopped, the next pulse is the last";
		EXPECT_FALSE(MusicPlaying(window));

		BMessenger(window).SendMessage(MSG_MUSIC_ON_OFF);
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_TRUE(pulsed()) << "started again, the music takes pulses at once";
		const int32 shown = int32(BarValue(window, Bar(window)));
		EXPECT_TRUE(PlayUntil([&] { return int32(BarValue(window, Bar(window))) > shown; }))
			<< "and the bar's clock runs";
	});
}

// Game Over stays on the screen with the final picture: until "Main Screen"
// the music goes by the game's rules.
TEST_F(MusicScenario, TheScreenOfAnEndedGameKeepsTheGamesMusicRules)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		const int16 gameMusic = gSounds->Musics().Find("Corridor Chase.s3m");
		const int16 scoresMusic = gSounds->Musics().Find("Hall Of Fame.mod");
		ASSERT_GE(gameMusic, 0);
		ASSERT_GE(scoresMusic, 0);
		StartPlaying(window, automation::KEY_LEFT);
		EXPECT_FALSE(MusicPlaying(window)) << "no music in game by default";
		CatchTheNomOnItsLastLife(window);
		ASSERT_TRUE(automation::WaitUntil([] { return !gGameState.gameRunning.load(); }));
		ASSERT_TRUE(automation::WaitForIdle(window));
		// The state under test: the game no longer runs, yet the view still shows the game screen.
		ASSERT_EQ(ViewState(window), uint32(NOM_VIEW_GAME_SCREEN));

		BMessenger(window).SendMessage(MSG_MUSIC_IN_GAME);
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_TRUE(MusicPlaying(window)) << "\"Music In Game\" starts the music";
		EXPECT_EQ(CurrentMusic(window), gameMusic);

		automation::PressKey('f', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForWindow("Nomly Deluxe Hall Of Fame"));
		// The hall of fame has its own music, so the game's music has to be chosen anew when it
		// closes.
		EXPECT_EQ(CurrentMusic(window), scoresMusic);
		automation::CloseWindow(automation::FindWindow("Nomly Deluxe Hall Of Fame"));
		ASSERT_TRUE(automation::WaitForWindowGone("Nomly Deluxe Hall Of Fame"));
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_EQ(CurrentMusic(window), gameMusic) << "closing it brings the game's music back";

		// Cycling in game only; the end of the music moves on to the next.
		BMessenger(window).SendMessage(MSG_CYCLE_IN_MENUS);
		// "In Menus" is on by default, so the message before switches it off and this one switches
		// "In Game" on. A move to the next music then shows that the game's rules apply and not
		// the menus'.
		BMessenger(window).SendMessage(MSG_CYCLE_IN_GAME);
		ASSERT_TRUE(automation::WaitForIdle(window));
		// Clicking the right end of the strip seeks to the end of the music; PlayUntil then plays
		// out the rest so that the change to the next one can happen.
		automation::Click(Bar(window), StripPoint(Bar(window), 1.0f));
		EXPECT_TRUE(PlayUntil([&] { return CurrentMusic(window) == gameMusic + 1; }))
			<< "\"In Game\" cycling at the end of the music";
	});
}

// The window marks its own items: the options from the settings the sound set
// switches, the "Musics" item of each music the sound set reports selected.
TEST_F(MusicScenario, TheMusicMenusShowTheSettingsAndTheSelectedMusic)
{
	Play(BuiltAppFolder(), [&](NomWindow* window) {
		{
			BAutolock lock(window);
			BMenu* musics = Item(window, "Musics")->Submenu();
			const MusicList& list = gSounds->Musics();
			ASSERT_EQ(musics->CountItems(), 5);
			// The menu keeps the order of the music list, so an item's position is also the
			// music's index in the list.
			for (int16 i = 0; i < list.Count(); i++)
				EXPECT_STREQ(musics->ItemAt(i)->Label(), list.At(i)->ref.name) << i;
		}
		EXPECT_TRUE(Marked(window, "Maze Parade.xm")) << "the launch music";

		// The steps build on each other: each starts from the settings the one before left, so
		// their order matters. "Waka Waka" keeps its mark when "Sounds In Game" goes off and is
		// only disabled; its own message still clears the mark in that state. "Never" clears both
		// cycling options, and choosing one of them clears "Never".
		const struct {
			const char* what;
			uint32 command;
			int32 index;
			std::vector<const char*> marked;
			std::vector<const char*> unmarked;
			bool wakaEnabled;
		} steps[] = {
			{"the defaults", 0, -1, {"Sounds In Game", "Waka Waka", "In Menus"},
				{"Music In Game", "Never", "In Game"}, true},
			{"Music In Game on", MSG_MUSIC_IN_GAME, -1, {"Music In Game"}, {}, true},
			{"Sounds In Game off", MSG_SOUNDS_IN_GAME, -1, {"Waka Waka"},
				{"Sounds In Game"}, false},
			{"Waka Waka off", MSG_WAKA_WAKA, -1, {}, {"Waka Waka"}, false},
			{"Sounds In Game on", MSG_SOUNDS_IN_GAME, -1, {"Sounds In Game"}, {}, true},
			{"In Game", MSG_CYCLE_IN_GAME, -1, {"In Menus", "In Game"}, {"Never"}, true},
			{"Never", MSG_CYCLE_NEVER, -1, {"Never"}, {"In Menus", "In Game"}, true},
			{"In Menus", MSG_CYCLE_IN_MENUS, -1, {"In Menus"}, {"Never"}, true},
			{"a pick from Musics", MSG_SELECT_MUSIC, 0, {"Corridor Chase.s3m"},
				{"Maze Parade.xm"}, true},
			{"Play Next Music", MSG_PLAY_NEXT_MUSIC, -1, {"Hall Of Fame.mod"},
				{"Corridor Chase.s3m"}, true},
		};
		for (const auto& step : steps) {
			// Command 0 sends nothing and checks the state at launch; an index of -1 leaves the
			// "index" field out of the message.
			if (step.command != 0) {
				BMessage message(step.command);
				if (step.index >= 0)
					message.AddInt32("index", step.index);
				BMessenger(window).SendMessage(&message);
				ASSERT_TRUE(automation::WaitForIdle(window));
			}
			for (const char* label : step.marked)
				EXPECT_TRUE(Marked(window, label)) << step.what << ": " << label;
			for (const char* label : step.unmarked)
				EXPECT_FALSE(Marked(window, label)) << step.what << ": " << label;
			EXPECT_EQ(Enabled(window, "Waka Waka"), step.wakaEnabled) << step.what;
		}
	});
}
