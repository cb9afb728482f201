/*
 * Builds a read-only paragraph whose empty MouseDown keeps clicks from reaching BTextView, and
 * which shows a null text as an empty one.
 */
#include "widgets/WrapText.h"

#include "widgets/GrayColor.h"

#include <interface/Font.h>

WrapText::WrapText(BRect frame, const char* name, const char* text)
	: BTextView(frame, name, frame.OffsetToCopy(0, 0), B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW)
{
	SetWordWrap(true);
	SetFontAndColor(be_plain_font);
	MakeEditable(false);
	MakeSelectable(false);
	SetViewColor(kGrayColor);
	SetLowColor(kGrayColor);
	SetText(text != nullptr ? text : "");
}

void WrapText::MouseDown(BPoint)
{
}
