#pragma once

#include "order/ExpiryDate.h"

#include <interface/View.h>

// The expiry of a card: month and year, adjusted with two arrow buttons
// after clicking the part to change. From the keyboard: Tab to it (the
// month is the part), Left and Right choose the part, Up and Down change it.
class DateSelector : public BView {
public:
	DateSelector(BRect frame, const char* name);

	int16 Month() const { return fDate.Month(); }
	int16 Year() const { return fDate.Year(); }

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void MakeFocus(bool focus = true) override;
	void MessageReceived(BMessage* message) override;

private:
	BRect PartFrame(ExpiryDate::Part part) const;
	void FocusPart(ExpiryDate::Part part);

	ExpiryDate fDate;
	ExpiryDate::Part fFocus = ExpiryDate::kNoPart;
};
