/*
 * Computes where a window's picture lies on its output and maps output positions back. Both
 * factories keep scale at 1 or more, which WindowPoint relies on when it divides.
 */
#include <server/DisplayServerPlacement.h>

#include <algorithm>
#include <cmath>

DisplayServerPlacement DisplayServerPlacement::Windowed(int32 width, int32 height, int32 scale)
{
	DisplayServerPlacement placement;
	placement.scale = std::max<int32>(1, scale);
	placement.outputWidth = width * placement.scale;
	placement.outputHeight = height * placement.scale;
	return placement;
}

DisplayServerPlacement DisplayServerPlacement::FullScreen(int32 width, int32 height,
	BRect screen)
{
	DisplayServerPlacement placement;
	placement.fullScreen = true;
	placement.scale = LargestScaleThatFits(width, height, screen);
	// BRect edges are inclusive: a screen from 0 to 1919 has an IntegerWidth of 1919 but 1920
	// pixels.
	placement.outputWidth = screen.IntegerWidth() + 1;
	placement.outputHeight = screen.IntegerHeight() + 1;
	// A window larger than the screen is shown from its top left corner.
	placement.left = std::max<int32>(0, (placement.outputWidth - width * placement.scale) / 2);
	// A 640 x 480 window on a 1920 x 1080 screen gets scale 2, so left is (1920 - 1280) / 2 = 320
	// and top is (1080 - 960) / 2 = 60.
	placement.top = std::max<int32>(0, (placement.outputHeight - height * placement.scale) / 2);
	return placement;
}

BPoint DisplayServerPlacement::WindowPoint(float x, float y) const
{
	// Rounds down rather than towards zero: with left 320 and scale 2, x = 319 gives -0.5 and so
	// -1, outside the window, where truncation would give 0.
	return BPoint(std::floor((x - left) / scale), std::floor((y - top) / scale));
}

int32 LargestScaleThatFits(int32 width, int32 height, BRect screen)
{
	// Keeps the divisions below from dividing by zero.
	if (width < 1 || height < 1)
		return 1;
	const int32 byWidth = (screen.IntegerWidth() + 1) / width;
	const int32 byHeight = (screen.IntegerHeight() + 1) / height;
	// The smaller quotient fits both ways: 1920 / 640 = 3 and 1080 / 480 = 2 give 2. A window
	// larger than the screen yields 0, raised to 1.
	return std::max<int32>(1, std::min(byWidth, byHeight));
}
