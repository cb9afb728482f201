#pragma once

#include "app/ZelkPage.h"

class BButton;

// The four ways of sending the order to the processor.
class PageTransmission : public ZelkPage {
public:
	explicit PageTransmission(BRect frame);

	// Mailing needs a sender address.
	void SetConnectEnabled(bool enabled);

private:
	BButton* fConnect;
};
