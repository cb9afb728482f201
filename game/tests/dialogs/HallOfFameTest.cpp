/*
 * Opens the hall of fame and name windows, sends them clicks, keys and messages, and checks their
 * views, gPrefs and the messages that reach fOwner. A window handles its messages in its own
 * thread, so the tests wait between an input and the check that depends on it, and let go of the
 * window's lock before they wait. Row views are reached by child index in HOF_MainView, which ties
 * these tests to the order of that view's children. OfferHighScore stores an entry at once; the
 * player's name follows when the name window closes.
 */
#include "DialogFixture.h"

#include "dialogs/DialogLook.h"
#include "dialogs/NomHOFWindow.h"
#include "dialogs/NomScoreWindow.h"

#include <app/Message.h>
#include <interface/StringView.h>
#include <support/Autolock.h>
#include <interface/TextControl.h>

#include <cstring>
#include <string>

namespace {

const rgb_color kRed = {255, 0, 0, 255};
const rgb_color kWhite = {255, 255, 255, 255};

class HallOfFameTest : public DialogTest {
protected:
	// The five texts of a row, left to right.
	std::vector<std::string> RowTexts(NomHOFWindow* window, int32 row)
	{
		std::vector<std::string> texts;
		window->Lock();
		BView* main = window->FindView("HOF_MainView");
		// The title, five headers, then five views per row.
		for (int32 column = 0; column < 5; column++) {
			// Row 3, column 1 is child 1 + 5 + 15 + 1 = 22, the score of the fourth row.
			auto* view = static_cast<BStringView*>(main->ChildAt(1 + 5 + row * 5 + column));
			// The text is copied while the lock is held, so the result outlives the window.
			texts.push_back(view->Text());
		}
		window->Unlock();
		return texts;
	}

