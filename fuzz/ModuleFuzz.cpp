// A music module of "Nom Musics" (MOD, S3M or XM), and the kit's own
// container loaded from memory. The seeds are small modules of our own
// writers; inputs stay small too, so each run is quick and the fuzzer
// spends its time on the structure, not on sample bytes.

#include "FuzzInput.h"

#include <modkit/MADKit.h>

namespace {

const size_t kMaxInputSize = 16 * 1024;

}	// namespace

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
	for (const char* format : {"MOD ", "S3M ", "XM  "}) {
		MADInfoRec info{};
		if (MADImporter(library, format, MADOrderTest, input.Path(), nullptr, &info, nullptr) != MADNoErr)
			continue;
		MADMusic* music = new MADMusic();
		MADImporter(library, format, MADOrderImport, input.Path(), music, &info, nullptr);
		MADReleaseMusic(&music);
	}
	MADMusic* held = nullptr;
	if (MADLoadMusicPtr(&held, reinterpret_cast<const char*>(data), size) == MADNoErr)
		MADReleaseMusic(&held);
	return 0;
}
