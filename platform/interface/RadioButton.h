#ifndef PLATFORM_INTERFACE_RADIOBUTTON_H
#define PLATFORM_INTERFACE_RADIOBUTTON_H

#include <interface/Control.h>

// One of a group of choices: turning one on turns off its siblings (the
// radio buttons with the same parent view).
class BRadioButton : public BControl {
public:
	BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseUp(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void SetValue(int32 value) override;
	void GetPreferredSize(float* width, float* height) override;
};

#endif
