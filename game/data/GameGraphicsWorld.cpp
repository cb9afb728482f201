/*
 * Makes the off-screen bitmap of the content size, replacing an earlier one, and checks that it
 * holds at least a byte per pixel.
 */
#include "data/GameGraphics.h"

#include "base/ReportFatal.h"
#include "data/NomBitmap.h"

#include <new>

NomBitmap* gBackgroundWorld = nullptr;

static const char* const kClassName = "NomWindow";


bool CreateBackgroundWorld(int32 contentWidth, int32 contentHeight)
{
	delete gBackgroundWorld;
	// Bounds are inclusive: a width of 640 gives a right edge of 639.
	gBackgroundWorld = new (std::nothrow) NomBitmap(BRect(0, 0, contentWidth - 1,
														contentHeight - 1),
		B_CMAP8, false, false);
	if (gBackgroundWorld == nullptr) {
		ReportFatalFormat("%s $ Cannot allocate background world.", kClassName);
		return false;
	}
	if (!gBackgroundWorld->IsValid()
		|| gBackgroundWorld->BitsLength() < contentWidth * contentHeight) {
		ReportFatalFormat("%s $ Invalid background world.", kClassName);
		return false;
	}
	return true;
}
