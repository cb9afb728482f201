#ifndef PLATFORM_GRAPHICS_POINT_H
#define PLATFORM_GRAPHICS_POINT_H

// Rect.h includes this header, so including it here would be circular; declaring a by-value
// parameter needs only the name.
class BRect;

// A point in a view's or the screen's coordinates; pixel centres lie on whole numbers.
class BPoint {
public:
	float x;
	float y;

	constexpr BPoint()
		: x(0),
		  y(0)
	{}
	constexpr BPoint(float x, float y)
		: x(x),
		  y(y)
	{}

	void Set(float newX, float newY)
	{
		x = newX;
		y = newY;
	}
	void ConstrainTo(BRect rect);
	void PrintToStream() const;

	BPoint operator+(const BPoint& other) const { return BPoint(x + other.x, y + other.y); }
	BPoint operator-(const BPoint& other) const { return BPoint(x - other.x, y - other.y); }
	BPoint operator-() const { return BPoint(-x, -y); }
	BPoint& operator+=(const BPoint& other)
	{
		x += other.x;
		y += other.y;
		return *this;
	}
	BPoint& operator-=(const BPoint& other)
	{
		x -= other.x;
		y -= other.y;
		return *this;
	}
	bool operator==(const BPoint& other) const { return x == other.x && y == other.y; }
	bool operator!=(const BPoint& other) const { return !(*this == other); }
};

constexpr BPoint B_ORIGIN(0, 0);

#endif
