#include "ScenarioFixture.h"

#include <interface/ControlLook.h>
#include <interface/Menu.h>
#include <interface/MenuBar.h>
#include <interface/MenuField.h>
#include <interface/MenuItem.h>
#include <interface/MenuItemPlaces.h>
#include <interface/PopUpMenu.h>

#include <algorithm>
#include <string>

namespace {

int32 IndexField(const BMessage& message)
{
	int32 index = -1;
	message.FindInt32("index", &index);
	return index;
}

// Where a user can click an item now, in its window's coordinates; invalid
// when nowhere.
BRect PlaceOf(const BMenuItem* item)
{
	int32 window = 0;
	BRect frame;
	if (!MenuItemPlaces::Find(item, &window, &frame))
		return BRect();
	return frame;
}

}  // namespace

class MenuScenarioTest : public ScenarioTest {
protected:
	void SetUp() override
	{
		MakeWindow("Menus");
		fBar = new BMenuBar(BRect(0, 0, 299, 0), "bar");
		fFile = new BMenu("File");
		fNew = new BMenuItem("New", new BMessage('new '), 'N');
		fFile->AddItem(fNew);
		fFile->AddSeparatorItem();
		fQuit = new BMenuItem("Quit", new BMessage('quit'), 'Q');
		fFile->AddItem(fQuit);
		fBar->AddItem(fFile);
		fView = new BView(BRect(0, 30, 299, 199), "below", B_FOLLOW_ALL, B_WILL_DRAW);
		fView->SetViewColor(255, 255, 255);
		fWindow->AddChild(fBar);
		fWindow->AddChild(fView);
		Show();
	}

	BMenuBar* fBar = nullptr;
	BMenu* fFile = nullptr;
	BMenuItem* fNew = nullptr;
	BMenuItem* fQuit = nullptr;
	BView* fView = nullptr;
};

TEST_F(MenuScenarioTest, ShortcutsWorkWithAltAndWithControl)
{
	EXPECT_EQ(fWindow->KeyMenuBar(), fBar);
	automation::PressKey('n', B_COMMAND_KEY);
	automation::PressKey('q', B_CONTROL_KEY);
	automation::PressKey('n');	// no modifier: not a shortcut
	Idle();
	const auto received = fWindow->Received();
	ASSERT_EQ(received.size(), 2u);
	EXPECT_EQ(received[0].what, uint32('new '));
	EXPECT_EQ(IndexField(received[0]), 0);
	EXPECT_EQ(received[1].what, uint32('quit'));
	EXPECT_EQ(IndexField(received[1]), 2);

	ASSERT_TRUE(fWindow->Lock());
	fNew->SetEnabled(false);
	fWindow->Unlock();
	automation::PressKey('n', B_COMMAND_KEY);
	Idle();
	EXPECT_EQ(fWindow->Received().size(), 2u);
}

TEST_F(MenuScenarioTest, ChoosingWithTheMouseShowsTheMenuAboveTheWindow)
{
	const rgb_color white = {255, 255, 255, 255};
	const int32 blank = automation::CountPixels(fView, BRect(0, 0, 60, 40), white);
	ASSERT_TRUE(automation::ClickMenuItem(fBar->ItemAt(0)));
	Idle();
	// The open menu covers part of the view without the view drawing it.
	EXPECT_LT(automation::CountPixels(fView, BRect(0, 0, 60, 40), white), blank);
	ASSERT_TRUE(automation::ClickMenuItem(fQuit));
	Idle();
	EXPECT_EQ(fWindow->Codes(), std::vector<uint32>{'quit'});
	EXPECT_EQ(automation::CountPixels(fView, BRect(0, 0, 60, 40), white), blank);
	EXPECT_FALSE(automation::ClickMenuItem(fQuit));	 // closed again
}

