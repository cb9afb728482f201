/*
 * Drives list views, scroll views and status bars with clicks, keys, wheel turns and messages,
 * then checks their state, the messages the window recorded and the pixels on screen. Each test
 * adds its views before Show, and calls Idle after input so that the window's thread has handled
 * it before results are read. Direct changes to a view that is already shown are made under the
 * window's lock. Tests that fill a list delete its items at the end, while the window still
 * exists.
 */
#include "ScenarioFixture.h"

#include <app/AppDefs.h>
#include <interface/ListView.h>
#include <interface/ScrollBar.h>
#include <interface/ScrollView.h>
#include <interface/StatusBar.h>
#include <interface/StringItem.h>

#include <support/Autolock.h>

#include <algorithm>
#include <string>

namespace {

// Reads "index" entries until FindInt32 fails, so a message without the field gives an empty
// vector and one reporting row 2 gives {2}.
std::vector<int32> Indices(const BMessage& message)
{
	std::vector<int32> indices;
	int32 index;
	for (int32 i = 0; message.FindInt32("index", i, &index) == B_OK; i++)
		indices.push_back(index);
	return indices;
}

// A row drawn by the program itself, as the order tool's product rows are.
class ColourItem : public BListItem {
public:
	void DrawItem(BView* owner, BRect frame, bool) override
	{
		// The selected colour must equal the cyan that CustomItemsDrawThemselves counts.
		owner->SetHighColor(IsSelected() ? rgb_color{0, 221, 221, 255}
										 : rgb_color{238, 238, 238, 255});
		owner->FillRect(frame);
	}
};

// Lists do not own their items: the program deletes them, as here.
void DeleteItems(BListView* list)
{
	ASSERT_TRUE(list->Window()->Lock());
	// The cast picks the overload that takes an index; a bare 0 could also be a null item pointer.
	// Removing past the last item returns null, which ends the loop.
	while (BListItem* item = list->RemoveItem(int32(0)))
		delete item;
	list->Window()->Unlock();
}

}  // namespace

TEST_F(ScenarioTest, ListSelectsOneItemAndReportsIt)
{
	MakeWindow("List");
	BListView* list = new BListView(BRect(10, 10, 150, 120), "list");
	for (const char* name : {"Alpha", "Beta", "Gamma", "Delta"})
		list->AddItem(new BStringItem(name));
	list->SetSelectionMessage(new BMessage('sel '));
	list->SetInvocationMessage(new BMessage('inv '));
	fWindow->AddChild(list);
	Show();

	// Five right and two down from the row's corner lands inside row 2, "Gamma".
	automation::Click(list, list->ItemFrame(2).LeftTop() + BPoint(5, 2));
	Idle();
	EXPECT_EQ(list->CurrentSelection(), 2);
	automation::PressKey(automation::KEY_UP);  // the click gave it the focus
	automation::PressKey(automation::KEY_ENTER);
	Idle();
	EXPECT_EQ(list->CurrentSelection(), 1);
	EXPECT_EQ(list->CurrentSelection(1), -1);  // one at a time
	const auto received = fWindow->Received();
	// Click, Up and Enter send one message each: 'sel ' for row 2, 'sel ' for row 1, then 'inv '.
	ASSERT_EQ(received.size(), 3u);
	EXPECT_EQ(received[0].what, uint32('sel '));
	EXPECT_EQ(Indices(received[0]), std::vector<int32>{2});
	EXPECT_EQ(Indices(received[1]), std::vector<int32>{1});
	EXPECT_EQ(received[2].what, uint32('inv '));

	// Below the last row nothing changes; removing the selection reports it.
	automation::Click(list, BPoint(5, 105));
	Idle();
	EXPECT_EQ(list->CurrentSelection(), 1);
	ASSERT_TRUE(fWindow->Lock());
	// RemoveItem hands the item back to the caller, so it is deleted here. Three rows remain,
	// which puts index 7 out of range.
	delete list->RemoveItem(int32(1));
	EXPECT_EQ(list->CurrentSelection(), -1);
	EXPECT_EQ(list->RemoveItem(int32(7)), nullptr);
	fWindow->Unlock();
	Idle();
	EXPECT_EQ(fWindow->Received().size(), 4u);
	DeleteItems(list);
}

