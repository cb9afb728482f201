/*
 * Gives a label its page's look once it is in a window.
 */
#include "widgets/GrayLabel.h"

#include "widgets/GrayColor.h"

#include <interface/Font.h>

GrayLabel::GrayLabel(BRect frame, const char* name, const char* text)
	: BStringView(frame, name, text)
{
}

void GrayLabel::AttachedToWindow()
{
	BStringView::AttachedToWindow();
	// Set after the base call, which can change the colours itself.
	SetFont(be_plain_font);
	SetViewColor(kGrayColor);
	SetLowColor(kGrayColor);
}
