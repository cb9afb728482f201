#include <server/DisplayServerPlacement.h>

#include <algorithm>
#include <cmath>

DisplayServerPlacement DisplayServerPlacement::Windowed(int32 width, int32 height, int32 scale)
{
	DisplayServerPlacement placement;
	placement.width = width;
	placement.height = height;
	placement.scale = std::max<int32>(1, scale);
	placement.zoom = placement.scale;
	placement.pictureWidth = placement.outputWidth = width * placement.scale;
	placement.pictureHeight = placement.outputHeight = height * placement.scale;
	return placement;
}

DisplayServerPlacement DisplayServerPlacement::FullScreen(int32 width, int32 height,
	BRect screen)
{
	DisplayServerPlacement placement;
	placement.fullScreen = true;
	placement.outputWidth = screen.IntegerWidth() + 1;
	placement.outputHeight = screen.IntegerHeight() + 1;
	width = std::max<int32>(1, width);
	height = std::max<int32>(1, height);
	placement.width = width;
	placement.height = height;
	// The side that fills the screen decides; a window larger than the
	// screen is shown at its own size from its top left corner.
	const double fit = std::min(double(placement.outputWidth) / width,
		double(placement.outputHeight) / height);
	placement.zoom = std::max(1.0, fit);
	placement.scale = int32(std::floor(placement.zoom));
	placement.pictureWidth = std::min<int32>(placement.outputWidth,
		int32(std::lround(width * placement.zoom)));
	placement.pictureHeight = std::min<int32>(placement.outputHeight,
		int32(std::lround(height * placement.zoom)));
	if (placement.zoom == 1) {
		placement.pictureWidth = width;
		placement.pictureHeight = height;
	}
	placement.left = std::max<int32>(0, (placement.outputWidth - placement.pictureWidth) / 2);
	placement.top = std::max<int32>(0, (placement.outputHeight - placement.pictureHeight) / 2);
	return placement;
}

BPoint DisplayServerPlacement::WindowPoint(float x, float y) const
{
	if (width < 1 || height < 1 || pictureWidth < 1 || pictureHeight < 1)
		return BPoint(float(std::floor((x - left) / zoom)), float(std::floor((y - top) / zoom)));
	return BPoint(float(std::floor((x - left) * width / pictureWidth)),
		float(std::floor((y - top) * height / pictureHeight)));
}

BRect DisplayServerPlacement::OutputRect(BRect rect) const
{
	const double across = width > 0 ? double(pictureWidth) / width : zoom;
	const double down = height > 0 ? double(pictureHeight) / height : zoom;
	return BRect(float(left + std::floor(rect.left * across)),
		float(top + std::floor(rect.top * down)),
		float(left + std::ceil((rect.right + 1) * across) - 1),
		float(top + std::ceil((rect.bottom + 1) * down) - 1));
}

int32 LargestScaleThatFits(int32 width, int32 height, BRect screen)
{
	if (width < 1 || height < 1)
		return 1;
	const int32 byWidth = (screen.IntegerWidth() + 1) / width;
	const int32 byHeight = (screen.IntegerHeight() + 1) / height;
	return std::max<int32>(1, std::min(byWidth, byHeight));
}
