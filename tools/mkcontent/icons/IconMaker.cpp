#include "icons/Icons.h"

#include "art/FrameCanvas.h"
#include "art/FrameLayout.h"
#include "art/Painters.h"
#include "support/ContentFile.h"

#include <cairo.h>
#include <cmath>
#include <cstdio>

namespace {

const int kIconSizes[] = {16, 32, 48, 64, 128, 256};
const char* const kGameIconName = "com.zentrova.nomlydeluxe";
const char* const kOrderToolIconName = "com.zelk.register";

using IconPainter = void (*)(cairo_t* cr, double size);

// The Nom facing right, mouth wide open: the frame the player steers most.
void PaintGameIcon(cairo_t* cr, double size)
{
	// The Nom's body fills 0.86 of its cell; the icon gives it a little more.
	const double cell = size * 1.1;
	cairo_translate(cr, (size - cell) / 2, (size - cell) / 2);
	PaintNom(cr, cell, NomFrame::kEating + kFacingRight * NomFrame::kMouthSteps + 2);
}

// An order form: a sheet with lines of text and the barcode the order
// tool prints at its foot.
void PaintOrderToolIcon(cairo_t* cr, double size)
{
	const double s = size;
	const double left = 0.16 * s, top = 0.06 * s, width = 0.68 * s, height = 0.88 * s;
	RoundedRectPath(cr, left, top, width, height, 0.05 * s);
	SetColor(cr, 250, 250, 242);
	cairo_fill_preserve(cr);
	cairo_set_line_width(cr, s >= 32 ? 0.03 * s : 1.0);
	SetColor(cr, 90, 90, 110);
	cairo_stroke(cr);

	// Text lines, the first one a heading in the order tool's blue.
	const int lines = s >= 32 ? 4 : 2;
	const double lineHeight = s >= 32 ? 0.05 * s : 0.09 * s;
	for (int line = 0; line < lines; line++) {
		const double y = top + 0.12 * s + line * 0.11 * s;
		const double length = line == 0 ? 0.34 * s : (line % 2 == 0 ? 0.40 * s : 0.48 * s);
		cairo_rectangle(cr, left + 0.09 * s, y, length, lineHeight);
		if (line == 0)
			SetColor(cr, 40, 80, 200);
		else
			SetColor(cr, 150, 150, 160);
		cairo_fill(cr);
	}

	// The barcode: bars of one and two units, as a code's bars come.
	static const int kBars[] = {1, 1, 2, 1, 1, 2, 2, 1, 1, 2, 1, 1, 2, 1};
	const double unit = width * 0.8 / 24;
	double x = left + width * 0.1;
	const double barTop = top + height * 0.64, barHeight = height * 0.26;
	SetColor(cr, 20, 20, 20);
	for (size_t i = 0; i < sizeof(kBars) / sizeof(kBars[0]); i++) {
		if (i % 2 == 0) {
			cairo_rectangle(cr, x, barTop, kBars[i] * unit, barHeight);
			cairo_fill(cr);
		}
		x += kBars[i] * unit;
	}
}

bool WriteIcon(const std::string& folder, const char* name, int size, IconPainter paint)
{
	const std::string sizeFolder = folder + "/" + std::to_string(size) + "x"
		+ std::to_string(size) + "/apps";
	if (!MakeFolder(sizeFolder))
		return false;
	cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
	cairo_t* cr = cairo_create(surface);
	paint(cr, size);
	cairo_destroy(cr);
	const std::string path = sizeFolder + "/" + name + ".png";
	const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
	cairo_surface_destroy(surface);
	if (!written)
		std::fprintf(stderr, "mkcontent: cannot write the icon '%s'\n", path.c_str());
	return written;
}

}  // namespace

bool WriteIcons(const std::string& folder)
{
	for (int size : kIconSizes) {
		if (!WriteIcon(folder, kGameIconName, size, &PaintGameIcon)
			|| !WriteIcon(folder, kOrderToolIconName, size, &PaintOrderToolIcon))
			return false;
	}
	return true;
}
