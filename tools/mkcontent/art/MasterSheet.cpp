/*
 * Builds one sheet of 8-bit pixels from separately painted frames. PlaceFrames decides where each
 * frame goes; a first pass over the places checks the right edge and finds the height, and a
 * second paints each frame on a canvas of its own, quantises it and copies it in row by row.
 * PaintFrame picks the painter by the set's identifier, while the compile-time checks tie the
 * painters' frame counts to the set table.
 */
#include "art/MasterSheet.h"

#include "art/FrameCanvas.h"
#include "art/FrameLayout.h"
#include "art/FramePlaces.h"
#include "art/FrameSets.h"
#include "art/Painters.h"

#include <interface/GraphicsDefs.h>

#include <algorithm>
#include <cstdio>

namespace {

// The painters' frame layouts fill their sets exactly.
static_assert(kFrameSets[0].count == GhostFrame::kCount);
// These checks go by position in kFrameSets, so moving a set there means changing its index here.
static_assert(kFrameSets[4].count == FruitFrame::kCount);
static_assert(kFrameSets[8].count == PointFrame::kCount);
static_assert(kFrameSets[9].count == EyeFrame::kCount);
static_assert(kFrameSets[10].count == NomFrame::kCount);
static_assert(FruitFrame::kShowSteps + FruitFrame::kFadeSteps == FruitFrame::kCount);
static_assert(EyeFrame::kRolling + EyeFrame::kRollSteps == EyeFrame::kCount);
static_assert(NomFrame::kDying + NomFrame::kDyingSteps == NomFrame::kCount);

// The identifier also carries the type: 1200 gives ghost 2 and 13000 gives fruit 3. An identifier
// without a case paints nothing.
void PaintFrame(cairo_t* cr, int cell, int identifier, int frame)
{
	switch (identifier) {
		case 1000:
		case 1100:
		case 1200:
		case 1300:
			PaintGhost(cr, cell, (identifier - 1000) / 100, frame);
			break;
		case 10000:
		case 11000:
		case 12000:
		case 13000:
			PaintFruit(cr, cell, (identifier - 10000) / 1000, frame);
			break;
		case 128: PaintPoints(cr, cell, frame); break;
		case 2000: PaintEyes(cr, cell, frame); break;
		case 3000: PaintNom(cr, cell, frame); break;
		case 4000: PaintTile(cr, cell, frame); break;
		case 5000: PaintDigit(cr, frame); break;
	}
}

}  // namespace

bool PaintMasterSheet(int cell, MasterSheet* sheet)
{
	sheet->width = cell * kSheetColumns;
	sheet->height = 0;
	std::vector<FramePlace> places = PlaceFrames(cell, sheet->width);
	for (const FramePlace& place : places) {
		// A frame past the right edge would spill into the next row when copied, so this must pass
		// before any pixels are written.
		if (place.x + place.width > sheet->width) {
			std::fprintf(stderr, "mkcontent: a frame would straddle the %d-pixel sheet's edge\n",
				sheet->width);
			return false;
		}
		sheet->height = std::max(sheet->height, place.y + place.height);
	}
	sheet->pixels.assign(size_t(sheet->width) * sheet->height, B_TRANSPARENT_8_BIT);
	for (const FramePlace& place : places) {
		FrameCanvas canvas(place.width, place.height);
		PaintFrame(canvas.Context(), cell, kFrameSets[place.set].identifier, place.frame);
		std::vector<uint8_t> pixels = canvas.Quantize(B_TRANSPARENT_8_BIT, 0);
		for (int row = 0; row < place.height; row++) {
			std::copy_n(pixels.begin() + size_t(row) * place.width, place.width,
				sheet->pixels.begin() + size_t(place.y + row) * sheet->width + place.x);
		}
	}
	return true;
}
