/*
 * Owns a cairo surface with its context and converts the painted pixels to palette indices.
 */
#include "art/FrameCanvas.h"

#include <interface/GraphicsDefs.h>

#include <cstddef>

namespace {

// Less cover than this is an edge too faint to draw.
constexpr uint32_t kPaintedAlpha = 64;

}  // namespace

// Members are initialised in the order they are declared, so fSurface must stay declared before
// fContext, which is created from it.
FrameCanvas::FrameCanvas(int width, int height)
	: fWidth(width),
	  fHeight(height),
	  fSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
	  fContext(cairo_create(fSurface))
{
}

FrameCanvas::~FrameCanvas()
{
	cairo_destroy(fContext);
	cairo_surface_destroy(fSurface);
}

std::vector<uint8_t> FrameCanvas::Quantize(uint8_t unpainted, uint8_t darkest) const
{
	// Cairo may still hold back drawing; the flush must come before the pixel memory is read
	// directly.
	cairo_surface_flush(fSurface);
	const uint8_t* data = cairo_image_surface_get_data(fSurface);
	int stride = cairo_image_surface_get_stride(fSurface);
	std::vector<uint8_t> pixels(size_t(fWidth) * fHeight, unpainted);
	for (int y = 0; y < fHeight; y++) {
		const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
		for (int x = 0; x < fWidth; x++) {
			uint32_t argb = row[x];
			// The top byte is alpha: 63 is left as unpainted, 64 is kept.
			if ((argb >> 24) < kPaintedAlpha)
				continue;
			uint8_t index = index_for_color(uint8_t(argb >> 16), uint8_t(argb >> 8),
				uint8_t(argb));
			pixels[size_t(y) * fWidth + x] = index == unpainted ? darkest : index;
		}
	}
	return pixels;
}

void SetColor(cairo_t* cr, int red, int green, int blue)
{
	cairo_set_source_rgb(cr, red / 255.0, green / 255.0, blue / 255.0);
}
