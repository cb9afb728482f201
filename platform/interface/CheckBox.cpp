#include "interface/CheckBox.h"

#include <cmath>

namespace {

constexpr float kBoxSize = 12;

}	// namespace

BCheckBox::BCheckBox(BRect frame, const char* name, const char* label, BMessage* message,
	uint32 resizingMode, uint32 flags)
	: BControl(frame, name, label, message, resizingMode, flags)
{
}

void BCheckBox::Draw(BRect)
{
	font_height h;
	GetFontHeight(&h);
	BRect b = Bounds();
	const float top = std::floor(b.top + (b.Height() + 1 - kBoxSize) / 2);
	BRect box(1, top, kBoxSize, top + kBoxSize - 1);
	SetHighColor(IsTracking() ? rgb_color{200, 200, 200, 255} : rgb_color{255, 255, 255, 255});
	FillRect(box);
	SetHighColor(IsEnabled() ? rgb_color{80, 80, 80, 255} : rgb_color{160, 160, 160, 255});
	StrokeRect(box);
	if (Value() == B_CONTROL_ON) {
		SetHighColor(LabelColor());
		SetPenSize(2);
		StrokeLine(BPoint(box.left + 3, box.top + 5), BPoint(box.left + 5, box.bottom - 3));
		StrokeLine(BPoint(box.right - 2, box.top + 2));
		SetPenSize(1);
	}
	SetHighColor(LabelColor());
	const float baseline = std::floor(b.top + (b.Height() + 1 + h.ascent - h.descent) / 2);
	DrawString(Label(), BPoint(box.right + 6, baseline));
	if (IsFocus()) {
		SetHighColor(ui_selection_color());
		float w = StringWidth(Label());
		StrokeLine(BPoint(box.right + 6, baseline + 2), BPoint(box.right + 6 + w, baseline + 2));
	}
}

void BCheckBox::MouseDown(BPoint)
{
	if (!IsEnabled())
		return;
	SetTracking(true);
	Invalidate();
}

void BCheckBox::MouseUp(BPoint where)
{
	if (!IsTracking())
		return;
	SetTracking(false);
	Invalidate();
	if (Bounds().Contains(where)) {
		SetValue(Value() == B_CONTROL_ON ? B_CONTROL_OFF : B_CONTROL_ON);
		Invoke();
	}
}

void BCheckBox::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes == 1 && (bytes[0] == B_SPACE || bytes[0] == B_ENTER) && IsEnabled()) {
		SetValue(Value() == B_CONTROL_ON ? B_CONTROL_OFF : B_CONTROL_ON);
		Invoke();
		return;
	}
	BControl::KeyDown(bytes, numBytes);
}

void BCheckBox::GetPreferredSize(float* width, float* height)
{
	font_height h;
	GetFontHeight(&h);
	if (width != nullptr)
		*width = std::ceil(StringWidth(Label())) + kBoxSize + 8;
	if (height != nullptr)
		*height = std::max(kBoxSize + 2, std::ceil(h.ascent + h.descent) + 2);
}
