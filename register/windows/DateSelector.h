#pragma once

#include "order/ExpiryDate.h"

#include <interface/View.h>

// The expiry of a card: month and year, adjusted with two arrow buttons
// after clicking the part to change.
class DateSelector : public BView {
public:
	DateSelector(BRect frame, const char* name);

	int16 Month() const { return fDate.Month(); }
	int16 Year() const { return fDate.Year(); }

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MessageReceived(BMessage* message) override;

private:
	BRect PartFrame(ExpiryDate::Part part) const;

	ExpiryDate fDate;
	ExpiryDate::Part fFocus = ExpiryDate::kNoPart;
};