TEST_F(ScenarioTest, CustomItemsDrawThemselves)
{
	MakeWindow("Rows");
	BListView* list = new BListView(BRect(10, 10, 150, 120), "rows");
	for (int i = 0; i < 3; i++)
		list->AddItem(new ColourItem());
	fWindow->AddChild(list);
	Show();
	ASSERT_TRUE(fWindow->Lock());
	list->Select(1);
	fWindow->Unlock();
	Idle();
	const rgb_color cyan = {0, 221, 221, 255};
	const BRect row = list->ItemFrame(1);
	EXPECT_GT(row.Height(), 5);
	// BRect edges are inclusive, hence the + 1: the list's own 10 to 150 has a Width of 140 but
	// covers 141 columns. An exact match means the item filled its whole frame.
	EXPECT_EQ(automation::CountPixels(list, row, cyan),
		int32(row.Width() + 1) * int32(row.Height() + 1));
	EXPECT_EQ(automation::CountPixels(list, list->ItemFrame(0), cyan), 0);
	DeleteItems(list);
}

TEST_F(ScenarioTest, ScrollViewKeepsBarAndTargetTogether)
{
	MakeWindow("Scroll");
	BListView* list = new BListView(BRect(10, 10, 110, 59), "long");
	for (int i = 0; i < 40; i++)
		list->AddItem(new BStringItem(("Row " + std::to_string(i)).c_str()));
	BScrollView* scroll = new BScrollView("scroller", list, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0,
		false, true);
	fWindow->AddChild(scroll);
	Show();
	ASSERT_TRUE(fWindow->Lock());
	BScrollBar* bar = scroll->ScrollBar(B_VERTICAL);
	ASSERT_NE(bar, nullptr);
	EXPECT_EQ(bar->Target(), list);
	EXPECT_EQ(list->ScrollBar(B_VERTICAL), bar);
	EXPECT_EQ(scroll->Frame().Width(), list->Frame().Width() + 4 + B_V_SCROLL_BAR_WIDTH);
	float min, max, small, big;
	bar->GetRange(&min, &max);
	// The small step is kept because the checks below use it as the height of one row.
	bar->GetSteps(&small, &big);
	EXPECT_EQ(min, 0);
	EXPECT_GT(max, 0);
	// The proportion is the visible share: under 0.2 of 40 rows means fewer than 8 fit.
	EXPECT_LT(bar->Proportion(), 0.2f);
	fWindow->Unlock();

	// The lower arrow scrolls the list by one row.
	automation::Click(bar, BPoint(5, bar->Bounds().bottom - 3));
	Idle();
	EXPECT_EQ(list->Bounds().top, small);
	// Three rows a notch of the wheel, down and back up.
	automation::ScrollWheel(list, automation::Center(list), 1);
	Idle();
	// One row from the arrow plus three from the notch makes four.
	EXPECT_EQ(list->Bounds().top, 4 * small);
	// Two notches up ask for six rows when only four are scrolled, so the list must stop at 0.
	automation::ScrollWheel(bar, automation::Center(bar), -2);	// over the bar too
	Idle();
	EXPECT_EQ(list->Bounds().top, 0);
	// Selecting the last row scrolls it into sight, and the bar follows.
	ASSERT_TRUE(fWindow->Lock());
	list->Select(39);
	list->ScrollToSelection();
	// Read under the same lock with no Idle between, so the bar has to follow within the call
	// itself.
	EXPECT_EQ(bar->Value(), list->Bounds().top);
	EXPECT_EQ(bar->Value(), max);
	bar->SetValue(max + 500);  // clamped
	EXPECT_EQ(bar->Value(), max);
	fWindow->Unlock();
	DeleteItems(list);
}

