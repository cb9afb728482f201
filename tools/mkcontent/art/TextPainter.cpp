// Point labels and digit glyphs.
#include "art/FrameCanvas.h"
#include "art/FrameLayout.h"
#include "art/FrameSets.h"
#include "art/Painters.h"

#include <algorithm>
#include <cmath>
#include <string>

// Call this before measuring as well as before drawing: the extents depend on the face, size and
// options set here.
void SelectArtFont(cairo_t* cr, double size)
{
	cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
		CAIRO_FONT_WEIGHT_BOLD);
	cairo_set_font_size(cr, size);
	// Fixed rendering options, so a desktop's own font settings never
	// change what the tool writes.
	cairo_font_options_t* options = cairo_font_options_create();
	cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
	cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
	cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
	cairo_set_font_options(cr, options);
	cairo_font_options_destroy(options);
}

void PaintPoints(cairo_t* cr, double s, int frame)
{
	std::string label = std::to_string(PointFrame::kValues[frame]);
	SelectArtFont(cr, 0.5 * s);
	cairo_text_extents_t extents;
	cairo_text_extents(cr, label.c_str(), &extents);
	// Narrowed to fit the cell when the number is long.
	double squeeze = std::min(1.0, 0.96 * s / extents.width);
	cairo_save(cr);
	cairo_translate(cr, 0.5 * s, 0.5 * s);
	cairo_scale(cr, squeeze, 1);
	// The origin is now the cell's centre, and taking off the bearing and half the size centres
	// the ink itself. With a bearing of 2 and a width of 20 the pen starts at -12 and the ink runs
	// from -10 to 10.
	cairo_move_to(cr, -extents.x_bearing - extents.width / 2,
		-extents.y_bearing - extents.height / 2);
	// Cairo fixes path points in place as they are added, so the label stays narrowed and centred
	// when it is filled after the restore.
	cairo_text_path(cr, label.c_str());
	cairo_restore(cr);
	if (frame < PointFrame::kFruit)
		SetColor(cr, 0, 255, 255);
	else
		SetColor(cr, 255, 153, 255);
	cairo_fill(cr);
}

void PaintDigit(cairo_t* cr, int frame)
{
	// Black covers the whole canvas first, which makes the glyph opaque and is all that the blank,
	// frame 10, needs.
	SetColor(cr, 0, 0, 0);
	cairo_paint(cr);
	if (frame >= 10)
		return;
	char digit[2] = {char('0' + frame), '\0'};
	SelectArtFont(cr, 19);
	cairo_text_extents_t extents;
	cairo_text_extents(cr, digit, &extents);
	double x = (kDigitWidth - extents.width) / 2 - extents.x_bearing;
	double y = (kDigitHeight - extents.height) / 2 - extents.y_bearing;
	// Rounding starts the pen on a whole pixel, at the price of up to half a pixel off centre.
	cairo_move_to(cr, std::round(x), std::round(y));
	SetColor(cr, 255, 255, 255);
	cairo_show_text(cr, digit);
}
