/*
 * Shows one line of text, placed afresh from the font and the bounds at each Draw. The setters
 * store and invalidate, so nothing is cached.
 */
#include <interface/StringView.h>

#include <cmath>

BStringView::BStringView(BRect frame, const char* name, const char* text, uint32 resizingMode,
	uint32 flags)
	: BView(frame, name, resizingMode, flags),
	  fText(text != nullptr ? text : "")
{
}

void BStringView::AttachedToWindow()
{
	if (Parent() != nullptr) {
		SetViewColor(Parent()->ViewColor());
		SetLowColor(Parent()->ViewColor());
	}
}

void BStringView::Draw(BRect)
{
	font_height h;
	GetFontHeight(&h);
	BRect b = Bounds();
	const float width = StringWidth(fText.c_str());
	// Centring works in whole pixels: 100 columns and a text 41 wide leave 59, so the text starts
	// floor(29.5) = 29 from the left.
	float x = b.left;
	if (fAlignment == B_ALIGN_RIGHT)
		x = b.right - width;
	else if (fAlignment == B_ALIGN_CENTER)
		x = b.left + std::floor((b.Width() + 1 - width) / 2);
	// The text hangs from the bottom edge, with just enough room for the descent.
	DrawString(fText.c_str(), BPoint(x, b.bottom - std::ceil(h.descent)));
}

void BStringView::GetPreferredSize(float* width, float* height)
{
	font_height h;
	GetFontHeight(&h);
	// Either pointer may be null when the caller wants one size only.
	if (width != nullptr)
		*width = std::ceil(StringWidth(fText.c_str()));
	if (height != nullptr)
		*height = std::ceil(h.ascent + h.descent);
}

void BStringView::SetText(const char* text)
{
	fText = text != nullptr ? text : "";
	Invalidate();
}

const char* BStringView::Text() const
{
	return fText.c_str();
}

void BStringView::SetAlignment(alignment flag)
{
	fAlignment = flag;
	Invalidate();
}

alignment BStringView::Alignment() const
{
	return fAlignment;
}
