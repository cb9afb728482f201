#ifndef PLATFORM_SERVER_DISPLAYSERVERWINDOW_H
#define PLATFORM_SERVER_DISPLAYSERVERWINDOW_H

#include <server/DisplayServerDecoration.h>
#include <server/DisplayServerEvent.h>
#include <server/DisplayServerRegion.h>

#include <string>
#include <vector>

// A picture composited above a window's own pixels (an open menu). It may
// reach past the window's edges: the window shows the part inside it, and a
// desktop backend shows the whole layer as a pop-up window of its own.
struct DisplayServerLayer {
	int32 id = 0;
	BRect frame;  // window coordinates, maybe outside the window
	int32 width = 0;
	int32 height = 0;
	int32 scale = 1;  // device pixels per layer pixel, 1 or its window's scale
	// As given: width x height squares of scale x scale pixels, the top
	// byte meaning nothing.
	std::vector<uint32> pixels;
};

// The server's record of one window: what it shows and where.
struct DisplayServerWindow {
	int32 id = 0;
	std::string title;
	BRect frame;  // content area in screen coordinates
	bool visible = false;
	bool modal = false;
	// A shown modal window keeps input from every window made before it
	// showed (later ones, such as its own alerts, are its own), and from
	// the modal windows shown before it.
	int32 blocksBefore = 0;
	uint64 modalSerial = 0;	 // the order modal windows showed in
	int32 shownOver = 0;	 // modal or dialog: the window that was active when it showed
	DisplayServerDecoration decoration;
	bool fullScreen = false;  // shown on the whole screen (see DisplayServerPlacement)
	// The zoom of its own desktop window, and the whole scale it draws at
	// (the one at or above the zoom): each window pixel is a square of
	// scale x scale device pixels, as sharp as the drawing could make them,
	// filtered down to the zoom when it lies between whole numbers. Neither
	// changes; a window resized past the screen shows at a lower zoom
	// (DisplayServer::PlacementOf).
	double zoom = 1;
	int32 scale = 1;
	int32 width = 0;
	int32 height = 0;
	// Presented pixels, 0x??RRGGBB as the window drew them, at its scale
	// (width * scale a row): the top byte means nothing, readers mask it.
	std::vector<uint32> front;
	std::vector<DisplayServerLayer> layers;
	DisplayServerRegion unshown;  // changed since the backend last composed
	// The caret of its focused text view, window coordinates (invalid: none
	// shown): where the input method puts the text it offers.
	BRect textCaret;

	DisplayServerEventSink* sink = nullptr;
	BPoint mouse;  // last pointer position, window coordinates
	uint64 presents = 0;
};

#endif
