/*
 * Keeps the changed area of a window as a short list of pixel rectangles. Each Include ends in the
 * one that takes a DisplayServerRect, which drops, merges or appends it. That method relies on the
 * rectangle operators: & gives the overlap, | the bounding box, and Area weighs whether a merge
 * pays. Rectangles in the list are always valid, which | and Frame depend on.
 */
#include <server/DisplayServerRegion.h>

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any window, small enough to add and multiply in 64 bits.
constexpr float kLimit = 1 << 28;

int32 Pixel(float v)
{
	// Clamping comes first because converting a float outside int32's range is undefined. Flooring
	// sends -0.5 to pixel -1, where a plain cast would give 0.
	return int32(std::floor(std::clamp(v, -kLimit, kLimit)));
}

}  // namespace

bool DisplayServerRect::Contains(const DisplayServerRect& other) const
{
	return other.left >= left && other.right <= right && other.top >= top
		&& other.bottom <= bottom;
}

bool DisplayServerRect::Intersects(const DisplayServerRect& other) const
{
	return (*this & other).IsValid();
}

DisplayServerRect DisplayServerRect::operator&(const DisplayServerRect& other) const
{
	// Rectangles that do not meet give an invalid result: columns 0 to 3 and 5 to 8 give left 5,
	// right 3. Intersects and ClipTo test for that.
	return {std::max(left, other.left), std::max(top, other.top),
		std::min(right, other.right), std::min(bottom, other.bottom)};
}

DisplayServerRect DisplayServerRect::operator|(const DisplayServerRect& other) const
{
	return {std::min(left, other.left), std::min(top, other.top),
		std::max(right, other.right), std::max(bottom, other.bottom)};
}

bool DisplayServerRect::operator==(const DisplayServerRect& other) const
{
	return left == other.left && top == other.top && right == other.right
		&& bottom == other.bottom;
}

void DisplayServerRegion::Include(BRect rect)
{
	if (rect.IsValid())
		Include(DisplayServerRect{Pixel(rect.left), Pixel(rect.top), Pixel(rect.right),
			Pixel(rect.bottom)});
}

void DisplayServerRegion::Include(const DisplayServerRect& added)
{
	if (!added.IsValid())
		return;
	DisplayServerRect rect = added;
	size_t i = 0;
	while (i < fRects.size()) {
		const DisplayServerRect& old = fRects[i];
		if (old.Contains(rect))
			return;
		const DisplayServerRect both = old | rect;
		// Two 10 x 10 squares side by side have a 200-pixel box and merge; touching only at a
		// corner, their box is 400 pixels against 200, and they stay apart. Each merge shortens
		// the list, so the restarts end.
		if (both.Area() <= old.Area() + rect.Area()) {
			// The union may now reach others: look at them all again.
			rect = both;
			Remove(i);
			i = 0;
			continue;
		}
		i++;
	}
	if (fRects.size() >= size_t(kMaxRects)) {
		size_t best = 0;
		int64 growth = INT64_MAX;
		for (size_t j = 0; j < fRects.size(); j++) {
			const int64 g = (fRects[j] | rect).Area() - fRects[j].Area();
			if (g < growth) {
				growth = g;
				best = j;
			}
		}
		// The union is copied before Remove overwrites the slot. The list is then one below the
		// limit, so the nested Include cannot come back to this branch.
		rect = fRects[best] | rect;
		Remove(best);
		Include(rect);
		return;
	}
	fRects.push_back(rect);
}

void DisplayServerRegion::Include(const DisplayServerRegion& region)
{
	// Adding a region to itself would change the list while it is being walked.
	if (&region == this)
		return;
	for (const DisplayServerRect& r : region)
		Include(r);
}

void DisplayServerRegion::ClipTo(int32 width, int32 height)
{
	// A width or height of 0 makes this invalid, so nothing is kept.
	const DisplayServerRect whole{0, 0, width - 1, height - 1};
	size_t kept = 0;
	for (const DisplayServerRect& r : fRects) {
		const DisplayServerRect inside = r & whole;
		if (inside.IsValid())
			fRects[kept++] = inside;
	}
	fRects.resize(kept);
}

DisplayServerRect DisplayServerRegion::Frame() const
{
	// An empty region gives the default rectangle, which is invalid and has area 0.
	if (fRects.empty())
		return {};
	DisplayServerRect frame = fRects[0];
	for (const DisplayServerRect& r : fRects)
		frame = frame | r;
	return frame;
}

bool DisplayServerRegion::Intersects(const DisplayServerRect& rect) const
{
	return std::any_of(fRects.begin(), fRects.end(),
		[&](const DisplayServerRect& r) { return r.Intersects(rect); });
}

void DisplayServerRegion::Remove(size_t index)
{
	// Order does not matter: the last takes its place.
	fRects[index] = fRects.back();
	fRects.pop_back();
}
