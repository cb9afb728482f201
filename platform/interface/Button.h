#ifndef PLATFORM_INTERFACE_BUTTON_H
#define PLATFORM_INTERFACE_BUTTON_H

#include <interface/Control.h>

// A push button: a click, Space or Enter while focused invokes it; the
// window's default button also takes Enter typed anywhere in the window.
class BButton : public BControl {
public:
	BButton(BRect frame, const char* name, const char* label, BMessage* message,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MouseUp(BPoint where) override;
	void GetPreferredSize(float* width, float* height) override;

	virtual void MakeDefault(bool isDefault);
	bool IsDefault() const;

private:
	bool fDefault = false;
	bool fPressed = false;
};

#endif
