#include "interface/RadioButton.h"

#include <cmath>

namespace {

constexpr float kDotSize = 12;

}	// namespace

BRadioButton::BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
	uint32 resizingMode, uint32 flags)
	: BControl(frame, name, label, message, resizingMode, flags)
{
}

void BRadioButton::SetValue(int32 value)
{
	BControl::SetValue(value != 0 ? B_CONTROL_ON : B_CONTROL_OFF);
	if (value == 0)
		return;
	// Only one of a group is on; the group is the parent's radio buttons.
	for (BView* sibling = PreviousSibling(); sibling != nullptr; sibling = sibling->PreviousSibling()) {
		if (auto* radio = dynamic_cast<BRadioButton*>(sibling))
			radio->BControl::SetValue(B_CONTROL_OFF);
	}
	for (BView* sibling = NextSibling(); sibling != nullptr; sibling = sibling->NextSibling()) {
		if (auto* radio = dynamic_cast<BRadioButton*>(sibling))
			radio->BControl::SetValue(B_CONTROL_OFF);
	}
}

void BRadioButton::Draw(BRect)
{
	font_height h;
	GetFontHeight(&h);
	BRect b = Bounds();
	const float top = std::floor(b.top + (b.Height() + 1 - kDotSize) / 2);
	BRect dot(1, top, kDotSize, top + kDotSize - 1);
	SetHighColor(IsTracking() ? rgb_color{200, 200, 200, 255} : rgb_color{255, 255, 255, 255});
	FillEllipse(dot);
	SetHighColor(IsEnabled() ? rgb_color{80, 80, 80, 255} : rgb_color{160, 160, 160, 255});
	StrokeEllipse(dot);
	if (Value() == B_CONTROL_ON) {
		SetHighColor(LabelColor());
		FillEllipse(dot.InsetByCopy(3, 3));
	}
	SetHighColor(LabelColor());
	const float baseline = std::floor(b.top + (b.Height() + 1 + h.ascent - h.descent) / 2);
	DrawString(Label(), BPoint(dot.right + 6, baseline));
	if (IsFocus()) {
		SetHighColor(ui_selection_color());
		float w = StringWidth(Label());
		StrokeLine(BPoint(dot.right + 6, baseline + 2), BPoint(dot.right + 6 + w, baseline + 2));
	}
}

void BRadioButton::MouseDown(BPoint)
{
	if (!IsEnabled())
		return;
	SetTracking(true);
	Invalidate();
}

void BRadioButton::MouseUp(BPoint where)
{
	if (!IsTracking())
		return;
	SetTracking(false);
	Invalidate();
	if (Bounds().Contains(where) && Value() != B_CONTROL_ON) {
		SetValue(B_CONTROL_ON);
		Invoke();
	}
}

void BRadioButton::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes == 1 && (bytes[0] == B_SPACE || bytes[0] == B_ENTER) && IsEnabled()) {
		if (Value() != B_CONTROL_ON) {
			SetValue(B_CONTROL_ON);
			Invoke();
		}
		return;
	}
	BControl::KeyDown(bytes, numBytes);
}

void BRadioButton::GetPreferredSize(float* width, float* height)
{
	font_height h;
	GetFontHeight(&h);
	if (width != nullptr)
		*width = std::ceil(StringWidth(Label())) + kDotSize + 8;
	if (height != nullptr)
		*height = std::max(kDotSize + 2, std::ceil(h.ascent + h.descent) + 2);
}
