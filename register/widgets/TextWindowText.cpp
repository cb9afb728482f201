/*
 * Keeps a margin of 3 units round a fixed-font text: B_FRAME_EVENTS brings each resize to
 * FrameResized, which refits the text rectangle after BTextView has handled the change.
 */
#include "widgets/TextWindowText.h"

#include <interface/Font.h>

namespace {

const float kTextInset = 3;

}  // namespace

TextWindowText::TextWindowText(BRect frame)
	: BTextView(frame, nullptr, frame.OffsetToCopy(0, 0).InsetByCopy(kTextInset, kTextInset),
		B_FOLLOW_ALL, B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE)
{
	SetFontAndColor(be_fixed_font);
}

void TextWindowText::FrameResized(float width, float height)
{
	BTextView::FrameResized(width, height);
	FitTextRect();
}

void TextWindowText::FitTextRect()
{
	SetTextRect(Bounds().InsetByCopy(kTextInset, kTextInset));
}
