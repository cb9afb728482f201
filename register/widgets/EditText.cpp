/*
 * Builds a bordered box around its text, and shows or hides both together.
 */
#include "widgets/EditText.h"

#include "widgets/AlignedText.h"

EditText::EditText(BRect frame, const char* name, const char* text, bool rightAligned)
	: BBox(frame, nullptr, B_FOLLOW_LEFT | B_FOLLOW_TOP,
		B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE_JUMP, B_FANCY_BORDER)
{
	BRect inner = Bounds().InsetByCopy(1, 1);
	BRect textRect = inner.OffsetToCopy(0, 0).InsetByCopy(2, 1);
	fText = new AlignedText(inner, name, textRect, rightAligned);
	fText->SetText(text != nullptr ? text : "");
	AddChild(fText);
}

void EditText::Show()
{
	BBox::Show();
	fText->Show();
}

void EditText::Hide()
{
	// BView counts hides, so each Hide needs its own Show, for text and box alike.
	fText->Hide();
	BBox::Hide();
}
