#pragma once

#include <interface/CheckBox.h>

// A check box that takes the plain font and the grey of its page when attached.
class GrayCheck : public BCheckBox {
public:
	GrayCheck(BRect frame, const char* name, const char* label, BMessage* message);

	void AttachedToWindow() override;
};
