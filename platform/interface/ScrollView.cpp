/*
 * Wraps a target view in a border and optional scroll bars. The constructor sizes its own frame
 * from the target's, moves the target inside and adds the bars as children; each bar scrolls the
 * target directly, so no scrolling passes through here.
 */
#include <interface/ScrollView.h>

#include <interface/ScrollBar.h>

namespace {

float BorderWidth(border_style border)
{
	switch (border) {
		case B_FANCY_BORDER:
			return 2;
		case B_PLAIN_BORDER:
			return 1;
		default:
			return 0;
	}
}

BRect FrameAround(BView* target, bool horizontal, bool vertical, border_style border)
{
	// Read before the constructor moves the target, so the scroll view is built around the place
	// where it stood.
	BRect frame = target != nullptr ? target->Frame() : BRect(0, 0, 0, 0);
	const float b = BorderWidth(border);
	frame.InsetBy(-b, -b);
	if (vertical)
		frame.right += B_V_SCROLL_BAR_WIDTH;
	if (horizontal)
		frame.bottom += B_H_SCROLL_BAR_HEIGHT;
	return frame;
}

}  // namespace

BScrollView::BScrollView(const char* name, BView* target, uint32 resizingMode, uint32 flags,
	bool horizontal, bool vertical, border_style border)
	: BView(FrameAround(target, horizontal, vertical, border), name, resizingMode,
		flags | B_WILL_DRAW | B_FRAME_EVENTS),
	  fTarget(target),
	  fBorder(border)
{
	SetViewColor(ui_background_color());
	const float b = BorderWidth(border);
	BRect bounds = Bounds();
	if (target != nullptr) {
		target->MoveTo(b, b);
		AddChild(target);
	}
	const float innerRight = bounds.right - b - (vertical ? B_V_SCROLL_BAR_WIDTH : 0);
	const float innerBottom = bounds.bottom - b - (horizontal ? B_H_SCROLL_BAR_HEIGHT : 0);
	if (vertical) {
		// For a target 100 pixels wide with a fancy border, the target covers 2 to 101, the bar
		// 102 to 115, and the border ends at 117. The range starts as 0 to 0, which shows the bar
		// disabled until SetRange is called.
		fVertical = new BScrollBar(BRect(innerRight + 1, b, bounds.right - b, innerBottom),
			"_VSB_", target, 0, 0, B_VERTICAL);
		AddChild(fVertical);
	}
	if (horizontal) {
		fHorizontal = new BScrollBar(BRect(b, innerBottom + 1, innerRight, bounds.bottom - b),
			"_HSB_", target, 0, 0, B_HORIZONTAL);
		AddChild(fHorizontal);
	}
}

BScrollView::~BScrollView() = default;

void BScrollView::Draw(BRect)
{
	BRect b = Bounds();
	switch (fBorder) {
		case B_FANCY_BORDER:
			SetHighColor(ui_shadow_color());
			StrokeRect(b);
			SetHighColor(0, 0, 0);
			StrokeRect(b.InsetByCopy(1, 1));
			break;
		case B_PLAIN_BORDER:
			SetHighColor(0, 0, 0);
			StrokeRect(b);
			break;
		case B_NO_BORDER:
			break;
	}
}

BScrollBar* BScrollView::ScrollBar(orientation direction) const
{
	return direction == B_HORIZONTAL ? fHorizontal : fVertical;
}

BView* BScrollView::Target() const
{
	return fTarget;
}

border_style BScrollView::Border() const
{
	return fBorder;
}
