/*
 * Confines points to a rectangle and prints them.
 */
#include <graphics/Point.h>

#include <graphics/Rect.h>

#include <algorithm>
#include <cstdio>

void BPoint::ConstrainTo(BRect rect)
{
	// std::clamp needs low <= high, so an inverted rectangle collapses to its left or top edge.
	x = std::clamp(x, rect.left, std::max(rect.left, rect.right));
	y = std::clamp(y, rect.top, std::max(rect.top, rect.bottom));
}

void BPoint::PrintToStream() const
{
	std::printf("BPoint(x:%.1f, y:%.1f)\n", x, y);
}
