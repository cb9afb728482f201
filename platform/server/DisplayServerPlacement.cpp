#include <server/DisplayServerPlacement.h>

#include <algorithm>
#include <cmath>

namespace {

// Zooms this close to a whole number are that number: a zoom worked out
// from sizes may miss it by a rounding error.
constexpr double kWholeTolerance = 1e-6;

}  // namespace

DisplayServerPlacement DisplayServerPlacement::Windowed(int32 width, int32 height, double zoom)
{
	DisplayServerPlacement placement;
	placement.width = width;
	placement.height = height;
	placement.zoom = std::max(1.0, zoom);
	placement.scale = int32(std::floor(placement.zoom + kWholeTolerance));
	if (std::abs(placement.zoom - placement.scale) < kWholeTolerance)
		placement.zoom = placement.scale;
	placement.pictureWidth = placement.outputWidth = int32(std::lround(width * placement.zoom));
	placement.pictureHeight = placement.outputHeight
		= int32(std::lround(height * placement.zoom));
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
	// The output pixel's centre decides: between whole zooms an output pixel
	// may show the edges of two window pixels.
	const double centreX = x + 0.5 - left;
	const double centreY = y + 0.5 - top;
	if (width < 1 || height < 1 || pictureWidth < 1 || pictureHeight < 1)
		return BPoint(float(std::floor(centreX / zoom)), float(std::floor(centreY / zoom)));
	return BPoint(float(std::floor(centreX * width / pictureWidth)),
		float(std::floor(centreY * height / pictureHeight)));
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

double LargestZoomThatFits(int32 width, int32 height, BRect screen)
{
	if (width < 1 || height < 1)
		return 1;
	const double byWidth = double(screen.IntegerWidth() + 1) / width;
	const double byHeight = double(screen.IntegerHeight() + 1) / height;
	return std::max(1.0, std::min(byWidth, byHeight));
}

int32 ScaleToDrawAt(double zoom)
{
	return std::max<int32>(1, int32(std::ceil(zoom - kWholeTolerance)));
}
