/*
 * Works the preferences window through clicks and key presses and checks which choices reach
 * gPrefs, and when. The window keeps changes to itself while it is open: Okay and the close box
 * write them, Cancel drops them. Tests therefore change a control, wait until the window is idle,
 * close it, and look at gPrefs once MSG_PREFS_CLOSED has arrived.
 */
#include "DialogFixture.h"

#include "dialogs/GameKeyControl.h"
#include "dialogs/GameSpeedBar.h"
#include "dialogs/NomPrefsWindow.h"

#include <interface/MenuField.h>
#include <interface/RadioButton.h>

#include <string>

namespace {

class PrefsWindowTest : public DialogTest {
protected:
	NomPrefsWindow* OpenWindow(bool soundReady = true)
	{
		MusicChoices music;
		music.soundReady = soundReady;
		music.names = {"Corridor Chase.s3m", "Hall Of Fame.mod", "Maze Parade.xm"};
		auto* window = new NomPrefsWindow(BPoint(60, 60), music, BMessenger(fOwner));
		Open(window);
		return window;
	}

	GameKeyControl* Key(const char* label)
	{
		return static_cast<GameKeyControl*>(automation::FindView(fDialog, label));
	}

	// The label doubles as the view's name. The result is not checked for null, so the field must
	// exist.
	bool FieldEnabled(const char* label)
	{
		fDialog->Lock();
		bool enabled = static_cast<BMenuField*>(fDialog->FindView(label))->IsEnabled();
		fDialog->Unlock();
		return enabled;
	}

