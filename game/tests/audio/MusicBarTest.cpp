/*
 * Checks the music status bar in three steps: the time text and the mapping from points to
 * percentages without a window, then the whole bar in a real window beside a playing music.
 * Selecting a music hands its description to the bar as title target, UpdateMusicTime fetches the
 * position through gSounds, and a click in the strip moves the music. The window has its own
 * thread, so the bar is read and updated with the window locked.
 */
#include "AudioTestFolder.h"

#include "audio/NomSounds.h"
#include "view/MusicBar.h"

#include <app/Messenger.h>
#include <interface/Window.h>
#include <testing/Automation.h>

namespace {

// 3700 seconds are 61 minutes 40 seconds and show as 01:40: the hour is dropped. The format
// decides about a trailing slash.
TEST(MusicBarTimeTest, MinutesAndSecondsHaveTwoDigitsAndMinutesWrapAtAnHour)
{
	const struct {
		int32 seconds;
		const char* format;
		const char* text;
	} cases[] = {
		{200, "%02d:%02d", "03:20"},
		{65, "%02d:%02d/", "01:05/"},
		{3700, "%02d:%02d", "01:40"},
		{0, "%02d:%02d", "00:00"},
	};
	for (const auto& c : cases) {
		char text[16];
		BMusicBar::FormatTime(c.seconds, c.format, text, sizeof(text));
		EXPECT_STREQ(text, c.text) << c.seconds;
	}
}

TEST(MusicBarStripTest, APointOfTheStripIsAPercentageOfTheMusic)
{
	BMusicBar bar(BRect(0, 0, 200, 30), "MusicStatus", "Music:", "00:00");
	// In a view 30 high, the strip is the bottom 10, from y 20 to 30. Its full width of 200 is 100
	// percent, so x 50 gives 25.
	bar.SetBarHeight(10);
	const struct {
		BPoint where;
		bool inside;
		float percent;
	} cases[] = {
		{BPoint(100, 25), true, 50},
		{BPoint(0, 25), true, 0},
		{BPoint(200, 30), true, 100},
		{BPoint(50, 20), true, 25},
		{BPoint(100, 5), false, 0},	 // on the labels above the strip
		{BPoint(250, 25), false, 0},
	};
	for (const auto& c : cases) {
		// Starts at a value no point can give, so an answer of true that leaves it unset is
		// noticed. For points outside it is not looked at.
		float percent = -1;
		EXPECT_EQ(bar.PercentAt(c.where, &percent), c.inside) << c.where.x << "," << c.where.y;
		if (c.inside) {
			EXPECT_FLOAT_EQ(percent, c.percent) << c.where.x;
		}
	}
}

// A 67.2-second music playing, shown by a bar in a window.
class MusicBarTest : public AudioTestFolder {
protected:
	void SetUp() override
	{
		AudioTestFolder::SetUp();
		WriteEffects();
		// 35 orders make the 67.2 seconds, long enough for positions to differ by whole seconds.
		WriteModule("long.mod", 35);
		testing::internal::CaptureStderr();
		sounds = std::make_unique<NomSounds>(AppFolder().c_str());
		testing::internal::GetCapturedStderr();
		ASSERT_TRUE(sounds->IsReady());
		// The bar reads the music through this global, not through a pointer given to it.
		gSounds = sounds.get();
		window = new BWindow(BRect(100, 100, 499, 199), "Bar", B_TITLED_WINDOW, B_NOT_RESIZABLE);
		bar = new BMusicBar(BRect(10, 10, 390, 40), "MusicStatus", "Music:", "00:00");
		bar->SetBarHeight(10);
		window->AddChild(bar);
		window->Show();
		ASSERT_TRUE(automation::WaitForIdle(window));
		// Set before the selection, since the bar learns of a new music when it is selected.
		sounds->SetTitleTarget(bar);
		ASSERT_TRUE(sounds->SelectMusic(0, true));
	}

	void TearDown() override
	{
		BMessenger messenger(window);
		// Quit needs the window locked and also deletes it with its bar. That comes before the
		// sound set is freed, because the window's thread may still use it.
		if (messenger.LockTarget())
			window->Quit();
		gSounds = nullptr;
		sounds.reset();
		AudioTestFolder::TearDown();
	}

	// The bar's texts and value, read with the window locked.
	struct Shown {
		std::string label, text, trailingText, trailingLabel;
		float value, max;
	};
	Shown Read()
	{
		window->Lock();
		Shown s{bar->Label(), bar->Text(), bar->TrailingText(), bar->TrailingLabel(),
			bar->CurrentValue(), bar->MaxValue()};
		window->Unlock();
		return s;
	}

	void Update()
	{
		window->Lock();
		bar->UpdateMusicTime();
		window->Unlock();
	}

	int32 Position()
	{
		int32 full = 0, current = 0;
		sounds->GetMusicStatus(&full, &current);
		// The status counts sixtieths of a second.
		return current / 60;
	}

	std::unique_ptr<NomSounds> sounds;
	BWindow* window = nullptr;
	BMusicBar* bar = nullptr;
};

TEST_F(MusicBarTest, ANewMusicResetsTheBarWithItsDescriptionAndLength)
{
	Shown s = Read();
	EXPECT_EQ(s.label, "Music:");
	EXPECT_EQ(s.text, "long.mod, 2K MOD ");
	EXPECT_EQ(s.trailingLabel, "01:07");
	EXPECT_EQ(s.trailingText, "");
	EXPECT_EQ(s.max, 67);
	EXPECT_EQ(s.value, 0);
}

TEST_F(MusicBarTest, TheTimeFollowsThePositionForwardsAndBackwards)
{
	// 97 percent of 67.2 seconds is 65.2, shown as 01:05; 10 percent is 6.7, shown as 00:06.
	// Fractions are cut off.
	sounds->SetMusicPosition(97.0f);
	Update();
	Shown s = Read();
	EXPECT_EQ(int32(s.value), Position());
	EXPECT_EQ(s.trailingText, "01:05/") << "65 seconds of 67";
	sounds->SetMusicPosition(10.0f);
	Update();
	s = Read();
	EXPECT_EQ(int32(s.value), Position()) << "a jump back lowers the value";
	EXPECT_EQ(s.trailingText, "00:06/");
}

TEST_F(MusicBarTest, AClickInTheStripMovesTheMusicThere)
{
	// The bar spans (10, 10)-(390, 40) of the window.
	automation::ClickWindow(window, BPoint(200, 38));
	ASSERT_TRUE(automation::WaitForIdle(window));
	// x 200 lies 190 into a bar 380 wide, so the click means 50 percent, or 33.6 seconds. y 38 is
	// 28 within the bar and so in the strip, while y 12 is 2 and on the labels.
	EXPECT_NEAR(Position(), 33, 2);
	EXPECT_EQ(int32(Read().value), Position());
	automation::ClickWindow(window, BPoint(200, 12));
	ASSERT_TRUE(automation::WaitForIdle(window));
	EXPECT_NEAR(Position(), 33, 2) << "a click on the labels does nothing";
}

TEST_F(MusicBarTest, WithoutAudioTheBarIsLeftAlone)
{
	// Without gSounds neither a new title nor an update may change the bar, so the old text stays.
	gSounds = nullptr;
	bar->SetMusicTitle("other");
	Update();
	EXPECT_EQ(Read().text, "long.mod, 2K MOD ");
}

}  // namespace
