#ifndef PLATFORM_INTERFACE_CHECKBOX_H
#define PLATFORM_INTERFACE_CHECKBOX_H

#include <interface/ToggleControl.h>

// A box that a click or Space turns on and off, then invokes.
class BCheckBox : public ToggleControl {
public:
	BCheckBox(BRect frame, const char* name, const char* label, BMessage* message,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

protected:
	int32 ClickedValue() const override;
	void DrawOnSign(BRect box) override;
};

#endif
