#pragma once

#include "order/ProductEntry.h"

#include <app/Application.h>
#include <kernel/OS.h>

#include <atomic>
#include <mutex>
#include <vector>

// The order tool: loads its products and opens the order window.
class ZelkApp : public BApplication {
public:
	ZelkApp();
	// Waits for the order window's thread and every print thread: none
	// outlives the application.
	~ZelkApp() override;

	// Called by the order window, on its thread, for each print it starts.
	void AdoptPrintThread(thread_id thread);

	void MessageReceived(BMessage* message) override;
	void AboutRequested() override;
	bool QuitRequested() override;

	// Called by the order window, on its thread, when the buyer's details
	// could not be kept at quit.
	void SettingsLost() { fSettingsLost = true; }

	// What the process ends with: 0, or 1 when it could not start or the
	// buyer's details could not be kept.
	int ExitStatus() const { return fStartFailed || fSettingsLost ? 1 : 0; }

private:
	ProductEntryList fEntries;
	bool fStartFailed = false;
	std::atomic<bool> fSettingsLost{false};
	thread_id fWindowThread = -1;
	std::mutex fPrintLock;
	std::vector<thread_id> fPrintThreads;
};
