#pragma once

#include <interface/Point.h>
#include <support/SupportDefs.h>

class BarcodeStamps;
class BView;

// Draws one barcode text with its top left at origin, bars 18 units high in
// the view's high colour, each symbol's character below it when withLabels.
// Bars cover exactly their width in print as on screen (a view's rectangles
// include their right edge on both); printed spaces are a tenth of a unit
// wider, so that a printer's ink does not close the gaps. Characters
// without a symbol are skipped; small letters are drawn as capitals. With
// stamps, each symbol's bars are stamped from them, spaced as they are.
void DrawBarcode(BView* view, const uint32* table, const char* text, BPoint origin,
	bool withLabels, bool printing = false, BarcodeStamps* stamps = nullptr);

// How much wider a printed space is than a space on the screen.
float PrintedSpaceExtra();
