#pragma once

#include <interface/Point.h>
#include <support/SupportDefs.h>

#include <map>
#include <memory>

class BPicture;
class BRegion;
class BView;

// The bars of each barcode symbol drawn once, as a picture, and stamped
// wherever the symbol is drawn again: a printed order refers to some forty
// shapes instead of holding a hundred thousand bars. Kept for one view, one
// spacing and one colour (the view's high colour when a symbol is first
// stamped), across all the pages of a printout.
class BarcodeStamps {
public:
	explicit BarcodeStamps(float spaceExtra);
	~BarcodeStamps();

	float SpaceExtra() const { return fSpaceExtra; }
	// The bars of symbol with their top left at where.
	void Stamp(BView* view, uint32 symbol, BPoint where);

	// Adds the bars of symbol, its top left at where, to bars (none when
	// nullptr); returns the left edge of the symbol after it.
	static float AddBars(BRegion* bars, uint32 symbol, BPoint where, float spaceExtra);

private:
	float fSpaceExtra;
	std::map<uint32, std::unique_ptr<BPicture>> fStamps;
};
