// The game's settings file "Nomly Data".

#include "FuzzInput.h"

#include "base/NomPrefs.h"
#include "base/ReportFatal.h"

#include <cstring>

// Loads the input as a settings file and, if a record comes back, runs MakePrefsSafe on it once
// more.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	FuzzInput input(data, size);
	if (!input.Ok())
		return 0;
	NomPrefs* prefs = ReadPrefsFile(input.Path());
	if (prefs != nullptr) {
		MakePrefsSafe(prefs);
		delete prefs;
	}
	return 0;
}