TEST_F(MenuScenarioTest, ClickingOutsideClosesTheMenuAndKeysNavigateIt)
{
	ASSERT_TRUE(automation::ClickMenuItem(fBar->ItemAt(0)));
	automation::Click(fView, BPoint(250, 150));
	Idle();
	EXPECT_TRUE(fWindow->Codes().empty());
	EXPECT_FALSE(automation::ClickMenuItem(fNew));

	// Open again; Down twice skips the separator; Enter chooses Quit.
	ASSERT_TRUE(automation::ClickMenuItem(fBar->ItemAt(0)));
	automation::PressKey(automation::KEY_DOWN);
	automation::PressKey(automation::KEY_DOWN);
	automation::PressKey(automation::KEY_ENTER);
	Idle();
	EXPECT_EQ(fWindow->Codes(), std::vector<uint32>{'quit'});
}

TEST_F(MenuScenarioTest, TheItemUnderThePointerIsLitUnlessDisabled)
{
	ASSERT_TRUE(fWindow->Lock());
	fQuit->SetEnabled(false);
	fWindow->Unlock();
	ASSERT_TRUE(automation::ClickMenuItem(fBar->ItemAt(0)));
	Idle();
	const BRect items[] = {PlaceOf(fNew), PlaceOf(fQuit)};
	ASSERT_TRUE(items[0].IsValid() && items[1].IsValid());
	// The bar lies at the window's origin: its coordinates are the window's.
	// A lit item is mostly the highlight; an unlit one has it only where
	// the edges of its text happen to be that grey.
	auto lit = [&](int i) {
		const BRect& item = items[i];
		const int32 area = (item.IntegerWidth() + 1) * (item.IntegerHeight() + 1);
		const int32 n = automation::CountPixels(fBar, item, control_look::kMenuHighlight);
		EXPECT_TRUE(n > area / 2 || n < area / 10) << n << " of " << area;
		return n > area / 2;
	};
	EXPECT_FALSE(lit(0));
	EXPECT_FALSE(lit(1));

	const struct {
		int pointed;
		bool newLit;
	} cases[] = {{0, true}, {1, false}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.pointed);
		const BRect item = items[c.pointed];
		automation::MoveMouse(fBar, BPoint(item.left + 20, item.top + item.Height() / 2));
		Idle();
		EXPECT_EQ(lit(0), c.newLit);
		EXPECT_FALSE(lit(1));  // disabled: never lit
	}
}

TEST_F(ScenarioTest, PickingAPopUpItemMarksItAndRelabelsTheField)
{
	MakeWindow("PopUp");
	BPopUpMenu* menu = new BPopUpMenu("pick");
	const char* labels[] = {"Visa", "MasterCard", "Check"};
	for (const char* label : labels)
		menu->AddItem(new BMenuItem(label, new BMessage('meth')));
	menu->ItemAt(0)->SetMarked(true);
	auto* field = new BMenuField(BRect(10, 10, 250, 30), "method", "Method:", menu);
	fWindow->AddChild(field);
	Show();
	EXPECT_STREQ(field->MenuItem()->Label(), "Visa");

	automation::Click(field, BPoint(field->Divider() + 20, 8));
	Idle();
	ASSERT_TRUE(automation::ClickMenuItem(menu->ItemAt(2)));
	Idle();
	EXPECT_EQ(field->MenuItem(), menu->ItemAt(2));
	EXPECT_FALSE(menu->ItemAt(0)->IsMarked());
	ASSERT_EQ(fWindow->Received().size(), 1u);
	EXPECT_EQ(IndexField(fWindow->Received()[0]), 2);

	// The keyboard: focus the field, Space opens, Up, Enter.
	ASSERT_TRUE(fWindow->Lock());
	field->MakeFocus(true);
	fWindow->Unlock();
	automation::PressKey(automation::KEY_SPACE);
	automation::PressKey(automation::KEY_UP);
	automation::PressKey(automation::KEY_ENTER);
	Idle();
	EXPECT_STREQ(field->MenuItem()->Label(), "MasterCard");
}

