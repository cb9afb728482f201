#include "ScenarioFixture.h"

#include <interface/Menu.h>
#include <interface/MenuBar.h>
#include <interface/MenuField.h>
#include <interface/MenuItem.h>
#include <interface/PopUpMenu.h>

namespace {

int32 IndexField(const BMessage& message)
{
	int32 index = -1;
	message.FindInt32("index", &index);
	return index;
}

}	// namespace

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
	EXPECT_FALSE(automation::ClickMenuItem(fQuit));	// closed again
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
	ASSERT_TRUE(automation::ClickMenuItem(fFile->ItemAt(1)));		// opens the submenu
	Idle();
	ASSERT_TRUE(automation::ClickMenuItem(music->ItemAt(1)));
	Idle();
	ASSERT_EQ(fWindow->Codes(), std::vector<uint32>{'mus1'});
	EXPECT_EQ(IndexField(fWindow->Received()[0]), 1);
	EXPECT_TRUE(music->ItemAt(1)->IsMarked());
	ASSERT_TRUE(fWindow->Lock());
	music->ItemAt(0)->SetMarked(true);
	EXPECT_FALSE(music->ItemAt(1)->IsMarked());	// one mark in radio mode
	EXPECT_EQ(music->FindMarked(), music->ItemAt(0));
	fWindow->Unlock();
}
