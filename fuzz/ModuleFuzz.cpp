// A music module of "Nom Musics" (MOD, S3M or XM), and the kit's own
// container loaded from memory. The seeds are small modules of our own
// writers; inputs stay small too, so each run is quick and the fuzzer
// spends its time on the structure, not on sample bytes.

#include "FuzzInput.h"

#include <modkit/MADKit.h>

#include <cstring>

namespace {

const size_t kMaxInputSize = 16 * 1024;

// The one importer whose format the input claims, so that each input costs
// one load: the module library's load is what takes the time.
const char* ClaimedFormat(const uint8_t* data, size_t size)
{
	if (size >= 17 && memcmp(data, "Extended Module: ", 17) == 0)
		return "XM  ";
	if (size >= 48 && memcmp(data + 44, "SCRM", 4) == 0)
		return "S3M ";
	return "MOD ";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size > kMaxInputSize)
		return 0;
	static MADLibrary* library = [] {
		MADLibrary* made = nullptr;
		MADInitLibrary(nullptr, false, &made);
		return made;
	}();
	if (library == nullptr)
		return 0;
	FuzzInput input(data, size);
	if (!input.Ok())
		return 0;
	// The import makes every check the test makes, and reads the rest.
	MADInfoRec info{};
	MADMusic* music = new MADMusic();
	MADImporter(library, ClaimedFormat(data, size), MADOrderImport, input.Path(), music, &info,
		nullptr);
	MADReleaseMusic(&music);
	MADMusic* held = nullptr;
	if (MADLoadMusicPtr(&held, reinterpret_cast<const char*>(data), size) == MADNoErr)
		MADReleaseMusic(&held);
	return 0;
}
