/*
 * Sizes a copy of the system's bold font, so be_bold_font itself stays unchanged.
 */
#include "widgets/TitleText.h"

#include "widgets/GrayColor.h"

#include <interface/Font.h>

TitleText::TitleText(BRect frame, const char* name, const char* text)
	: BStringView(frame, name, text)
{
	BFont font(be_bold_font);
	font.SetSize(14);
	SetFont(&font);
	SetViewColor(kGrayColor);
	SetLowColor(kGrayColor);
}
