#include "windows/BarcodeStamps.h"

#include <interface/Picture.h>
#include <interface/Rect.h>
#include <interface/Region.h>
#include <interface/View.h>

namespace {

const float kBarHeight = 18;
const float kNarrow = 1;
const float kWide = 3;

}  // namespace

BarcodeStamps::BarcodeStamps(float spaceExtra)
	: fSpaceExtra(spaceExtra)
{
}

BarcodeStamps::~BarcodeStamps() = default;

float BarcodeStamps::AddBars(BRegion* bars, uint32 symbol, BPoint where, float spaceExtra)
{
	float x = where.x;
	for (int element = 8; element >= 0; element--) {
		uint32 kind = (symbol >> (2 * element)) & 3;
		float width = (kind & 1) != 0 ? kWide : kNarrow;
		if ((kind & 2) != 0) {
			// The rectangle includes its right edge: a bar of width w ends
			// at x + (w - 1). Summed the other way round, x + w - 1 can fall
			// a rounding step short of x where x + w passes a power of two,
			// and a narrow bar would be an empty rectangle.
			if (bars != nullptr)
				bars->Include(BRect(x, where.y, x + (width - 1), where.y + kBarHeight));
			x += width;
		} else {
			x += width + spaceExtra;
		}
	}
	return x + kNarrow + spaceExtra;
}

void BarcodeStamps::Stamp(BView* view, uint32 symbol, BPoint where)
{
	std::unique_ptr<BPicture>& stamp = fStamps[symbol];
	if (stamp == nullptr) {
		BRegion bars;
		AddBars(&bars, symbol, B_ORIGIN, fSpaceExtra);
		view->BeginPicture(new BPicture);
		view->FillRegion(&bars);
		stamp.reset(view->EndPicture());
	}
	view->DrawPicture(stamp.get(), where);
}
