/*
 * Draws a border around a box's bounds and, if there is a label, breaks the top edge with it. The
 * setters store the new state and invalidate, and Draw works the whole picture out again from
 * fBorder, fLabel and the current font. On attaching, the box takes over its parent's background
 * colour, which Draw also uses behind the label.
 */
#include <interface/Box.h>

#include <interface/ControlLook.h>

#include <cmath>

BBox::BBox(BRect frame, const char* name, uint32 resizingMode, uint32 flags, border_style border)
	: BView(frame, name, resizingMode, flags | B_FRAME_EVENTS),
	  fBorder(border)
{
	SetViewColor(control_look::kPanel);
	SetLowColor(control_look::kPanel);
}

BBox::~BBox() = default;

void BBox::AttachedToWindow()
{
	if (Parent() != nullptr) {
		SetViewColor(Parent()->ViewColor());
		SetLowColor(Parent()->ViewColor());
	}
}

void BBox::Draw(BRect)
{
	BRect frame = Bounds();
	font_height h;
	GetFontHeight(&h);
	// Lowers the top edge to run through the middle of the label: ascent 9 and descent 2 give
	// floor(5.5) = 5.
	if (!fLabel.empty())
		frame.top += std::floor((h.ascent + h.descent) / 2);
	switch (fBorder) {
		case B_PLAIN_BORDER:
			SetHighColor(control_look::kShadow);
			StrokeRect(frame);
			break;
		// The light rectangle lies one pixel down and right of the dark one, so the line looks
		// engraved.
		case B_FANCY_BORDER:
			SetHighColor(control_look::kShadow);
			StrokeRect(BRect(frame.left, frame.top, frame.right - 1, frame.bottom - 1));
			SetHighColor(control_look::kLight);
			StrokeRect(BRect(frame.left + 1, frame.top + 1, frame.right, frame.bottom));
			break;
		case B_NO_BORDER:
			break;
	}
	if (!fLabel.empty()) {
		const float width = StringWidth(fLabel.c_str());
		// Erases the border behind the label, so it must come after the border and before the
		// text.
		SetHighColor(ViewColor());
		FillRect(BRect(8, 0, 8 + width + 5, std::ceil(h.ascent + h.descent)));
		SetHighColor(control_look::kText);
		DrawString(fLabel.c_str(), BPoint(10, std::ceil(h.ascent)));
	}
}

void BBox::FrameResized(float, float)
{
	Invalidate();
}

void BBox::SetBorder(border_style border)
{
	fBorder = border;
	Invalidate();
}

border_style BBox::Border() const
{
	return fBorder;
}

void BBox::SetLabel(const char* label)
{
	fLabel = label != nullptr ? label : "";
	Invalidate();
}

const char* BBox::Label() const
{
	return fLabel.c_str();
}
