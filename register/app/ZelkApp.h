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

private:
	ProductEntryList fEntries;
};