	// Types a key into a key box after clicking it.
	void Rebind(const char* label, char key)
	{
		GameKeyControl* control = Key(label);
		ASSERT_NE(control, nullptr) << label;
		// The click gives the box the focus, and the key press goes to whatever has the focus.
		automation::Click(control, automation::Center(control));
		ASSERT_TRUE(automation::PressKey(key));
		ASSERT_TRUE(automation::WaitForIdle(fDialog));
	}
};

TEST_F(PrefsWindowTest, ShowsTheKeysByName)
{
	OpenWindow();
	ASSERT_TRUE(automation::WaitForWindow("Nomly Deluxe Preferences"));
	EXPECT_STREQ(Key("Left")->KeyName(), "Left Arrow");
	EXPECT_STREQ(Key("Up")->KeyName(), "Up Arrow");
	EXPECT_STREQ(Key("Pause")->KeyName(), "Space");
	fDialog->Lock();
	EXPECT_TRUE(Key("Left")->IsFocus());
	fDialog->Unlock();
}

TEST_F(PrefsWindowTest, TypedKeyIsBoundWithItsRawCode)
{
	OpenWindow();
	Rebind("Up", 'A');
	EXPECT_STREQ(Key("Up")->KeyName(), "'A'");
	// Nothing reaches the live settings before the window closes.
	EXPECT_EQ(gPrefs->keyChars[NOM_KEY_UP], 0x1e);

	PressAndWait("Okay", MSG_PREFS_CLOSED);
	// A binding has two parts, the character (0x41 is 'A') and the raw code of the key; both must
	// change together. Keys that were not touched keep theirs.
	EXPECT_EQ(gPrefs->keyChars[NOM_KEY_UP], 0x41);
	EXPECT_EQ(gPrefs->keyCodes[NOM_KEY_UP], 0x3c);	// the A key of the standard map
	EXPECT_EQ(gPrefs->keyChars[NOM_KEY_LEFT], 0x1c);
}

TEST_F(PrefsWindowTest, ReturnEscapeAndTabAreBindingsLikeAnyOtherKey)
{
	OpenWindow();
	const struct {
		const char* label;
		int32 key;
		int32 slot;
		int16 byte;
	} kKeys[] = {
		{"Left", automation::KEY_ENTER, NOM_KEY_LEFT, B_ENTER},
		{"Right", automation::KEY_ESCAPE, NOM_KEY_RIGHT, B_ESCAPE},
		{"Down", automation::KEY_TAB, NOM_KEY_DOWN, B_TAB},
	};
	for (const auto& k : kKeys) {
		SCOPED_TRACE(k.label);
		// Rebind takes a char, so these int32 key codes go through the same steps by hand.
		GameKeyControl* control = Key(k.label);
		automation::Click(control, automation::Center(control));
		automation::PressKey(k.key);
		ASSERT_TRUE(automation::WaitForIdle(fDialog));
		// The key box took it: the default button did not close the window.
		ASSERT_TRUE(automation::FindWindow("Nomly Deluxe Preferences").IsValid());
		fDialog->Lock();
		// Tab would normally move the focus on to the next control; here it must stay in the box.
		EXPECT_TRUE(control->IsFocus());
		fDialog->Unlock();
	}
	PressAndWait("Okay", MSG_PREFS_CLOSED);
	for (const auto& k : kKeys)
		EXPECT_EQ(gPrefs->keyChars[k.slot], k.byte) << k.label;
}

TEST_F(PrefsWindowTest, CancelForgetsAndTheCloseBoxApplies)
{
	OpenWindow();
	Rebind("Pause", 'p');
	PressAndWait("Cancel", MSG_PREFS_CLOSED);
	EXPECT_EQ(gPrefs->keyChars[NOM_KEY_PAUSE], 0x20);

	// Opens on the unchanged settings again, so the same key typed twice differs only in how the
	// window is closed.
	OpenWindow();
	Rebind("Pause", 'p');
	CloseAndWait(MSG_PREFS_CLOSED);
	EXPECT_EQ(gPrefs->keyChars[NOM_KEY_PAUSE], 'p');
}

TEST_F(PrefsWindowTest, ClosingKeepsAHighScoreEnteredMeanwhile)
{
	OpenWindow();
	// Changed behind the open window's back: if closing wrote back a copy of all settings taken at
	// opening, this score would be lost.
	gPrefs->highScores[0].score = 123456;
	PressAndWait("Okay", MSG_PREFS_CLOSED);
	EXPECT_EQ(gPrefs->highScores[0].score, 123456);
}

TEST_F(PrefsWindowTest, ClickOnTheSpeedBarSetsTheFramePeriod)
{
	OpenWindow();
	auto* bar = static_cast<GameSpeedBar*>(automation::FindView(fDialog, "Speed"));
	ASSERT_NE(bar, nullptr);
	fDialog->Lock();
	BRect bounds = bar->Bounds();
	EXPECT_FLOAT_EQ(bar->CurrentValue(), 30);
	fDialog->Unlock();

	// A drag from 30 % to beyond the left end follows the pointer down to 1.
	automation::MouseDown(bar, BPoint(bounds.Width() * 0.3f, bounds.bottom - 1));
	ASSERT_TRUE(automation::WaitForIdle(fDialog));
	fDialog->Lock();
	EXPECT_FLOAT_EQ(bar->CurrentValue(), 30);
	fDialog->Unlock();
	// The pointer is outside the bar by now, yet the drag goes on until the button is released.
	// The rate is held at 1, since 0 would give no finite frame period.
	automation::MoveMouse(bar, BPoint(-30, bounds.bottom - 1));
	automation::MouseUp(bar, BPoint(-30, bounds.bottom - 1));
	ASSERT_TRUE(automation::WaitForIdle(fDialog));
	fDialog->Lock();
	EXPECT_FLOAT_EQ(bar->CurrentValue(), 1);
	fDialog->Unlock();

	automation::Click(bar, BPoint(bounds.right, bounds.bottom - 1));
	ASSERT_TRUE(automation::WaitForIdle(fDialog));
	fDialog->Lock();
	EXPECT_FLOAT_EQ(bar->CurrentValue(), 100);
	fDialog->Unlock();
	PressAndWait("Okay", MSG_PREFS_CLOSED);
	// 100 frames per second make 1000000 / 100 = 10000 microseconds a frame.
	EXPECT_EQ(bigtime_t(gPrefs->framePeriod), 10000);
}

TEST_F(PrefsWindowTest, MusicPopUpsFollowTheMode)
{
	OpenWindow();
	EXPECT_TRUE(FieldEnabled("Music In Menus"));
	// The modes are radio buttons, found by label. "None" must switch the pop-ups off, "Selected"
	// must switch them on again.
	BView* none = automation::FindView(fDialog, "None");
	automation::Click(none, automation::Center(none));
	ASSERT_TRUE(automation::WaitForIdle(fDialog));
	EXPECT_FALSE(FieldEnabled("Music In Menus"));
	EXPECT_FALSE(FieldEnabled("Music In Scores"));

	BView* selected = automation::FindView(fDialog, "Selected");
	automation::Click(selected, automation::Center(selected));
	ASSERT_TRUE(automation::WaitForIdle(fDialog));
	EXPECT_TRUE(FieldEnabled("Music In Game"));
}

TEST_F(PrefsWindowTest, WithoutSoundTheMusicControlsAreOff)
{
	OpenWindow(false);
	EXPECT_FALSE(FieldEnabled("Music In Menus"));
	fDialog->Lock();
	// The mode button is off as well, so there is no way to switch the pop-ups on from here.
	EXPECT_FALSE(static_cast<BRadioButton*>(fDialog->FindView("Selected"))->IsEnabled());
	fDialog->Unlock();
}

}  // namespace
