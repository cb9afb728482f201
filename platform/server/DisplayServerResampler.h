#ifndef PLATFORM_SERVER_DISPLAYSERVERRESAMPLER_H
#define PLATFORM_SERVER_DISPLAYSERVERRESAMPLER_H

#include <server/DisplayServerRegion.h>

// Window pixels held at a whole scale: window pixel (x, y) is the square of
// scale x scale pixels from ((x - left) * scale, (y - top) * scale). Pixels
// are 32-bit 0x??RRGGBB, bytesPerRow apart.
struct DisplayServerPixels {
	uint32* pixels = nullptr;
	int32 bytesPerRow = 0;
	int32 scale = 1;
	int32 left = 0;	 // the window pixel at pixels[0]
	int32 top = 0;
};

// Copies window pixels from one scale to another: the same scale row by row,
// a whole multiple of it by repeating each pixel, a whole fraction of it by
// averaging each square of pixels. One scale must divide the other. Not
// thread-safe: the caller guards both pictures.
class DisplayServerResampler {
public:
	// The window rectangle rect (inside both pictures) from `from` to `to`.
	static void Copy(const DisplayServerPixels& from, const DisplayServerPixels& to,
		const DisplayServerRect& rect);

private:
	static void Repeat(const DisplayServerPixels& from, const DisplayServerPixels& to,
		const DisplayServerRect& rect);
	static void Average(const DisplayServerPixels& from, const DisplayServerPixels& to,
		const DisplayServerRect& rect);
};

#endif
