#ifndef PLATFORM_INTERFACE_TOGGLECONTROL_H
#define PLATFORM_INTERFACE_TOGGLECONTROL_H

#include <interface/Control.h>

// What check boxes and radio buttons share: a mark before the label, a press
// that counts only when released inside, and Space or Enter doing what a
// click does. A subclass says what a click turns it to and how "on" is marked.
class ToggleControl : public BControl {
public:
	enum mark_shape {
		MARK_BOX,
		MARK_DOT
	};

	ToggleControl(BRect frame, const char* name, const char* label, BMessage* message,
		uint32 resizingMode, uint32 flags, mark_shape shape);

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseUp(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void GetPreferredSize(float* width, float* height) override;

protected:
	// The value a click gives; a click that leaves the value as it is sends nothing.
	virtual int32 ClickedValue() const = 0;
	// Draws what shows the control on, within the mark, in the current high colour.
	virtual void DrawOnSign(BRect mark) = 0;

private:
	void DrawMark(BRect mark);
	void Click();

	mark_shape fShape;
};

#endif
