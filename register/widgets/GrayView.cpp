/*
 * Paints a container grey, with the low colour matching for text.
 */
#include "widgets/GrayView.h"

#include "widgets/GrayColor.h"

GrayView::GrayView(BRect frame, const char* name, uint32 resizingMode)
	: BView(frame, name, resizingMode, B_WILL_DRAW)
{
	SetViewColor(kGrayColor);
	SetLowColor(kGrayColor);
}
