#ifndef GAME_TESTS_DIALOGS_DIALOGFIXTURE_H
#define GAME_TESTS_DIALOGS_DIALOGFIXTURE_H

// Dialog windows driven headless: a live settings record with the defaults,
// an owner window that records what the dialogs tell it, and every window
// closed again at the end.

#include "base/GameMessages.h"
#include "base/NomPrefs.h"

#include <app/Message.h>
#include <app/Messenger.h>
#include <interface/Window.h>
#include <testing/Automation.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

class OwnerWindow : public BWindow {
public:
	OwnerWindow()
		: BWindow(BRect(10, 10, 109, 59), "Owner", B_TITLED_WINDOW, B_NOT_RESIZABLE)
	{
	}
	void MessageReceived(BMessage* message) override
	{
		std::lock_guard<std::mutex> lock(fLock);
		fReceived.push_back(*message);
	}
	int32 CountReceived(uint32 what)
	{
		std::lock_guard<std::mutex> lock(fLock);
		int32 count = 0;
		for (const BMessage& message : fReceived)
			count += message.what == what;
		return count;
	}

	BMessage LastReceived(uint32 what)
	{
		std::lock_guard<std::mutex> lock(fLock);
		for (auto it = fReceived.rbegin(); it != fReceived.rend(); ++it) {
			if (it->what == what)
				return *it;
		}
		return BMessage();
	}

private:
	std::mutex fLock;
	std::vector<BMessage> fReceived;
};

class DialogTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		gPrefs = DefaultPrefs();
		fOwner = MakeOwner();
		fOwner->Show();
		ASSERT_TRUE(automation::WaitForIdle(fOwner));
	}

	void TearDown() override
	{
		automation::ReleaseAllKeys();
		for (BWindow* window : {fDialog, static_cast<BWindow*>(fOwner)}) {
			BMessenger messenger(window);
			if (window != nullptr && messenger.LockTarget())
				window->Quit();
		}
		delete gPrefs;
		gPrefs = nullptr;
	}

	virtual OwnerWindow* MakeOwner() { return new OwnerWindow(); }

	// Shows a dialog and waits until it is drawn.
	void Open(BWindow* dialog)
	{
		fDialog = dialog;
		dialog->Show();
		ASSERT_TRUE(automation::WaitForIdle(dialog));
	}

	// Asks the dialog to close as its close box does, and waits for the
	// owner to hear of it.
	void CloseAndWait(uint32 closedMessage)
	{
		int32 before = fOwner->CountReceived(closedMessage);
		automation::CloseWindow(fDialog);
		EXPECT_TRUE(automation::WaitUntil([&] {
			return fOwner->CountReceived(closedMessage) == before + 1;
		}));
		fDialog = nullptr;
	}

	void PressAndWait(const char* buttonName, uint32 closedMessage)
	{
		BView* button = automation::FindView(fDialog, buttonName);
		ASSERT_NE(button, nullptr) << buttonName;
		int32 before = fOwner->CountReceived(closedMessage);
		automation::Click(button, automation::Center(button));
		EXPECT_TRUE(automation::WaitUntil([&] {
			return fOwner->CountReceived(closedMessage) == before + 1;
		}));
		fDialog = nullptr;
	}

	OwnerWindow* fOwner = nullptr;
	BWindow* fDialog = nullptr;
};

#endif
