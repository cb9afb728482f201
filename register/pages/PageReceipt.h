#pragma once

#include "pages/ZelkPage.h"

class BCheckBox;
class BStringView;

// Whether a postcard receipt is sent, for a dollar.
class PageReceipt : public ZelkPage {
public:
	explicit PageReceipt(BRect frame);

	bool ReceiptChecked() const;

	// A forced receipt is checked and cannot be declined; it stays checked
	// when the force is lifted.
	void SetForced(bool forced);

	void AttachedToWindow() override;
	void MessageReceived(BMessage* message) override;

private:
	void UpdateLabel();

	BCheckBox* fBox;
	BStringView* fLabel;
};
