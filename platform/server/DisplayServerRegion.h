#ifndef PLATFORM_SERVER_DISPLAYSERVERREGION_H
#define PLATFORM_SERVER_DISPLAYSERVERREGION_H

#include <interface/Rect.h>
#include <support/SupportDefs.h>

#include <vector>

// A rectangle of whole pixels; edges are inclusive, as BRect's are.
struct DisplayServerRect {
	int32 left = 0;
	int32 top = 0;
	int32 right = -1;
	int32 bottom = -1;

	bool IsValid() const { return left <= right && top <= bottom; }
	int32 Width() const { return right - left + 1; }
	int32 Height() const { return bottom - top + 1; }
	int64 Area() const { return IsValid() ? int64(Width()) * Height() : 0; }
	bool Contains(const DisplayServerRect& other) const;
	bool Intersects(const DisplayServerRect& other) const;
	DisplayServerRect operator&(const DisplayServerRect& other) const;
	DisplayServerRect operator|(const DisplayServerRect& other) const;
	bool operator==(const DisplayServerRect& other) const;
};

// The changed part of a window: a short list of rectangles, never merged into
// one box just because there are two. A rectangle that adds nothing is
// dropped; two whose bounding box costs no more pixels than both merge; past
// kMaxRects a new rectangle merges with the one it grows least, so a region
// stays cheap to walk. Rectangles may overlap: copying a pixel twice is
// harmless. Emptying keeps the storage, so a region reused frame after frame
// allocates nothing. Not thread-safe: its owner guards it.
class DisplayServerRegion {
public:
	static constexpr int32 kMaxRects = 16;

	// The whole pixels rect covers (nothing when it is invalid).
	void Include(BRect rect);
	void Include(const DisplayServerRect& rect);
	void Include(const DisplayServerRegion& region);
	// Keeps what lies inside (0, 0, width - 1, height - 1).
	void ClipTo(int32 width, int32 height);
	void MakeEmpty() { fRects.clear(); }

	bool IsEmpty() const { return fRects.empty(); }
	int32 CountRects() const { return int32(fRects.size()); }
	const DisplayServerRect* begin() const { return fRects.data(); }
	const DisplayServerRect* end() const { return fRects.data() + fRects.size(); }
	DisplayServerRect Frame() const;
	bool Intersects(const DisplayServerRect& rect) const;

private:
	void Remove(size_t index);

	std::vector<DisplayServerRect> fRects;
};

#endif
