#include "windows/DrawBarcode.h"

#include "order/Code39.h"
#include "windows/BarcodeStamps.h"

#include <interface/Region.h>
#include <interface/View.h>

#include <string>
#include <vector>

namespace {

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

}  // namespace

float PrintedSpaceExtra()
{
	return kPrintedSpaceExtra;
}

// The bars go into one region (or are stamped symbol by symbol) and the
// labels into one string, each drawn in one operation.
void DrawBarcode(BView* view, const uint32* table, const char* text, BPoint origin,
	bool withLabels, bool printing, BarcodeStamps* stamps)
{
	const float spaceExtra = stamps != nullptr ? stamps->SpaceExtra()
		: printing							   ? kPrintedSpaceExtra
											   : 0;
	view->SetPenSize(1);
	BRegion bars;
	std::string labels;
	std::vector<BPoint> places;
	float x = origin.x;
	for (const char* c = text; *c != '\0'; c++) {
		uint32 symbol = SymbolOf(table, *c);
		if (symbol == kNoCode39Symbol)
			continue;
		const BPoint at(x, origin.y);
		if (stamps != nullptr) {
			x = BarcodeStamps::AddBars(nullptr, symbol, at, spaceExtra);
			stamps->Stamp(view, symbol, at);
		} else {
			x = BarcodeStamps::AddBars(&bars, symbol, at, spaceExtra);
		}
		labels += *c;
		places.push_back(BPoint(x + kLabelOffset.x, origin.y + kLabelOffset.y));
	}
	view->FillRegion(&bars);
	if (withLabels && !places.empty())
		view->DrawString(labels.c_str(), places.data(), int32(places.size()));
}