TEST_F(ScenarioTest, StatusBarShowsProgressAndTexts)
{
	MakeWindow("Status");
	BStatusBar* status = new BStatusBar(BRect(10, 10, 209, 50), "status", "Music:", "of 3:00");
	status->SetBarColor({255, 0, 0, 255});
	status->SetMaxValue(200);
	fWindow->AddChild(status);
	Show();
	const rgb_color red = {255, 0, 0, 255};
	// No red at value 0 means that red counted later comes from the filled part.
	EXPECT_EQ(automation::CountPixels(status, status->Bounds(), red), 0);

	// The bar handles this message in the window's thread, so no lock is taken here. The delta is
	// added to the value: 0 + 100 of 200 fills half.
	BMessage update(B_UPDATE_STATUS_BAR);
	update.AddFloat("delta", 100);
	update.AddString("text", "Theme");
	BMessenger(status).SendMessage(&update);
	Idle();
	EXPECT_EQ(status->CurrentValue(), 100);
	EXPECT_STREQ(status->Text(), "Theme");
	const int32 half = automation::CountPixels(status, status->Bounds(), red);
	EXPECT_GT(half, 0);

	ASSERT_TRUE(fWindow->Lock());
	// The first argument is a delta too: 100 + 1000 would be 1100, and is held at 200.
	status->Update(1000, nullptr, "2:10");	// never beyond the maximum
	EXPECT_EQ(status->CurrentValue(), 200);
	EXPECT_STREQ(status->TrailingText(), "2:10");
	fWindow->Unlock();
	Idle();
	EXPECT_NEAR(automation::CountPixels(status, status->Bounds(), red), 2 * half, 16);

	ASSERT_TRUE(fWindow->Lock());
	status->Reset("Next:");
	EXPECT_EQ(status->CurrentValue(), 0);
	EXPECT_STREQ(status->Label(), "Next:");
	EXPECT_STREQ(status->Text(), "");
	fWindow->Unlock();
}

namespace {

// The pixels a view shows, row by row.
std::vector<uint32> ViewPixels(BView* view)
{
	BRect frame;
	{
		BAutolock lock(view->Window());
		// Screen position less the window's corner gives window coordinates: a bar at (10, 10) in
		// a window at (100, 100) is at (110, 110) on screen and comes back as (10, 10).
		frame = view->ConvertToScreen(view->Bounds()).OffsetByCopy(-view->Window()->Frame().LeftTop());
	}
	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	// EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
	EXPECT_TRUE(automation::ReadPixels(view->Window(), frame, &pixels, &width, &height));
	return pixels;
}

}  // namespace

// Each bar is shown beside a twin that holds the same line in one piece: the
// pixels match only when the texts are joined as the twin writes them.
TEST_F(ScenarioTest, StatusBarJoinsItsTextsAndDrawsThemInItsHighColour)
{
	// On the left a space separates label and text; on the right the trailing text runs straight
	// into the trailing label, "01:05/" then "03:20".
	const struct {
		const char* what;
		const char* label;
		const char* text;
		const char* trailingText;
		const char* trailingLabel;
		const char* leftInOnePiece;
		const char* rightInOnePiece;
	} cases[] = {
		{"the music bar's times", "Music:", "Theme.mod, 12K MOD", "01:05/", "03:20",
			"Music: Theme.mod, 12K MOD", "01:05/03:20"},
		{"the speed bar's rate", "Frame Rate", "", " 30", " frames/second", "Frame Rate",
			" 30 frames/second"},
	};
	const rgb_color black = {0, 0, 0, 255};
	const rgb_color white = {255, 255, 255, 255};
	for (const auto& c : cases) {
		MakeWindow(c.what);
		BStatusBar* bar = new BStatusBar(BRect(10, 10, 269, 40), "bar", c.label, c.trailingLabel);
		// Same 260 by 31 size as the bar, 40 pixels lower, so the two pixel vectors compare index
		// by index.
		BStatusBar* twin = new BStatusBar(BRect(10, 50, 269, 80), "twin", c.leftInOnePiece,
			c.rightInOnePiece);
		BView* backdrop = new BView(fWindow->Bounds(), "backdrop", B_FOLLOW_ALL, B_WILL_DRAW);
		backdrop->SetViewColor(black);
		fWindow->AddChild(backdrop);
		for (BStatusBar* each : {bar, twin}) {
			backdrop->AddChild(each);
			each->SetHighColor(white);
		}
		bar->SetText(c.text);
		bar->SetTrailingText(c.trailingText);
		Show();

		const std::vector<uint32> shown = ViewPixels(bar);
		EXPECT_EQ(shown, ViewPixels(twin)) << c.what;
		// The text row, above the bar (whose inside is light too).
		const size_t width = 260;
		int32 textPixels = 0;
		for (size_t i = 0; i < std::min(shown.size(), width * 10); i++)
			textPixels += (shown[i] & 0xff) > 0x80 && ((shown[i] >> 16) & 0xff) > 0x80;
		EXPECT_GT(textPixels, 20) << c.what << ": white text on the black view";

		// Run by hand for each case, as MakeWindow overwrites fWindow. Clearing the pointer keeps
		// the fixture's own TearDown off the deleted window after the last case.
		TearDown();
		fWindow = nullptr;
	}
}
