/*
 * Keeps an area as a list of disjoint rectangles plus the frame around them. Include and Exclude
 * both rest on AddOutside, which splits a rectangle into the bands outside another: Include cuts
 * the new rectangle by those held, Exclude cuts those held by the given one.
 */
#include <interface/Region.h>

namespace {

// What is left of `from` outside `cut`: up to four bands, above, below,
// left and right of it.
void AddOutside(BRect from, BRect cut, std::vector<BRect>* parts)
{
	if (!from.Intersects(cut)) {
		parts->push_back(from);
		return;
	}
	// Edges are inclusive, hence the steps of 1. Cutting (3, 3, 5, 5) from (0, 0, 9, 9) leaves (0,
	// 0, 9, 2), (0, 6, 9, 9), (0, 3, 2, 5) and (6, 3, 9, 5); the side bands span only the cut's
	// rows, so no corner is held twice.
	if (cut.top > from.top)
		parts->push_back(BRect(from.left, from.top, from.right, cut.top - 1));
	if (cut.bottom < from.bottom)
		parts->push_back(BRect(from.left, cut.bottom + 1, from.right, from.bottom));
	const float top = cut.top > from.top ? cut.top : from.top;
	const float bottom = cut.bottom < from.bottom ? cut.bottom : from.bottom;
	if (cut.left > from.left)
		parts->push_back(BRect(from.left, top, cut.left - 1, bottom));
	if (cut.right < from.right)
		parts->push_back(BRect(cut.right + 1, top, from.right, bottom));
}

}  // namespace

BRegion::BRegion(BRect rect)
{
	Set(rect);
}

BRect BRegion::Frame() const
{
	return fFrame;
}

int32 BRegion::CountRects() const
{
	return int32(fRects.size());
}

BRect BRegion::RectAt(int32 index) const
{
	if (index < 0 || index >= CountRects())
		return BRect();
	return fRects[size_t(index)];
}

bool BRegion::Contains(BPoint point) const
{
	for (const BRect& r : fRects) {
		if (r.Contains(point))
			return true;
	}
	return false;
}

bool BRegion::Intersects(BRect rect) const
{
	for (const BRect& r : fRects) {
		if (r.Intersects(rect))
			return true;
	}
	return false;
}

void BRegion::Set(BRect rect)
{
	MakeEmpty();
	Include(rect);
}

void BRegion::Include(BRect rect)
{
	if (!rect.IsValid())
		return;
	// Tested before the frame grows to take in rect. Outside the old frame nothing can overlap, so
	// rect goes in whole.
	const bool apart = fRects.empty() || !fFrame.Intersects(rect);
	fFrame = fRects.empty() ? rect : fFrame | rect;
	if (apart) {
		fRects.push_back(rect);
		return;
	}
	// Only the parts not held yet are added.
	std::vector<BRect> added = {rect};
	for (const BRect& held : fRects) {
		std::vector<BRect> left;
		for (const BRect& part : added)
			AddOutside(part, held, &left);
		added.swap(left);
	}
	fRects.insert(fRects.end(), added.begin(), added.end());
}

void BRegion::Include(const BRegion* region)
{
	// Including itself would add nothing, and would loop over a list that Include may extend.
	if (region == nullptr || region == this)
		return;
	for (const BRect& r : region->fRects)
		Include(r);
}

void BRegion::Exclude(BRect rect)
{
	if (!rect.IsValid())
		return;
	std::vector<BRect> left;
	for (const BRect& held : fRects)
		AddOutside(held, rect, &left);
	fRects.swap(left);
	// Cutting can shrink the area, so the frame is rebuilt from what is left, and stays invalid if
	// nothing is.
	fFrame = BRect();
	for (const BRect& r : fRects)
		fFrame = fFrame.IsValid() ? fFrame | r : r;
}

void BRegion::MakeEmpty()
{
	fRects.clear();
	fFrame = BRect();
}
