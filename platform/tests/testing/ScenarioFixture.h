/*
 * Gives scenario tests a window that keeps a copy of each message not handled by the system, and a
 * fixture that shows it, waits for it and quits it. The window's thread appends under a mutex
 * while the test reads snapshots. A test calls MakeWindow or sets fWindow before Show or Idle.
 */
#ifndef SCENARIO_FIXTURE_H
#define SCENARIO_FIXTURE_H

#include <app/Message.h>
#include <app/Messenger.h>
#include <interface/Window.h>
#include <testing/Automation.h>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

// A window that records every message its controls send it.
class RecordingWindow : public BWindow {
public:
	explicit RecordingWindow(const char* title, BRect frame = BRect(100, 100, 399, 299))
		: BWindow(frame, title, B_TITLED_WINDOW, B_NOT_RESIZABLE)
	{
	}

	void MessageReceived(BMessage* message) override
	{
		if ((message->what >> 24) == '_') {	 // the system's own codes
			BWindow::MessageReceived(message);
			return;
		}
		std::lock_guard<std::mutex> lock(fLock);
		fReceived.push_back(*message);
	}

	std::vector<BMessage> Received()
	{
		std::lock_guard<std::mutex> lock(fLock);
		return fReceived;
	}

	std::vector<uint32> Codes()
	{
		std::vector<uint32> codes;
		for (const BMessage& m : Received())
			codes.push_back(m.what);
		return codes;
	}

private:
	std::mutex fLock;
	std::vector<BMessage> fReceived;
};

class ScenarioTest : public ::testing::Test {
protected:
	RecordingWindow* MakeWindow(const char* title)
	{
		fWindow = new RecordingWindow(title);
		return fWindow;
	}

	void Show()
	{
		fWindow->Show();
		ASSERT_TRUE(automation::WaitForIdle(fWindow));
	}

	void Idle()
	{
		ASSERT_TRUE(automation::WaitForIdle(fWindow));
	}

	void TearDown() override
	{
		automation::ReleaseAllKeys();
		BMessenger messenger(fWindow);
		// Quit needs the window locked and deletes it, so fWindow dangles afterwards; a test that
		// calls TearDown itself must clear it.
		if (fWindow != nullptr && messenger.LockTarget())
			fWindow->Quit();
	}

	RecordingWindow* fWindow = nullptr;
};

#endif
