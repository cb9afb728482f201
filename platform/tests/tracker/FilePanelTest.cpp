/*
 * Shows a save panel on a prepared folder, works it by clicks and keys, and checks the messages
 * that arrive at a recording target window. Set-up fills the folder, opens the panel and finds its
 * list view; the helpers read or click that list under the panel's window lock and turn a message
 * into one comparable string. The panel and the target handle input on their own threads, so the
 * tests wait for a message, a window or a state before checking it.
 */
#include "ServicesFixture.h"

#include <app/AppDefs.h>
#include <app/Messenger.h>
#include <interface/Button.h>
#include <storage/EntryRef.h>
#include <tracker/FilePanel.h>
#include <tracker/FolderListView.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

class FilePanelTest : public ServicesTest {
protected:
	void SetUp() override
	{
		ServicesTest::SetUp();
		std::filesystem::create_directory(PathOf("Orders"));
		WriteFile(PathOf("old.txt"), "an older and longer text");
		// There to be left out: the row names expected below do not contain it.
		WriteFile(PathOf(".hidden"), "");
		fTarget = new RecorderWindow();
		fTarget->Show();
		BMessenger target(fTarget);
		// The panel copies the messenger, so the local one may go away at the end of this method.
		fPanel = std::make_unique<BFilePanel>(B_SAVE_PANEL, &target);
		fPanel->SetPanelDirectory(fFolder.c_str());
		fPanel->SetSaveText("Registration Info");
		fPanel->Show();
		ASSERT_TRUE(automation::WaitForWindow("Save"));
		ASSERT_TRUE(automation::WaitForIdle(fPanel->Window()));
		// The view is found by its name and the cast checks nothing, so the name must stay that of
		// a FolderListView.
		fList = static_cast<FolderListView*>(automation::FindView(fPanel->Window(), "folder list"));
		ASSERT_NE(fList, nullptr);
	}

	void TearDown() override
	{
		// The panel goes first, while the window its messages are sent to still exists.
		fPanel.reset();
		BMessenger messenger(fTarget);
		// Locking through a messenger fails when the window is already gone. Quit() needs the lock
		// and deletes the window, so no Unlock() follows.
		if (messenger.LockTarget())
			fTarget->Quit();
		ServicesTest::TearDown();
	}

	// Clicks the list row showing name; false when it is not shown.
	bool ClickRow(const std::string& name)
	{
		// Stays invalid when no row has the name, which is how the search reports that nothing was
		// found.
		BRect frame;
		if (!fPanel->Window()->Lock())
			return false;
		const auto& rows = fList->Rows();
		for (size_t i = 0; i < rows.size(); i++) {
			if (rows[i].name == name)
				frame = fList->RowFrame(int32(i));
		}
		// The lock is given back before the click, because the panel's thread needs it to handle
		// that click.
		fPanel->Window()->Unlock();
		if (!frame.IsValid())
			return false;
		automation::Click(fList, frame.LeftTop() + BPoint(6, 6));
		return automation::WaitForIdle(fPanel->Window());
	}

	std::string Folder()
	{
		entry_ref ref;
		fPanel->GetPanelDirectory(&ref);
		return ref.Path();
	}

	// Copies the names under the lock; the result is empty when the panel's window can no longer
	// be locked.
	std::vector<std::string> RowNames()
	{
		std::vector<std::string> names;
		if (fPanel->Window()->Lock()) {
			for (const auto& row : fList->Rows())
				names.push_back(row.name);
			fPanel->Window()->Unlock();
		}
		return names;
	}

	void Press(const char* button)
	{
		// Buttons are found by view name, "default" or "cancel", so a changed label does not
		// matter here.
		automation::Click(automation::FindView(fPanel->Window(), button),
			BPoint(10, 10));
		ASSERT_TRUE(automation::WaitForIdle(fPanel->Window()));
	}

	// The what, "directory" path and "name" of a message.
	static std::string Describe(const BMessage& message)
	{
		entry_ref directory;
		const char* name = "";
		message.FindRef("directory", &directory);
		message.FindString("name", &name);
		// Takes the code apart from its highest byte down, so 'SAVE' reads "SAVE"; the fifth byte
		// ends the string. Fields the message lacks stay empty in the result.
		char what[5] = {char(message.what >> 24), char(message.what >> 16),
			char(message.what >> 8), char(message.what), 0};
		return std::string(what) + " " + directory.Path() + " " + name;
	}

	// A plain pointer, since a window deletes itself in Quit().
	RecorderWindow* fTarget = nullptr;
	std::unique_ptr<BFilePanel> fPanel;
	// Owned by the panel's window and valid only as long as fPanel is.
	FolderListView* fList = nullptr;
};

}  // namespace

