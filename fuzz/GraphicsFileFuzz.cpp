// A graphics data file ("Nom Graphics", the title banners).

#include "FuzzInput.h"

#include "base/ReportFatal.h"
#include "data/BitmapGrabber.h"

namespace {
void Quiet(const char*) {}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	SetFatalReporter(Quiet);
	FuzzInput input(data, size);
	if (!input.Ok())
		return 0;
	BitmapGrabber grabber(input.Path(), false);
	if (grabber.HasData())
		grabber.MakeBitmap(true);
	return 0;
}
