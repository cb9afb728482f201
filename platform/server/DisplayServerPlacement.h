#ifndef PLATFORM_SERVER_DISPLAYSERVERPLACEMENT_H
#define PLATFORM_SERVER_DISPLAYSERVERPLACEMENT_H

#include <support/SupportDefs.h>
#include <graphics/Point.h>
#include <graphics/Rect.h>

// Where a window's picture lies on what shows it (the output): its own
// desktop window, as large as the window's zoom makes it, or the whole
// screen, as large as fits with its aspect kept, centred on black. A whole zoom shows each window
// pixel as a square of device pixels; a zoom between whole numbers is
// filtered (DisplayServerScaler). Output positions are device pixels from the
// output's top left corner.
struct DisplayServerPlacement {
	bool fullScreen = false;
	int32 width = 0;  // the window's own size
	int32 height = 0;
	int32 scale = 1;  // the whole part of zoom, at least 1
	double zoom = 1;  // output pixels per window pixel, about
	int32 left = 0;	  // the picture's top left corner on the output
	int32 top = 0;
	int32 pictureWidth = 0;	  // the picture's size on the output, in whole pixels:
	int32 pictureHeight = 0;  // these decide the zoom of each side
	int32 outputWidth = 0;
	int32 outputHeight = 0;

	static DisplayServerPlacement Windowed(int32 width, int32 height, double zoom);
	static DisplayServerPlacement FullScreen(int32 width, int32 height, BRect screen);

	// Whether the zoom lies between whole numbers.
	bool IsFiltered() const { return zoom != double(scale); }
	// The window pixel under the centre of the output pixel at x, y
	// (outside the picture it lies beyond the window's edges).
	BPoint WindowPoint(float x, float y) const;
	// The output pixels that the window pixels of rect show on, edges
	// inclusive as rect's are.
	BRect OutputRect(BRect rect) const;
};

// The largest zoom at which width x height fits on screen, aspect kept, and
// at least 1.
double LargestZoomThatFits(int32 width, int32 height, BRect screen);
// The whole scale a window at this zoom draws at: the one at or above it,
// so that filtering only ever makes its pixels smaller.
int32 ScaleToDrawAt(double zoom);

#endif
