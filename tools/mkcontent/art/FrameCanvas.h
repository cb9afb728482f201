#ifndef TOOLS_MKCONTENT_ART_FRAMECANVAS_H
#define TOOLS_MKCONTENT_ART_FRAMECANVAS_H

#include <cairo.h>
#include <cstdint>
#include <vector>

// A picture painted with cairo at full resolution and then reduced to the
// system palette. Paint is anti-aliased against black: a pixel's colour is
// its premultiplied colour, which is what it looks like over the black
// playfield; pixels with too little cover count as not painted.
class FrameCanvas {
public:
	FrameCanvas(int width, int height);
	~FrameCanvas();
	FrameCanvas(const FrameCanvas&) = delete;
	FrameCanvas& operator=(const FrameCanvas&) = delete;

	cairo_t* Context() const { return fContext; }
	int Width() const { return fWidth; }
	int Height() const { return fHeight; }

	// Palette indices, row after row, width bytes a row. Unpainted pixels
	// get `unpainted`; painted ones that come out as `unpainted` (black
	// when that is 0) get `darkest` instead, so they stay visible.
	std::vector<uint8_t> Quantize(uint8_t unpainted, uint8_t darkest) const;

private:
	int fWidth;
	int fHeight;
	cairo_surface_t* fSurface;
	cairo_t* fContext;
};

// Sets the source colour from 0-255 components.
void SetColor(cairo_t* cr, int red, int green, int blue);

#endif
