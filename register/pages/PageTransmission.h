#pragma once

#include "pages/ZelkPage.h"

class BButton;
class BStringView;

// The four ways of sending the order to the processor.
class PageTransmission : public ZelkPage {
public:
	explicit PageTransmission(BRect frame);

	// Mailing needs a sender address.
	void SetConnectEnabled(bool enabled);

	// The line under the buttons that tells how mailing goes; empty hides it.
	void SetMailStatus(const char* text);

private:
	BButton* fConnect;
	BStringView* fMailStatus;
	bool fMailStatusShown = false;
};