TEST_F(MenuScenarioTest, SubmenusOpenFromTheirItemAndKeepRadioMarks)
{
	BMenu* music = new BMenu("Music");
	music->SetRadioMode(true);
	music->AddItem(new BMenuItem("Theme", new BMessage('mus0')));
	music->AddItem(new BMenuItem("Chase", new BMessage('mus1')));
	ASSERT_TRUE(fWindow->Lock());
	fFile->AddItem(music, 1);
	EXPECT_EQ(fFile->IndexOf(music), 1);
	EXPECT_EQ(fFile->FindItem("Chase"), music->ItemAt(1));
	EXPECT_EQ(fFile->FindItem('mus0'), music->ItemAt(0));
	fWindow->Unlock();

	ASSERT_TRUE(automation::ClickMenuItem(fBar->ItemAt(0)));
	Idle();
	EXPECT_FALSE(automation::ClickMenuItem(music->ItemAt(1)));	// not open yet
	ASSERT_TRUE(automation::ClickMenuItem(fFile->ItemAt(1)));	// opens the submenu
	Idle();
	ASSERT_TRUE(automation::ClickMenuItem(music->ItemAt(1)));
	Idle();
	ASSERT_EQ(fWindow->Codes(), std::vector<uint32>{'mus1'});
	EXPECT_EQ(IndexField(fWindow->Received()[0]), 1);
	EXPECT_TRUE(music->ItemAt(1)->IsMarked());
	ASSERT_TRUE(fWindow->Lock());
	music->ItemAt(0)->SetMarked(true);
	EXPECT_FALSE(music->ItemAt(1)->IsMarked());	 // one mark in radio mode
	EXPECT_EQ(music->FindMarked(), music->ItemAt(0));
	fWindow->Unlock();
}

namespace {

// A window the size of the game's starting-level window with a pop-up of
// 24 level numbers, far more than the window's height holds.
class LevelsPopUpTest : public ScenarioTest {
protected:
	void Open(BRect frame)
	{
		fWindow = new RecordingWindow("Levels", frame);
		fMenu = new BPopUpMenu("levels");
		for (int i = 1; i <= 24; i++)
			fMenu->AddItem(new BMenuItem(std::to_string(i).c_str(), new BMessage('lnSe')));
		fMenu->ItemAt(0)->SetMarked(true);
		fField = new BMenuField(BRect(16, 40, 284, 60), "number", "Level Number", fMenu);
		fWindow->AddChild(fField);
		Show();
	}

	void OpenMenu()
	{
		automation::Click(fField, BPoint(fField->Divider() + 20, 8));
		Idle();
	}

	int32 LastIndex()
	{
		const auto received = fWindow->Received();
		return received.empty() ? -1 : IndexField(received.back());
	}

	// Which items a user can click now.
	std::vector<int32> Clickable()
	{
		std::vector<int32> shown;
		for (int32 i = 0; i < 24; i++) {
			if (ItemFrame(i).IsValid())
				shown.push_back(i);
		}
		return shown;
	}

	// Where a user can click an item now; invalid when nowhere.
	BRect ItemFrame(int32 index)
	{
		return PlaceOf(fMenu->ItemAt(index));
	}

	BPopUpMenu* fMenu = nullptr;
	BMenuField* fField = nullptr;
};

}  // namespace

