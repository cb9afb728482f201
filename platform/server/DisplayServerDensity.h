#ifndef PLATFORM_SERVER_DISPLAYSERVERDENSITY_H
#define PLATFORM_SERVER_DISPLAYSERVERDENSITY_H

#include <support/SupportDefs.h>
#include <graphics/Rect.h>

#include <string>

// What the desktop says of its density, and the window zoom it makes: a
// zoom the user set for these programs (PLATFORM_SCALE, 1.5 as well as 2)
// first, then the toolkits' whole scale (GDK_SCALE), then the desktop's font
// resolution as it is (the X resource Xft.dpi, 96 being a zoom of 1, 144 one
// of 1.5), else 1. The screen's pixel count never decides it: it only lowers
// a zoom at which a main window would not fit to the largest that does.
struct DisplayServerDensity {
	std::string resources;		// the X resources, "name:\tvalue" a line
	std::string gdkScale;		// GDK_SCALE, empty when unset
	std::string platformScale;	// PLATFORM_SCALE, empty when unset

	// The resources given, the scales from this process's environment.
	static DisplayServerDensity FromEnvironment(const std::string& resources);

	// The desktop's zoom, before any fitting, from 1 to 16.
	double DesktopZoom() const;
	// The zoom of a window of this size: the desktop's, lowered as far as a
	// main window needs to fit the screen. Small windows (alerts, dialogs)
	// fit as an 800 x 600 one would, so every window of a program draws at
	// one scale; PLATFORM_SCALE is lowered only as far as the window itself
	// needs.
	double ZoomFor(int32 width, int32 height, BRect screen) const;
	// Xft.dpi from the resources, or 0 when they name none.
	double XftDpi() const;
};

#endif
