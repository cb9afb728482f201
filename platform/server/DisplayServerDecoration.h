#ifndef PLATFORM_SERVER_DISPLAYSERVERDECORATION_H
#define PLATFORM_SERVER_DISPLAYSERVERDECORATION_H

// What the desktop's frame around a window offers, as the window asks: a
// desktop backend tells its window manager, the headless one keeps it.
struct DisplayServerDecoration {
	bool closable = true;  // a close box
	bool zoomable = true;  // a zoom (maximise) box
	bool resizable = true;
	bool minimizable = true;
	// A dialog belongs to the window it showed over (else to the program's
	// first window shown): the desktop keeps it in front of that window.
	bool dialog = false;
};

#endif
