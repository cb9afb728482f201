#pragma once

#include "order/ProductEntry.h"

#include <app/Application.h>

// The order tool: loads its products and opens the order window.
class ZelkApp : public BApplication {
public:
	ZelkApp();

	void MessageReceived(BMessage* message) override;
	void AboutRequested() override;
	bool QuitRequested() override;

	// What the process ends with: 0, or 1 when it could not start.
	int ExitStatus() const { return fStartFailed ? 1 : 0; }

private:
	ProductEntryList fEntries;
	bool fStartFailed = false;
};
