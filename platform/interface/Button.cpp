/*
 * Paints a push button and turns a mouse press into an invocation. MouseDown starts tracking,
 * MouseMoved keeps fPressed in step with whether the mouse is inside, and MouseUp invokes only
 * when the release is inside, so dragging off cancels the click. MakeDefault keeps fDefault in
 * agreement with the window's default button.
 */
#include <interface/Button.h>

#include <interface/ControlLook.h>
#include <interface/Window.h>

#include <algorithm>
#include <cmath>

BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message,
	uint32 resizingMode, uint32 flags)
	: BControl(frame, name, label, message, resizingMode, flags)
{
}

void BButton::Draw(BRect)
{
	BRect r = Bounds();
	const rgb_color face = fPressed ? control_look::kPressedFace : control_look::kFace;
	// The default mark takes the outermost pixel, so the button itself is drawn one pixel smaller
	// within the same bounds.
	if (fDefault) {
		SetHighColor(control_look::kDefaultButtonFrame);
		StrokeRect(r);
		r.InsetBy(1, 1);
	}
	SetHighColor(IsEnabled() ? control_look::kButtonFrame : control_look::kDisabled);
	StrokeRect(r);
	r.InsetBy(1, 1);
	SetHighColor(face);
	FillRect(r);
	if (!fPressed) {
		SetHighColor(control_look::kLight);
		StrokeLine(r.LeftBottom(), r.LeftTop());
		StrokeLine(r.RightTop());
		SetHighColor(control_look::kBevelShadow);
		StrokeLine(r.RightTop() + BPoint(0, 1), r.RightBottom());
		StrokeLine(r.LeftBottom() + BPoint(1, 0));
	}
	if (IsFocus() && Window() != nullptr && Window()->IsActive()) {
		SetHighColor(control_look::kFocus);
		StrokeRect(r.InsetByCopy(2, 2), B_MIXED_COLORS);
	}
	font_height height;
	GetFontHeight(&height);
	const float width = StringWidth(Label());
	BRect b = Bounds();
	// Width() is one less than the pixels covered, hence the + 1: a label 30 wide in bounds from 0
	// to 74 starts at (75 - 30) / 2 = 22.5, floored to 22.
	BPoint where(std::floor(b.left + (b.Width() + 1 - width) / 2),
		std::floor(b.top + (b.Height() + 1 + height.ascent - height.descent) / 2));
	SetHighColor(LabelColor());
	SetLowColor(face);
	DrawString(Label(), where);
}

void BButton::MouseDown(BPoint)
{
	if (!IsEnabled())
		return;
	SetTracking(true);
	fPressed = true;
	Invalidate();
}

void BButton::MouseMoved(BPoint where, uint32, const BMessage*)
{
	if (!IsTracking())
		return;
	bool inside = Bounds().Contains(where);
	if (inside != fPressed) {
		fPressed = inside;
		Invalidate();
	}
}

void BButton::MouseUp(BPoint where)
{
	if (!IsTracking())
		return;
	// The state is reset before Invoke, so nothing that sets off finds the button still pressed.
	SetTracking(false);
	fPressed = false;
	Invalidate();
	if (Bounds().Contains(where))
		Invoke();
}

void BButton::GetPreferredSize(float* width, float* height)
{
	font_height h;
	GetFontHeight(&h);
	if (width != nullptr)
		*width = std::max(75.0f, std::ceil(StringWidth(Label())) + 20);
	if (height != nullptr)
		*height = std::ceil(h.ascent + h.descent) + 12;
}

void BButton::MakeDefault(bool isDefault)
{
	if (isDefault == fDefault)
		return;
	// Set before the window is told: if SetDefaultButton calls back here, the test above returns
	// at once and the two do not recurse.
	fDefault = isDefault;
	if (Window() != nullptr) {
		if (isDefault && Window()->DefaultButton() != this)
			Window()->SetDefaultButton(this);
		else if (!isDefault && Window()->DefaultButton() == this)
			Window()->SetDefaultButton(nullptr);
	}
	Invalidate();
}

bool BButton::IsDefault() const
{
	return fDefault;
}
