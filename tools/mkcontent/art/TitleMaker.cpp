// Writes the banners of "Nom Titles": "Get Ready", "Game Over" and
// "Last Level Reached!". Index 0 is their transparent background.
#include "ContentMaker.h"
#include "art/FrameCanvas.h"
#include "art/GraphicsFile.h"
#include "art/Painters.h"
#include "support/ContentFile.h"

#include <cmath>

namespace {

constexpr double kTextSize = 40;
constexpr double kPadX = 26, kPadY = 14;
// The darkest visible grey: a banner pixel must never read as index 0.
constexpr uint8_t kNearBlack = 216;

// The text is both what is drawn and the file's name, so it must be usable as one. Colours run
// from 0 to 1.
struct Banner {
	const char* text;
	double top[3], bottom[3];  // gradient of the letters
	double plate[3], edge[3];
};

constexpr Banner kBanners[] = {
	{"Get Ready", {1, 1, 0.6}, {1, 0.6, 0}, {0, 0, 0.4}, {0.2, 0.4, 1}},
	{"Game Over", {1, 0.8, 0.8}, {1, 0, 0}, {0.2, 0, 0}, {1, 0.2, 0.2}},
	{"Last Level Reached!", {0.8, 1, 1}, {0, 0.8, 1}, {0, 0.2, 0.2}, {0.2, 1, 0.6}},
};

// The extents must come from the same text, font and size as drawn here, or the letters will sit
// off centre.
void PaintBanner(cairo_t* cr, const Banner& banner, int width, int height,
	const cairo_text_extents_t& extents)
{
	// The inset of 2 is half the 4-pixel edge line, so the stroke ends exactly at the canvas
	// border.
	RoundedRectPath(cr, 2, 2, width - 4, height - 4, 14);
	cairo_set_source_rgb(cr, banner.plate[0], banner.plate[1], banner.plate[2]);
	cairo_fill_preserve(cr);
	cairo_set_line_width(cr, 4);
	cairo_set_source_rgb(cr, banner.edge[0], banner.edge[1], banner.edge[2]);
	cairo_stroke(cr);

	SelectArtFont(cr, kTextSize);
	// Subtracting the bearings centres the ink, not the text origin: with width 200, ink 140 wide
	// and a bearing of 3, x is 30 - 3 = 27 and the ink starts at 30.
	double x = (width - extents.width) / 2 - extents.x_bearing;
	double y = (height - extents.height) / 2 - extents.y_bearing;
	cairo_move_to(cr, x, y);
	cairo_text_path(cr, banner.text);
	cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
	cairo_set_line_width(cr, 5);
	cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
	// The outline goes first because the fill then covers its inner half, leaving 2.5 pixels round
	// the letters.
	cairo_stroke_preserve(cr);
	cairo_pattern_t* fill = cairo_pattern_create_linear(0, y + extents.y_bearing, 0,
		y + extents.y_bearing + extents.height);
	cairo_pattern_add_color_stop_rgb(fill, 0, banner.top[0], banner.top[1], banner.top[2]);
	cairo_pattern_add_color_stop_rgb(fill, 1, banner.bottom[0], banner.bottom[1],
		banner.bottom[2]);
	cairo_set_source(cr, fill);
	cairo_fill(cr);
	cairo_pattern_destroy(fill);
}

// Measures the text, then sizes the canvas to fit it. The width rounds up to a multiple of 4: 193
// becomes 196 / 4 * 4 = 196, while 192 stays 192.
bool MakeBanner(const std::string& folder, const Banner& banner)
{
	cairo_text_extents_t extents;
	{
		// Text can only be measured through a context, and the real canvas needs the result for
		// its size, so a throwaway one stands in.
		FrameCanvas probe(1, 1);
		SelectArtFont(probe.Context(), kTextSize);
		cairo_text_extents(probe.Context(), banner.text, &extents);
	}
	// Banners are drawn from packed rows, so the width is a multiple of 4.
	int width = (int(std::ceil(extents.width + 2 * kPadX)) + 3) / 4 * 4;
	int height = int(std::ceil(extents.height + 2 * kPadY));
	FrameCanvas canvas(width, height);
	PaintBanner(canvas.Context(), banner, width, height, extents);
	return WriteGraphicsFile(folder + "/" + banner.text, width, height,
		canvas.Quantize(0, kNearBlack));
}

bool MakeTitles(const ContentPaths& paths)
{
	std::string folder = paths.outputDir + "/Nom Titles";
	if (!MakeFolder(folder))
		return false;
	// The first failure ends the run; banners written before it stay in the folder.
	for (const Banner& banner : kBanners) {
		if (!MakeBanner(folder, banner))
			return false;
	}
	return true;
}

ContentMakerRegistration registration("titles", MakeTitles);

}  // namespace