TEST_F(LevelsPopUpTest, EveryLevelCanBePickedBelowTheWindowsEdge)
{
	Open(BRect(100, 100, 399, 279));  // 300 x 180
	OpenMenu();
	// The menu goes on below the window, and shows there.
	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	ASSERT_TRUE(automation::ReadPixels(fWindow, BRect(0, 180, 299, 767), &pixels, &width,
		&height));
	const uint32 menuGrey = 0xe8e8e8;
	EXPECT_GT(std::count(pixels.begin(), pixels.end(), menuGrey), 1000);
	EXPECT_EQ(Clickable().size(), 24u);
	EXPECT_GT(ItemFrame(23).top, 180);
	ASSERT_TRUE(automation::ClickMenuItem(fMenu->ItemAt(23)));
	Idle();
	EXPECT_EQ(LastIndex(), 23);
	EXPECT_STREQ(fField->MenuItem()->Label(), "24");
	EXPECT_TRUE(Clickable().empty());  // closed

	// Open again: another window taking the focus closes it.
	OpenMenu();
	EXPECT_EQ(Clickable().size(), 24u);
	BWindow* other = new BWindow(BRect(500, 100, 599, 199), "Other", B_TITLED_WINDOW, 0);
	other->Show();
	ASSERT_TRUE(automation::WaitForIdle(other));
	Idle();
	EXPECT_TRUE(Clickable().empty());
	EXPECT_EQ(fWindow->_OpenedMenu(), nullptr);
	if (other->Lock())
		other->Quit();
}

TEST_F(LevelsPopUpTest, TheMenuStaysOnTheScreen)
{
	// A window low on the screen: the menu moves up to end at its bottom,
	// over the field; the click that opened it chooses nothing.
	automation::SetScreen(1024, 768, B_RGB32);
	Open(BRect(700, 560, 999, 739));
	OpenMenu();
	ASSERT_EQ(Clickable().size(), 24u);
	EXPECT_EQ(LastIndex(), -1);
	const BRect last = ItemFrame(23);
	EXPECT_LE(last.bottom, 767 - 560);
	EXPECT_GT(last.bottom, 767 - 560 - 10);
	EXPECT_LE(ItemFrame(0).right, 1023 - 700);

	// Pressed on the field and let go on an item, the menu chooses it.
	automation::Click(fField, BPoint(fField->Divider() + 20, 8));  // closes it
	Idle();
	const BPoint field(fField->Divider() + 20, 8);
	automation::MouseDown(fField, field);
	Idle();
	const BRect item = ItemFrame(20);
	const BPoint over(item.left + 10 - 16, item.top + 5 - 40);	// field coordinates
	automation::MoveMouse(fField, over);
	automation::MouseUp(fField, over);
	Idle();
	EXPECT_EQ(LastIndex(), 20);
}

TEST_F(LevelsPopUpTest, AMenuTallerThanTheScreenScrolls)
{
	automation::SetScreen(1024, 300, B_RGB32);
	Open(BRect(100, 50, 399, 229));
	OpenMenu();
	// The first items show; the last ones a user could not reach.
	std::vector<int32> shown = Clickable();
	ASSERT_FALSE(shown.empty());
	EXPECT_EQ(shown.front(), 0);
	EXPECT_LT(shown.size(), 24u);
	EXPECT_FALSE(automation::ClickMenuItem(fMenu->ItemAt(23)));

	// The lower arrow scrolls by an item; the wheel all the way down.
	// (The screen ends at 249 in the window's coordinates.)
	const BRect first = ItemFrame(0);
	automation::ClickWindow(fWindow, BPoint(first.left + 10, 249 - 5));
	Idle();
	ASSERT_FALSE(Clickable().empty());
	EXPECT_EQ(Clickable().front(), 1);
	EXPECT_EQ(LastIndex(), -1);
	automation::ScrollWheel(fField, BPoint(fField->Divider() + 20, 100), 30);
	Idle();
	ASSERT_FALSE(Clickable().empty());
	EXPECT_EQ(Clickable().back(), 23);
	ASSERT_TRUE(automation::ClickMenuItem(fMenu->ItemAt(23)));
	Idle();
	EXPECT_EQ(LastIndex(), 23);

	// Opened from the keyboard on the marked last item, Down wraps to the
	// first, which scrolls into sight.
	ASSERT_TRUE(fWindow->Lock());
	fField->MakeFocus(true);
	fWindow->Unlock();
	automation::PressKey(automation::KEY_SPACE);
	Idle();
	ASSERT_FALSE(Clickable().empty());
	EXPECT_EQ(Clickable().back(), 23);
	EXPECT_FALSE(automation::ClickMenuItem(fMenu->ItemAt(0)));
	automation::PressKey(automation::KEY_DOWN);
	Idle();
	ASSERT_FALSE(Clickable().empty());
	EXPECT_EQ(Clickable().front(), 0);
	automation::PressKey(automation::KEY_ENTER);
	Idle();
	EXPECT_EQ(LastIndex(), 0);
	automation::SetScreen(1024, 768, B_RGB32);
}

