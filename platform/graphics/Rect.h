#ifndef PLATFORM_GRAPHICS_RECT_H
#define PLATFORM_GRAPHICS_RECT_H

#include <support/SupportDefs.h>
#include <graphics/Point.h>
#include <graphics/Size.h>

#include <cmath>

// A rectangle with inclusive edges: (0, 0, w - 1, h - 1) covers w x h pixels,
// and Width() is right - left. A rectangle whose right is left of its left
// (or bottom above its top) is invalid and empty.
class BRect {
public:
	float left;
	float top;
	float right;
	float bottom;

	constexpr BRect()
		: left(0),
		  top(0),
		  right(-1),
		  bottom(-1)
	{}
	constexpr BRect(float l, float t, float r, float b)
		: left(l),
		  top(t),
		  right(r),
		  bottom(b)
	{}
	constexpr BRect(BPoint leftTop, BPoint rightBottom)
		: left(leftTop.x),
		  top(leftTop.y),
		  right(rightBottom.x),
		  bottom(rightBottom.y)
	{}
	constexpr BRect(BPoint leftTop, BSize size)
		: left(leftTop.x),
		  top(leftTop.y),
		  right(leftTop.x + size.width),
		  bottom(leftTop.y + size.height)
	{}

	void Set(float l, float t, float r, float b)
	{
		left = l;
		top = t;
		right = r;
		bottom = b;
	}

	BPoint LeftTop() const { return BPoint(left, top); }
	BPoint RightBottom() const { return BPoint(right, bottom); }
	BPoint LeftBottom() const { return BPoint(left, bottom); }
	BPoint RightTop() const { return BPoint(right, top); }
	void SetLeftTop(BPoint p)
	{
		left = p.x;
		top = p.y;
	}
	void SetRightBottom(BPoint p)
	{
		right = p.x;
		bottom = p.y;
	}

	float Width() const { return right - left; }
	float Height() const { return bottom - top; }
	int32 IntegerWidth() const { return _ToInteger(std::ceil(right - left)); }
	int32 IntegerHeight() const { return _ToInteger(std::ceil(bottom - top)); }
	BSize Size() const { return BSize(Width(), Height()); }

	bool IsValid() const { return left <= right && top <= bottom; }
	bool Contains(BPoint p) const
	{
		return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
	}
	bool Contains(BRect r) const
	{
		return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
	}
	bool Intersects(BRect r) const;

	BRect& InsetBy(float dx, float dy);
	BRect& InsetBy(BPoint d) { return InsetBy(d.x, d.y); }
	BRect& OffsetBy(float dx, float dy);
	BRect& OffsetBy(BPoint d) { return OffsetBy(d.x, d.y); }
	BRect& OffsetTo(float x, float y);
	BRect& OffsetTo(BPoint p) { return OffsetTo(p.x, p.y); }
	BRect InsetByCopy(float dx, float dy) const
	{
		BRect r = *this;
		return r.InsetBy(dx, dy);
	}
	BRect OffsetByCopy(float dx, float dy) const
	{
		BRect r = *this;
		return r.OffsetBy(dx, dy);
	}
	BRect OffsetByCopy(BPoint d) const { return OffsetByCopy(d.x, d.y); }
	BRect OffsetToCopy(float x, float y) const
	{
		BRect r = *this;
		return r.OffsetTo(x, y);
	}
	BRect OffsetToCopy(BPoint p) const { return OffsetToCopy(p.x, p.y); }

	// Intersection and bounding union.
	BRect operator&(BRect r) const;
	BRect operator|(BRect r) const;
	bool operator==(BRect r) const
	{
		return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
	}
	bool operator!=(BRect r) const { return !(*this == r); }

	void PrintToStream() const;

	// Sizes from outside data may be huge or not a number: they are held
	// to a range where adding the edge pixel cannot overflow.
	static int32 _ToInteger(float value)
	{
		const float limit = 1 << 30;
		if (!(value > -limit))
			return -(1 << 30);
		if (value > limit)
			return 1 << 30;
		return int32(value);
	}
};

#endif
