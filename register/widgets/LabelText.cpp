/*
 * Sets a label's font and colours in the constructor, without waiting for a window.
 */
#include "widgets/LabelText.h"

#include "widgets/GrayColor.h"

#include <interface/Font.h>

LabelText::LabelText(BRect frame, const char* name, const char* text, uint32 resizingMode)
	: BStringView(frame, name, text, resizingMode)
{
	SetFont(be_plain_font);
	SetViewColor(kGrayColor);
	SetLowColor(kGrayColor);
}
