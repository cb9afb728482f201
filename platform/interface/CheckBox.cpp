/*
 * Supplies what a check box adds to ToggleControl: the value a click leads to and the tick drawn
 * when it is on.
 */
#include <interface/CheckBox.h>

BCheckBox::BCheckBox(BRect frame, const char* name, const char* label, BMessage* message,
	uint32 resizingMode, uint32 flags)
	: ToggleControl(frame, name, label, message, resizingMode, flags, MARK_BOX)
{
}

int32 BCheckBox::ClickedValue() const
{
	// A value other than B_CONTROL_ON counts as off, so the next click turns it on.
	return Value() == B_CONTROL_ON ? B_CONTROL_OFF : B_CONTROL_ON;
}

void BCheckBox::DrawOnSign(BRect box)
{
	SetPenSize(2);
	StrokeLine(BPoint(box.left + 3, box.top + 5), BPoint(box.left + 5, box.bottom - 3));
	StrokeLine(BPoint(box.right - 2, box.top + 2));
	SetPenSize(1);
}
