#ifndef PLATFORM_SERVER_DISPLAYSERVERSCALER_H
#define PLATFORM_SERVER_DISPLAYSERVERSCALER_H

#include <server/DisplayServerPlacement.h>
#include <server/DisplayServerRegion.h>

// Shows a window's picture at a zoom between whole numbers: each output
// pixel is filtered (bilinear) from the window pixels around it. Only the
// output pixels that a changed window rectangle reaches are touched, so a
// frame that changes a little costs a little. Pixels are 32-bit 0x??RRGGBB.
// Not thread-safe: one caller at a time.
class DisplayServerScaler {
public:
	// The picture's output pixels (from its top left corner) that window
	// rectangle changed reaches, the filter's margin included.
	static DisplayServerRect Reach(const DisplayServerRect& changed,
		const DisplayServerPlacement& placement);
	// Fills part (picture coordinates) of the picture at to, toBytesPerRow
	// apart, from the window's width x height pixels at from (at the scale
	// it draws at: the picture's size decides the zoom, not the window's).
	static void Scale(const uint32* from, int32 width, int32 height, uint32* to,
		int32 toBytesPerRow, const DisplayServerPlacement& placement,
		const DisplayServerRect& part);
};

#endif