	// Looks only at the first of the row's five views, the name.
	rgb_color RowColor(NomHOFWindow* window, int32 row)
	{
		window->Lock();
		BView* view = window->FindView("HOF_MainView")->ChildAt(1 + 5 + row * 5);
		rgb_color color = view->HighColor();
		window->Unlock();
		return color;
	}
};

// Alpha is left out: colours that differ only in opacity count as the same.
bool Same(rgb_color a, rgb_color b)
{
	return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

TEST_F(HallOfFameTest, ShowsTheDefaultTableAllWhite)
{
	// A marked row of -1 marks none, so no row may be red.
	auto* window = new NomHOFWindow(BPoint(60, 60), -1, BMessenger(fOwner));
	Open(window);
	ASSERT_TRUE(automation::WaitForWindow("Nomly Deluxe Hall Of Fame"));

	for (int32 row = 0; row < kHighScoreCount; row++) {
		std::vector<std::string> texts = RowTexts(window, row);
		EXPECT_EQ(texts[0], "Zentrova\u2026");
		char score[16];
		// Scores are right-aligned to seven characters: row 0 gives "  10000" and row 9 "   1000".
		snprintf(score, sizeof(score), "%7d", int(10000 - 1000 * row));
		EXPECT_EQ(texts[1], score);
		EXPECT_EQ(texts[2], "  1");
		EXPECT_EQ(texts[3], "Linear");
		EXPECT_FALSE(texts[4].empty());
		EXPECT_TRUE(Same(RowColor(window, row), kWhite)) << row;
	}
	CloseAndWait(MSG_HALL_OF_FAME_CLOSED);
}

TEST_F(HallOfFameTest, TheMarkedRowIsRed)
{
	auto* window = new NomHOFWindow(BPoint(60, 60), 3, BMessenger(fOwner));
	Open(window);
	EXPECT_TRUE(Same(RowColor(window, 3), kRed));
	EXPECT_TRUE(Same(RowColor(window, 2), kWhite));

	// The red is on screen, not just in a field.
	window->Lock();
	BView* name = window->FindView("HOF_MainView")->ChildAt(1 + 5 + 3 * 5);
	window->Unlock();
	// Letters cover only part of the view, so a handful of red pixels is enough.
	EXPECT_GT(automation::CountPixels(name, name->Bounds(), kRed), 10);
}

// Rows are chosen by click and arrow keys; a double click or Return asks the
// owner for the chosen row's replay.
TEST_F(HallOfFameTest, ADoubleClickOrReturnAsksForTheChosenRowsReplay)
{
	auto* window = new NomHOFWindow(BPoint(60, 60), -1, BMessenger(fOwner));
	Open(window);
	auto rowView = [&](int32 row) {
		BAutolock lock(window);
		return window->FindView("HOF_MainView")->ChildAt(1 + 5 + row * 5);
	};
	auto mouseDown = [&](int32 row, int32 clicks) {
		BPoint where;
		{
			// rowView locks the window a second time, which one thread may do. The inner block
			// ends before the wait below, because the window's thread needs the lock to handle the
			// click.
			BAutolock lock(window);
			where = rowView(row)->Frame().LeftTop() + BPoint(4, 4);
		}
		BMessage down(B_MOUSE_DOWN);
		down.AddData("where", B_POINT_TYPE, &where, sizeof(where));
		down.AddInt32("buttons", B_PRIMARY_MOUSE_BUTTON);
		down.AddInt32("clicks", clicks);
		window->PostMessage(&down);
		// A failed assertion here leaves only the lambda; the test itself runs on.
		ASSERT_TRUE(automation::WaitForIdle(window));
	};
	auto selected = [&] {
		BAutolock lock(window);
		return window->SelectedRow();
	};
	// The count is never reset, so Return below brings it to 1 and the double click to 2.
	auto asked = [&] { return fOwner->CountReceived(MSG_PLAY_ROW_REPLAY); };
	auto askedRow = [&] {
		int16 row = -1;
		fOwner->LastReceived(MSG_PLAY_ROW_REPLAY).FindInt16("row", &row);
		return row;
	};

	// Return with no row chosen asks nothing.
	automation::PressKey(automation::KEY_ENTER);
	// That nothing was asked can only be checked once the window has handled the key.
	ASSERT_TRUE(automation::WaitForIdle(window));
	EXPECT_EQ(asked(), 0);

	mouseDown(4, 1);
	EXPECT_EQ(selected(), 4);
	EXPECT_EQ(asked(), 0) << "a single click only chooses";
	rgb_color back;
	{
		BAutolock lock(window);
		// The choice shows as the background colour of the row's views; the first one stands for
		// the row.
		back = rowView(4)->ViewColor();
	}
	EXPECT_TRUE(Same(back, kDialogSelection));

	// From row 4 the arrows lead to 5, 4 and 3, so the Return that follows must ask for row 3.
	struct Step {
		int32 key;
		int16 selected;
	} steps[] = {{automation::KEY_DOWN, 5}, {automation::KEY_UP, 4}, {automation::KEY_UP, 3}};
	for (const Step& step : steps) {
		automation::PressKey(step.key);
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_EQ(selected(), step.selected);
	}
	automation::PressKey(automation::KEY_ENTER);
	// An idle window has sent its message, but the owner receives it in its own time, hence the
	// wait on the count.
	ASSERT_TRUE(automation::WaitUntil([&] { return asked() == 1; }));
	EXPECT_EQ(askedRow(), 3);

	// Row 3 is still chosen and no single click comes first, so this one message must both choose
	// row 8 and ask for its replay.
	mouseDown(8, 2);
	ASSERT_TRUE(automation::WaitUntil([&] { return asked() == 2; }));
	EXPECT_EQ(askedRow(), 8);
	CloseAndWait(MSG_HALL_OF_FAME_CLOSED);
}

TEST_F(HallOfFameTest, RankingScoreOpensTheNameWindowAndStoresTheName)
{
	int16 latest = -1;
	// 1000 only equals the last row's score, so it does not rank: latest keeps its -1 and no name
	// window opens.
	EXPECT_FALSE(OfferHighScore(1000, 2, BPoint(60, 60), BMessenger(fOwner), &latest));
	EXPECT_EQ(latest, -1);
	EXPECT_FALSE(automation::FindWindow("Enter Your Name").IsValid());

	// The play mode is not an argument of OfferHighScore; the new entry takes it from gPrefs, so
	// it is set before the call.
	gPrefs->playMode = PLAY_MODE_RANDOM;
	ASSERT_TRUE(OfferHighScore(8000, 4, BPoint(60, 60), BMessenger(fOwner), &latest));
	EXPECT_EQ(latest, 3);  // equal to row 2's 8000: ranks below it
	EXPECT_EQ(gPrefs->highScores[3].score, 8000);
	EXPECT_EQ(gPrefs->highScores[3].levels, 4);
	EXPECT_EQ(gPrefs->highScores[3].playMode, PLAY_MODE_RANDOM);
	ASSERT_TRUE(automation::WaitForWindow("Enter Your Name"));

	BWindow* nameWindow = automation::WindowOf(automation::FindWindow("Enter Your Name"));
	ASSERT_TRUE(automation::WaitForIdle(nameWindow));
	// The field starts with the row's old name, selected for typing over.
	BView* field = automation::FindView(nameWindow, "Name");
	ASSERT_NE(field, nullptr);
	nameWindow->Lock();
	// Emptied first, so that the stored name comes from the typed keys alone.
	static_cast<BTextControl*>(field)->SetText("");
	nameWindow->Unlock();
	automation::TypeText("Ada Lovelace, who played far too long a name");
	automation::PressKey(automation::KEY_ENTER);
	ASSERT_TRUE(automation::WaitForWindowGone("Enter Your Name"));

	// The name is cut at 31 characters, which leaves "Ada Lovelace, who played far to".
	EXPECT_EQ(std::string(gPrefs->highScores[3].name),
		std::string("Ada Lovelace, who played far too long a name", 31));
	EXPECT_TRUE(automation::WaitUntil([&] {
		return fOwner->CountReceived(MSG_HIGH_SCORE_NAMED) == 1;
	}));
}

// Names a name window's entry as its button would, without keys: the
// window's own thread closes it.
void NameAndClose(BWindow* window, const char* name)
{
	ASSERT_TRUE(automation::WaitForIdle(window));
	window->Lock();
	static_cast<BTextControl*>(window->FindView("Name"))->SetText(name);
	window->Unlock();
	// SendMessage does not wait for the window to act on the request, so callers wait for the
	// outcome themselves.
	BMessenger(window).SendMessage(B_QUIT_REQUESTED);
}

TEST_F(HallOfFameTest, ANameReachesItsEntryAfterANewerOneMovedIt)
{
	int16 latest = -1;
	ASSERT_TRUE(OfferHighScore(8000, 4, BPoint(60, 60), BMessenger(fOwner), &latest));
	ASSERT_TRUE(automation::WaitForWindow("Enter Your Name"));
	// Both name windows carry the same title, so the first is looked up before the second one
	// opens.
	BWindow* older = automation::WindowOf(automation::FindWindow("Enter Your Name"));
	ASSERT_NE(older, nullptr);

	// Another game ranks higher while the first name window is open.
	ASSERT_TRUE(OfferHighScore(9500, 6, BPoint(60, 60), BMessenger(fOwner), &latest));
	// 9500 goes between 10000 and 9000, to row 1, and pushes the 8000 entry from row 3 to row 4.
	EXPECT_EQ(latest, 1);
	ASSERT_EQ(gPrefs->highScores[4].score, 8000);
	// The new row 1 keeps the name of the entry it pushed down until its own window closes. The
	// copy shows later that "Ada" did not land here.
	const std::string nameOfRowOne = gPrefs->highScores[1].name;

	NameAndClose(older, "Ada");
	ASSERT_TRUE(automation::WaitUntil([&] {
		return fOwner->CountReceived(MSG_HIGH_SCORE_NAMED) == 1;
	}));
	EXPECT_STREQ(gPrefs->highScores[4].name, "Ada");
	EXPECT_EQ(gPrefs->highScores[1].name, nameOfRowOne);
	int16 namedRow = -1;
	// The message carries the row the entry has now, 4, not the 3 it had when its window opened.
	fOwner->LastReceived(MSG_HIGH_SCORE_NAMED).FindInt16("row", &namedRow);
	EXPECT_EQ(namedRow, 4);

	BWindow* newer = automation::WindowOf(automation::FindWindow("Enter Your Name"));
	ASSERT_NE(newer, nullptr);
	NameAndClose(newer, "Bo");
	ASSERT_TRUE(automation::WaitForWindowGone("Enter Your Name"));
	EXPECT_STREQ(gPrefs->highScores[1].name, "Bo");
	EXPECT_STREQ(gPrefs->highScores[4].name, "Ada");
}

}  // namespace
