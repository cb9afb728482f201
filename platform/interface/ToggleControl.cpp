/*
 * Draws a mark with a label beside it and turns presses and keys into clicks. MouseDown only
 * starts tracking; MouseUp ends it and, inside the bounds, goes to Click, as KeyDown does
 * directly. Click asks the subclass for the new value and invokes the control only if it differs.
 */
#include <interface/ToggleControl.h>

#include <interface/ControlLook.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMarkSize = 12;
constexpr float kLabelGap = 6;	// between the mark and the label

}  // namespace

ToggleControl::ToggleControl(BRect frame, const char* name, const char* label,
	BMessage* message, uint32 resizingMode, uint32 flags, mark_shape shape)
	: BControl(frame, name, label, message, resizingMode, flags),
	  fShape(shape)
{
}

void ToggleControl::Draw(BRect)
{
	font_height h;
	GetFontHeight(&h);
	BRect b = Bounds();
	// Centres the mark: in a height of 20 pixels it covers rows 4 to 15.
	const float top = std::floor(b.top + (b.Height() + 1 - kMarkSize) / 2);
	const BRect mark(1, top, kMarkSize, top + kMarkSize - 1);
	DrawMark(mark);
	SetHighColor(LabelColor());
	const float baseline = std::floor(b.top + (b.Height() + 1 + h.ascent - h.descent) / 2);
	const float left = mark.right + kLabelGap;
	DrawString(Label(), BPoint(left, baseline));
	if (IsFocus()) {
		SetHighColor(control_look::kFocus);
		StrokeLine(BPoint(left, baseline + 2), BPoint(left + StringWidth(Label()), baseline + 2));
	}
}

void ToggleControl::MouseDown(BPoint)
{
	if (!IsEnabled())
		return;
	SetTracking(true);
	Invalidate();
}

void ToggleControl::MouseUp(BPoint where)
{
	// A release without a press that began here does nothing.
	if (!IsTracking())
		return;
	SetTracking(false);
	Invalidate();
	if (Bounds().Contains(where))
		Click();
}

void ToggleControl::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes == 1 && (bytes[0] == B_SPACE || bytes[0] == B_ENTER) && IsEnabled()) {
		Click();
		return;
	}
	BControl::KeyDown(bytes, numBytes);
}

void ToggleControl::GetPreferredSize(float* width, float* height)
{
	font_height h;
	GetFontHeight(&h);
	// The label starts at kMarkSize + kLabelGap, so 8 leaves 2 pixels to spare.
	if (width != nullptr)
		*width = std::ceil(StringWidth(Label())) + kMarkSize + 8;
	if (height != nullptr)
		*height = std::max(kMarkSize + 2, std::ceil(h.ascent + h.descent) + 2);
}

void ToggleControl::DrawMark(BRect mark)
{
	SetHighColor(IsTracking() ? control_look::kPressedMarkFace : control_look::kMarkFace);
	if (fShape == MARK_BOX)
		FillRect(mark);
	else
		FillEllipse(mark);
	SetHighColor(IsEnabled() ? control_look::kMarkFrame : control_look::kDisabled);
	if (fShape == MARK_BOX)
		StrokeRect(mark);
	else
		StrokeEllipse(mark);
	if (Value() == B_CONTROL_ON) {
		// Set just before the call, since DrawOnSign relies on the current high colour.
		SetHighColor(LabelColor());
		DrawOnSign(mark);
	}
}

void ToggleControl::Click()
{
	const int32 value = ClickedValue();
	if (value == Value())
		return;
	// The value is set before Invoke, so whoever handles the message finds the new one.
	SetValue(value);
	Invoke();
}
