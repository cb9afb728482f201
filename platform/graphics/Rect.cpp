/*
 * Combines, tests and moves rectangles; the moving methods change the object and return it for
 * chaining.
 */
#include <graphics/Rect.h>

#include <algorithm>
#include <cstdio>

bool BRect::Intersects(BRect r) const
{
	// Edges are inclusive, so rectangles that merely share an edge coordinate intersect.
	return IsValid() && r.IsValid() && std::max(left, r.left) <= std::min(right, r.right)
		&& std::max(top, r.top) <= std::min(bottom, r.bottom);
}

BRect& BRect::InsetBy(float dx, float dy)
{
	left += dx;
	right -= dx;
	top += dy;
	bottom -= dy;
	return *this;
}

BRect& BRect::OffsetBy(float dx, float dy)
{
	left += dx;
	right += dx;
	top += dy;
	bottom += dy;
	return *this;
}

BRect& BRect::OffsetTo(float x, float y)
{
	// The far edges move first, because the shift is computed from the old left and top.
	right += x - left;
	bottom += y - top;
	left = x;
	top = y;
	return *this;
}

BRect BRect::operator&(BRect r) const
{
	// Disjoint inputs give an invalid result: spans 0-4 and 6-9 yield left 6, right 4.
	return BRect(std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
		std::min(bottom, r.bottom));
}

BRect BRect::operator|(BRect r) const
{
	if (!IsValid())
		return r;
	if (!r.IsValid())
		return *this;
	return BRect(std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
		std::max(bottom, r.bottom));
}

void BRect::PrintToStream() const
{
	std::printf("BRect(l:%.1f, t:%.1f, r:%.1f, b:%.1f)\n", left, top, right, bottom);
}
