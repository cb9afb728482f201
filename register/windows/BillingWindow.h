#pragma once

#include <app/Messenger.h>
#include <interface/Window.h>

#include <string>

class EditText;

// Asks for the billing street and zip of a card, starting from the guesses
// made from the postal address. When it closes it sends both to the payment
// view, which stores them on its own thread.
class BillingWindow : public BWindow {
public:
	BillingWindow(BWindow* mainWindow, BView* payView, const std::string& street,
		const std::string& zip);

	void Show() override;
	bool QuitRequested() override;

private:
	BMessenger fPayView;
	EditText* fStreetField;
	EditText* fZipField;
};

// Sent to the payment view when the billing window has closed, with the
// strings "street" and "zip".
const uint32 MSG_BILLING_CLOSED = 'bwgn';
