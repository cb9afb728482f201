#include "dialogs/DialogSlot.h"

#include <testing/Automation.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// A window that says when it becomes the active one, so that a test waits
// for that event rather than for a clock; the bound only keeps a broken run
// from hanging.
class ActivationWindow : public BWindow {
public:
	explicit ActivationWindow(const char* title)
		: BWindow(BRect(20, 20, 119, 79), title, B_TITLED_WINDOW, B_NOT_RESIZABLE)
	{
	}

	void WindowActivated(bool active) override
	{
		std::lock_guard<std::mutex> lock(fLock);
		fActive = active;
		fChanged.notify_all();
	}

	bool WaitUntilActive()
	{
		std::unique_lock<std::mutex> lock(fLock);
		return fChanged.wait_for(lock, std::chrono::minutes(2), [this] { return fActive; });
	}

private:
	std::mutex fLock;
	std::condition_variable fChanged;
	bool fActive = false;
};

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

	ActivationWindow* dialog = new ActivationWindow("Dialog");
	dialog->Show();
	ASSERT_TRUE(dialog->WaitUntilActive());
	slot.Set(dialog);
	ActivationWindow* other = new ActivationWindow("Other");
	other->Show();
	ASSERT_TRUE(other->WaitUntilActive());
	// The dialog has handled its deactivation: the slot's lock is free.
	ASSERT_TRUE(automation::WaitForIdle(dialog));

	EXPECT_TRUE(slot.Activate());
	EXPECT_TRUE(dialog->WaitUntilActive());

	for (BWindow* window : {static_cast<BWindow*>(dialog), static_cast<BWindow*>(other)}) {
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

}  // namespace
