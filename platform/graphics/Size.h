#ifndef PLATFORM_GRAPHICS_SIZE_H
#define PLATFORM_GRAPHICS_SIZE_H

// A width and a height, measured as a BRect's Width() and Height() are.
class BSize {
public:
	float width;
	float height;

	constexpr BSize()
		: width(-1),
		  height(-1)
	{}
	constexpr BSize(float width, float height)
		: width(width),
		  height(height)
	{}

	float Width() const { return width; }
	float Height() const { return height; }
	void Set(float newWidth, float newHeight)
	{
		width = newWidth;
		height = newHeight;
	}
	bool operator==(const BSize& other) const
	{
		return width == other.width && height == other.height;
	}
	bool operator!=(const BSize& other) const { return !(*this == other); }
};

#endif
