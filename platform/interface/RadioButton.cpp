#include <interface/RadioButton.h>

BRadioButton::BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
	uint32 resizingMode, uint32 flags)
	: ToggleControl(frame, name, label, message, resizingMode, flags, MARK_DOT)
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

// A click turns a radio button on, never off.
int32 BRadioButton::ClickedValue() const
{
	return B_CONTROL_ON;
}

void BRadioButton::DrawOnSign(BRect dot)
{
	FillEllipse(dot.InsetByCopy(3, 3));
}
