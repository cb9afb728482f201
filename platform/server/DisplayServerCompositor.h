#ifndef PLATFORM_SERVER_DISPLAYSERVERCOMPOSITOR_H
#define PLATFORM_SERVER_DISPLAYSERVERCOMPOSITOR_H

#include <server/DisplayServerResampler.h>
#include <server/DisplayServerWindowStack.h>

#include <vector>

// Where a backend shows a window: 32-bit pixels (0x??RRGGBB), each window
// pixel as scale x scale of them (a scale that the window's scale divides,
// or one that divides it). Canvas pixel (0, 0) shows the window's pixel
// (left, top).
struct DisplayServerCanvas {
	uint32* pixels = nullptr;
	int32 bytesPerRow = 0;
	int32 width = 0;  // canvas pixels
	int32 height = 0;
	int32 scale = 1;
	int32 left = 0;
	int32 top = 0;
};

// What the display server's windows show: each one's presented pixels, its
// layers, the region the backend has yet to compose, and the composing of
// them all. Under the server's lock policy (DisplayServer.h): called only
// with that lock held. Each call that changes a window returns false when
// the window (or the layer) is gone, and the backend is told of nothing.
class DisplayServerCompositor {
public:
	explicit DisplayServerCompositor(DisplayServerWindowStack& windows);

	// A new window's pixels, white, at the scale it draws at.
	static void Open(DisplayServerWindow& window);

	// The window's new frame: its pixels keep their place, new ones are white.
	bool SetFrame(int32 id, BRect frame);
	bool Present(int32 id, const uint32* pixels, int32 bytesPerRow,
		const DisplayServerRegion& dirty);
	bool SetLayer(int32 id, int32 layerId, BRect frame, const uint32* pixels,
		int32 bytesPerRow, int32 scale);
	bool RemoveLayer(int32 id, int32 layerId);
	static bool SticksOut(const DisplayServerWindow& window, const DisplayServerLayer& layer);

	bool Composite(int32 id, BRect area, std::vector<uint32>* pixels, int32* width,
		int32* height, int32 scale) const;
	bool ComposeChanges(int32 id, const DisplayServerCanvas& canvas, bool whole,
		DisplayServerRegion* composed);

private:
	static void ComposeRect(const DisplayServerWindow& window, const DisplayServerRect& rect,
		const DisplayServerCanvas& canvas);
	static DisplayServerPixels FrontOf(const DisplayServerWindow& window);

	DisplayServerWindowStack& fWindows;
};

#endif