TEST_F(FilePanelTest, SavesTheNameIntoTheFolderItShows)
{
	EXPECT_TRUE(fPanel->IsShowing());
	EXPECT_EQ(RowNames(), (std::vector<std::string>{"..", "Orders", "old.txt"}));

	// Into a folder and back out by "..".
	ASSERT_TRUE(ClickRow("Orders"));
	EXPECT_TRUE(automation::WaitUntil([&] { return Folder() == PathOf("Orders"); }));
	EXPECT_EQ(RowNames(), (std::vector<std::string>{".."}));
	ASSERT_TRUE(ClickRow(".."));
	EXPECT_TRUE(automation::WaitUntil([&] { return Folder() == fFolder; }));

	ASSERT_TRUE(ClickRow("Orders"));
	ASSERT_TRUE(automation::WaitUntil([&] { return Folder() == PathOf("Orders"); }));
	Press("default");
	BMessage message;
	ASSERT_TRUE(fTarget->WaitForMessage(1, &message));
	EXPECT_EQ(Describe(message), "SAVE " + PathOf("Orders") + " Registration Info");
	// The message is sent before the panel hides, so having received it does not yet mean that the
	// window is gone.
	EXPECT_TRUE(automation::WaitUntil([&] { return !fPanel->IsShowing(); }));

	// Shown again it keeps its folder; Enter in the name field saves too.
	fPanel->Show();
	ASSERT_TRUE(automation::WaitForWindow("Save"));
	automation::PressKey(automation::KEY_ENTER);
	// Messages are counted from the start of the test, so the second save waits for number 2.
	ASSERT_TRUE(fTarget->WaitForMessage(2, &message));
	EXPECT_EQ(Describe(message), "SAVE " + PathOf("Orders") + " Registration Info");
}

TEST_F(FilePanelTest, AsksBeforeReplacingAFile)
{
	ASSERT_TRUE(ClickRow("old.txt"));  // a file's row takes its name
	Press("default");
	ASSERT_TRUE(automation::PressAlertButton("Cancel"));
	EXPECT_NE(automation::AlertTexts().back().find("\"old.txt\" already exists"),
		std::string::npos);
	ASSERT_TRUE(automation::WaitForIdle(fPanel->Window()));
	EXPECT_TRUE(fPanel->IsShowing());
	EXPECT_TRUE(fTarget->Received().empty());

	// The name is still in the field after Cancel, so the same button asks again.
	Press("default");
	ASSERT_TRUE(automation::PressAlertButton("Replace"));
	BMessage message;
	ASSERT_TRUE(fTarget->WaitForMessage(1, &message));
	EXPECT_EQ(Describe(message), "SAVE " + fFolder + " old.txt");
}

TEST_F(FilePanelTest, CancelEscapeAndTheCloseBoxEachSendCancel)
{
	struct Case {
		const char* way;
		std::function<void()> act;
	};
	const std::vector<Case> cases = {
		{"button", [&] { Press("cancel"); }},
		{"escape", [&] { automation::PressKey(automation::KEY_ESCAPE); }},
		{"close box", [&] { automation::CloseWindow(fPanel->Window()); }},
	};
	size_t count = 0;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.way);
		fPanel->Show();
		ASSERT_TRUE(automation::WaitForWindow("Save"));
		c.act();
		BMessage message;
		// The count goes up before each wait, so each way of closing must add a message of its
		// own. Show() at the start of the round is needed because the cancel before it hid the
		// panel.
		ASSERT_TRUE(fTarget->WaitForMessage(++count, &message));
		EXPECT_EQ(message.what, uint32(B_CANCEL));
		int32 oldWhat = 0;
		message.FindInt32("old_what", &oldWhat);
		// The panel has no message of its own here, so "old_what" falls back to the code of a save
		// panel.
		EXPECT_EQ(uint32(oldWhat), uint32(B_SAVE_REQUESTED));
		EXPECT_TRUE(automation::WaitUntil([&] { return !fPanel->IsShowing(); }));
	}
}

TEST_F(FilePanelTest, NamesThatAreNotOneEntryAreRefused)
{
	// An empty name, the parent folder and two names with a slash: each would save nowhere or
	// outside the folder shown. One beep is expected for each, and no message or hiding after all
	// four.
	for (const char* bad : {"", "..", "../escape", "a/b"}) {
		SCOPED_TRACE(bad);
		int32 beeps = automation::BeepCount();
		fPanel->SetSaveText(bad);
		Press("default");
		EXPECT_TRUE(automation::WaitUntil([&] { return automation::BeepCount() == beeps + 1; }));
	}
	EXPECT_TRUE(fTarget->Received().empty());
	EXPECT_TRUE(fPanel->IsShowing());
}

TEST_F(FilePanelTest, ItsOwnMessageAndADirectoryThatIsNoFolder)
{
	// A path that is no folder leaves the panel where it was.
	fPanel->SetPanelDirectory(PathOf("old.txt").c_str());
	fPanel->SetPanelDirectory(PathOf("missing").c_str());
	EXPECT_EQ(Folder(), fFolder);

	// Differs from 'SAVE' in one letter's case, so the default code cannot pass for it. The extra
	// field shows that the whole message is sent and not just its code.
	BMessage custom('sAVE');
	custom.AddInt32("page", 3);
	fPanel->SetMessage(&custom);
	Press("default");
	BMessage message;
	ASSERT_TRUE(fTarget->WaitForMessage(1, &message));
	EXPECT_EQ(Describe(message), "sAVE " + fFolder + " Registration Info");
	int32 page = 0;
	EXPECT_EQ(message.FindInt32("page", &page), B_OK);
	EXPECT_EQ(page, 3);
}
