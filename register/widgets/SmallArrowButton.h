#pragma once

#include <interface/Control.h>

// A 13 by 13 point button with a small triangle pointing up or down, as in
// the quantity and date selectors. It fires once when the mouse is released
// over it, or when Space is pressed while it has the focus; holding it down
// does not repeat.
class SmallArrowButton : public BControl {
public:
	enum {
		kUp = 0,
		kDown = 1
	};

	SmallArrowButton(BPoint origin, const char* name, BMessage* message, int32 direction);

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
	void MouseUp(BPoint where) override;

private:
	void DrawBevel(bool pressed);
	void DrawTriangle();
	void SetPressed(bool pressed);

	int32 fDirection;
	bool fTracking = false;
	bool fPressed = false;
};
