#include "windows/DrawBarcode.h"

#include "order/Code39.h"

#include <interface/View.h>

namespace {

const float kBarHeight = 18;
const float kNarrow = 1;
const float kWide = 3;
const float kPrintedSpaceExtra = 0.1f;
const BPoint kLabelOffset(-12, 29);

// The symbol of a character, or kNoCode39Symbol.
uint32 SymbolOf(const uint32* table, char c)
{
	if (c >= 'a' && c <= 'z')
		c = (char)(c - 'a' + 'A');
	uint8 code = (uint8)c;
	return code < kCode39TableSize ? table[code] : kNoCode39Symbol;
}

}	// namespace

void DrawBarcode(BView* view, const uint32* table, const char* text, BPoint origin,
	bool withLabels, bool printing)
{
	const float spaceExtra = printing ? kPrintedSpaceExtra : 0;
	view->SetPenSize(1);
	float x = origin.x;
	for (const char* c = text; *c != '\0'; c++) {
		uint32 symbol = SymbolOf(table, *c);
		if (symbol == kNoCode39Symbol)
			continue;
		for (int element = 8; element >= 0; element--) {
			uint32 kind = (symbol >> (2 * element)) & 3;
			float width = (kind & 1) != 0 ? kWide : kNarrow;
			if ((kind & 2) != 0) {
				// The rectangle includes its right edge: a bar of width w ends
				// at x + (w - 1). Summed the other way round, x + w - 1 can fall
				// a rounding step short of x where x + w passes a power of two,
				// and a narrow bar would be an empty rectangle.
				view->FillRect(BRect(x, origin.y, x + (width - 1), origin.y + kBarHeight));
				x += width;
			} else {
				x += width + spaceExtra;
			}
		}
		x += kNarrow + spaceExtra;
		if (withLabels)
			view->DrawChar(*c, BPoint(x + kLabelOffset.x, origin.y + kLabelOffset.y));
	}
}