TEST_F(MenuScenarioTest, ASubmenuWithNoRoomOnTheRightOpensToTheLeft)
{
	BMenu* music = new BMenu("Music");
	music->AddItem(new BMenuItem("A Rather Long Title", new BMessage('mus0')));
	ASSERT_TRUE(fWindow->Lock());
	fFile->AddItem(music, 1);
	fWindow->MoveTo(1024 - 110, 100);  // the screen ends 110 pixels into the window
	fWindow->Unlock();
	ASSERT_TRUE(automation::ClickMenuItem(fBar->ItemAt(0)));
	Idle();
	ASSERT_TRUE(automation::ClickMenuItem(fFile->ItemAt(1)));
	Idle();
	int32 window = 0;
	BRect parent, child;
	ASSERT_TRUE(MenuItemPlaces::Find(fFile->ItemAt(1), &window, &parent));
	ASSERT_TRUE(MenuItemPlaces::Find(music->ItemAt(0), &window, &child));
	EXPECT_LT(child.right, parent.left + 4);
	EXPECT_GE(child.left, -(1024 - 110));
	ASSERT_TRUE(automation::ClickMenuItem(music->ItemAt(0)));
	Idle();
	EXPECT_EQ(fWindow->Codes(), std::vector<uint32>{'mus0'});
}

TEST_F(LevelsPopUpTest, TheScrollArrowsShowWhichWayMoreItemsLie)
{
	automation::SetScreen(1024, 300, B_RGB32);
	Open(BRect(100, 50, 399, 229));
	OpenMenu();
	// The strips lie just outside the items a user can reach; an arrow is in
	// the text's colour where more items lie, grey where none do.
	auto arrowDark = [&](bool upper) {
		const std::vector<int32> shown = Clickable();
		const BRect edge = ItemFrame(upper ? shown.front() : shown.back());
		const float strip = 14;
		BRect area(edge.left, edge.top - strip, edge.right, edge.top - 1);
		if (!upper)
			area = BRect(edge.left, edge.bottom + 1, edge.right, edge.bottom + strip);
		area.OffsetBy(-16, -40);  // the field's coordinates
		const int32 dark = automation::CountPixels(fField, area, control_look::kText);
		const int32 grey = automation::CountPixels(fField, area, control_look::kDisabled);
		EXPECT_GT(dark + grey, 10) << "no arrow in the strip";
		return dark > 10 && grey == 0;
	};
	const struct {
		float lines;  // turned since opening
		bool upper;
		bool lower;
	} cases[] = {{0, false, true}, {3, true, true}, {30, true, false}};
	float turned = 0;
	for (const auto& c : cases) {
		SCOPED_TRACE(c.lines);
		if (c.lines > turned)
			automation::ScrollWheel(fField, BPoint(fField->Divider() + 20, 100), c.lines - turned);
		turned = c.lines;
		Idle();
		ASSERT_FALSE(Clickable().empty());
		EXPECT_EQ(arrowDark(true), c.upper);
		EXPECT_EQ(arrowDark(false), c.lower);
	}
	automation::PressKey(automation::KEY_ESCAPE);
	Idle();
	automation::SetScreen(1024, 768, B_RGB32);
}
