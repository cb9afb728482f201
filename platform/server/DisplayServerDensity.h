#ifndef PLATFORM_SERVER_DISPLAYSERVERDENSITY_H
#define PLATFORM_SERVER_DISPLAYSERVERDENSITY_H

#include <support/SupportDefs.h>
#include <graphics/Rect.h>

#include <string>

// What the desktop says of its density, and the window scale it makes: a
// scale the user set for these programs (PLATFORM_SCALE) first, then the
// toolkits' scale (GDK_SCALE), then the desktop's font resolution (the X
// resource Xft.dpi, 96 being a scale of 1), else 1. The screen's pixel
// count never decides it: it only lowers a scale at which a main window
// would not fit.
struct DisplayServerDensity {
	std::string resources;		// the X resources, "name:\tvalue" a line
	std::string gdkScale;		// GDK_SCALE, empty when unset
	std::string platformScale;	// PLATFORM_SCALE, empty when unset

	// The resources given, the scales from this process's environment.
	static DisplayServerDensity FromEnvironment(const std::string& resources);

	// The desktop's scale, before any fitting.
	int32 DesktopScale() const;
	// The scale of a window of this size: the desktop's, lowered until a
	// main window fits the screen. Small windows (alerts, dialogs) fit as
	// an 800 x 600 one would, so every window of a program has one scale;
	// PLATFORM_SCALE is lowered only as far as the window itself needs.
	int32 ScaleFor(int32 width, int32 height, BRect screen) const;
	// Xft.dpi from the resources, or 0 when they name none.
	double XftDpi() const;
};

#endif
