#ifndef PLATFORM_INTERFACE_REGION_H
#define PLATFORM_INTERFACE_REGION_H

// An area made of rectangles that never overlap: what is included once is
// held once. Edges are a BRect's, inclusive: (0, 0, 9, 0) and (10, 0, 19, 0)
// touch without overlapping. A view fills a whole region in one drawing
// operation (BView::FillRegion), which a printed page holds as one shape.

#include <interface/Rect.h>
#include <support/SupportDefs.h>

#include <vector>

class BRegion {
public:
	BRegion() = default;
	explicit BRegion(BRect rect);

	BRect Frame() const;
	int32 CountRects() const;
	// The rectangle at index, an invalid rectangle outside 0 .. CountRects() - 1.
	BRect RectAt(int32 index) const;
	bool Contains(BPoint point) const;
	bool Intersects(BRect rect) const;

	void Set(BRect rect);
	void Include(BRect rect);
	void Include(const BRegion* region);
	void Exclude(BRect rect);
	void MakeEmpty();

private:
	std::vector<BRect> fRects;
	BRect fFrame;  // around all of them; invalid while empty
};

#endif
