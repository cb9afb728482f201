/*
 * Draws a list item as one line of text. Update measures the font and stores the baseline that
 * DrawItem uses, so it has to run first, and again after a font change.
 */
#include <interface/StringItem.h>

#include <interface/ControlLook.h>
#include <interface/View.h>

#include <cmath>

BStringItem::BStringItem(const char* text, uint32 outlineLevel, bool expanded)
	: BListItem(outlineLevel, expanded),
	  fText(text != nullptr ? text : "")
{
}

BStringItem::~BStringItem() = default;

void BStringItem::DrawItem(BView* owner, BRect frame, bool complete)
{
	const rgb_color low = owner->LowColor();
	// An unselected item is cleared only for a complete redraw.
	if (IsSelected() || complete) {
		owner->SetHighColor(IsSelected() ? control_look::kListSelection : owner->ViewColor());
		owner->FillRect(frame);
	}
	owner->SetHighColor(IsEnabled() ? control_look::kText : control_look::kDisabled);
	// Level 2 starts the text 24 pixels in: 4 plus 2 * 10.
	owner->DrawString(fText.c_str(), BPoint(frame.left + 4 + OutlineLevel() * 10, frame.top + fBaseline));
	owner->SetLowColor(low);
}

void BStringItem::Update(BView* owner, const BFont* font)
{
	BListItem::Update(owner, font);
	font_height h;
	font->GetHeight(&h);
	fBaseline = std::ceil(h.ascent);
	SetWidth(font->StringWidth(fText.c_str()));
}

void BStringItem::SetText(const char* text)
{
	fText = text != nullptr ? text : "";
}

const char* BStringItem::Text() const
{
	return fText.c_str();
}
