/*
 * Keeps a row's size, flags and outline level as plain values; changing them here repaints
 * nothing, so that is left to the list.
 */
#include <interface/ListItem.h>

#include <interface/Font.h>

#include <cmath>

BListItem::BListItem(uint32 outlineLevel, bool)
	: fOutlineLevel(outlineLevel)
{
}

BListItem::~BListItem() = default;

float BListItem::Height() const
{
	return fHeight;
}

float BListItem::Width() const
{
	return fWidth;
}

void BListItem::SetHeight(float height)
{
	fHeight = height;
}

void BListItem::SetWidth(float width)
{
	fWidth = width;
}

bool BListItem::IsSelected() const
{
	return fSelected;
}

void BListItem::Select()
{
	fSelected = true;
}

void BListItem::Deselect()
{
	fSelected = false;
}

void BListItem::SetEnabled(bool enabled)
{
	fEnabled = enabled;
}

bool BListItem::IsEnabled() const
{
	return fEnabled;
}

uint32 BListItem::OutlineLevel() const
{
	return fOutlineLevel;
}

void BListItem::Update(BView*, const BFont* font)
{
	// Rounds up to whole pixels and adds one: 9.3, 2.4 and 0.5 make 12.2, so 14.
	font_height h;
	font->GetHeight(&h);
	fHeight = std::ceil(h.ascent + h.descent + h.leading) + 1;
}
