/*
 * Gives a check box its page's look once it is in a window.
 */
#include "widgets/GrayCheck.h"

#include "widgets/GrayColor.h"

#include <interface/Font.h>

GrayCheck::GrayCheck(BRect frame, const char* name, const char* label, BMessage* message)
	: BCheckBox(frame, name, label, message)
{
}

void GrayCheck::AttachedToWindow()
{
	BCheckBox::AttachedToWindow();
	// Set after the base call, which can take the parent's colours.
	SetFont(be_plain_font);
	SetViewColor(kGrayColor);
	SetLowColor(kGrayColor);
}
