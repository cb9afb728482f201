#include "dialogs/DialogSlot.h"

#include <testing/Automation.h>

#include <gtest/gtest.h>

namespace {

BWindow* ShownWindow(const char* title)
{
	BWindow* window = new BWindow(BRect(20, 20, 119, 79), title, B_TITLED_WINDOW,
		B_NOT_RESIZABLE);
	window->Show();
	EXPECT_TRUE(automation::WaitForIdle(window));
	return window;
}

TEST(DialogSlot, AnOpenDialogIsBroughtToTheFront)
{
	DialogSlot<BWindow> slot;
	EXPECT_FALSE(slot.Activate());

	BWindow* dialog = ShownWindow("Dialog");
	slot.Set(dialog);
	BWindow* other = ShownWindow("Other");
	ASSERT_TRUE(automation::WaitUntil([&] { return automation::ActiveWindow() == other; }));

	EXPECT_TRUE(slot.Activate());
	EXPECT_TRUE(automation::WaitUntil([&] { return automation::ActiveWindow() == dialog; }));

	for (BWindow* window : {dialog, other}) {
		window->Lock();
		window->Quit();
	}
}

TEST(DialogSlot, ADialogGoneBeforeItsClosedMessageIsNotTouched)
{
	// The dialog quits; the owner still holds the slot because it has not
	// read the dialog's "closed" message yet.
	DialogSlot<BWindow> slot;
	BWindow* dialog = ShownWindow("Gone");
	slot.Set(dialog);
	dialog->Lock();
	dialog->Quit();
	ASSERT_TRUE(automation::WaitForWindowGone("Gone"));

	bool ran = false;
	EXPECT_FALSE(slot.WithLocked([&](BWindow*) { ran = true; }));
	EXPECT_FALSE(ran);
	EXPECT_TRUE(slot.IsEmpty());
	EXPECT_FALSE(slot.Activate());	// so the owner makes a new one
}

}	// namespace
