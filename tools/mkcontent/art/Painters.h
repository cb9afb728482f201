#ifndef TOOLS_MKCONTENT_ART_PAINTERS_H
#define TOOLS_MKCONTENT_ART_PAINTERS_H

#include <cairo.h>

// Painters of the frames of the master sheet (frame numbers in
// FrameLayout.h). Each paints one frame of side `cell` pixels from (0, 0)
// onto a clear canvas; what it leaves clear stays transparent.
void PaintGhost(cairo_t* cr, double cell, int type, int frame);
void PaintEyes(cairo_t* cr, double cell, int frame);
void PaintNom(cairo_t* cr, double cell, int frame);
void PaintFruit(cairo_t* cr, double cell, int type, int frame);
void PaintPoints(cairo_t* cr, double cell, int frame);
// The maze tile of cell code frame + 1.
void PaintTile(cairo_t* cr, double cell, int frame);
// Digit glyph 0-9, or 10 for the blank, on a 12 x 19 canvas, opaque.
void PaintDigit(cairo_t* cr, int frame);

// The font of every text the art shows.
void SelectArtFont(cairo_t* cr, double size);

// A rectangle with corners of radius r, as the whole current path.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

#endif
