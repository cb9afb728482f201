#ifndef PLATFORM_INTERFACE_RADIOBUTTON_H
#define PLATFORM_INTERFACE_RADIOBUTTON_H

#include <interface/ToggleControl.h>

// One of a group of choices: turning one on turns off its siblings (the
// radio buttons with the same parent view).
class BRadioButton : public ToggleControl {
public:
	BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

	void SetValue(int32 value) override;

protected:
	int32 ClickedValue() const override;
	void DrawOnSign(BRect dot) override;
};

#endif
