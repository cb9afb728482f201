/*
 * Gives the pages their common gray background and a check that passes unless a page overrides it.
 */
#include "pages/ZelkPage.h"

#include "widgets/GrayColor.h"

ZelkPage::ZelkPage(BRect frame, const char* name)
	: BView(frame, name, B_FOLLOW_ALL, B_WILL_DRAW)
{
}

void ZelkPage::AttachedToWindow()
{
	BView::AttachedToWindow();
	SetViewColor(kGrayColor);
	SetLowColor(kGrayColor);
}

bool ZelkPage::Validate(bool)
{
	return true;
}
