#ifndef PLATFORM_SERVER_DISPLAYSERVERPLACEMENT_H
#define PLATFORM_SERVER_DISPLAYSERVERPLACEMENT_H

#include <support/SupportDefs.h>
#include <interface/Point.h>
#include <interface/Rect.h>

// Where a window's picture lies on what shows it (the output): its own
// desktop window, scaled by a whole number, or the whole screen, at the
// largest whole-number scale that fits, centred on black. Output positions
// are device pixels from the output's top left corner.
struct DisplayServerPlacement {
	bool fullScreen = false;
	int32 scale = 1;
	int32 left = 0;			// the picture's top left corner on the output
	int32 top = 0;
	int32 outputWidth = 0;
	int32 outputHeight = 0;

	static DisplayServerPlacement Windowed(int32 width, int32 height, int32 scale);
	static DisplayServerPlacement FullScreen(int32 width, int32 height, BRect screen);

	// The window point an output position falls on (outside the picture it
	// lies beyond the window's edges).
	BPoint WindowPoint(float x, float y) const;
};

// The largest whole-number scale at which width x height fits on screen,
// and at least 1.
int32 LargestScaleThatFits(int32 width, int32 height, BRect screen);

#endif
