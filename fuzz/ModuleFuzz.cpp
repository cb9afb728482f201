// A music module of "Nom Musics" (MOD, S3M or XM) through its importer, or
// the kit's own container loaded from memory; a music that loads plays a
// chunk. The seeds are small modules of our own writers and Module.flags
// keeps inputs small, so the fuzzer spends its time on the structure, not on
// sample bytes.
//
// A load builds the module library's whole player, about 2 MB that
// AddressSanitizer maps afresh every time: 1.5 to 2 ms, even for a file the
// library then refuses. Its header probe takes a microsecond, so an input it
// refuses from its headers is passed over, as the load would refuse it too;
// the importers' own header checks see every input in the ModuleExtent target.

#include "FuzzInput.h"

#include <modkit/MADKit.h>

#include <libopenmpt/libopenmpt.h>

#include <cstring>
#include <vector>

namespace {

constexpr size_t kContainerHeader = 8;

// The one importer whose format the input claims, so that each input costs
// one load.
const char* ClaimedFormat(const uint8_t* data, size_t size)
{
	if (size >= 17 && memcmp(data, "Extended Module: ", 17) == 0)
		return "XM  ";
	if (size >= 48 && memcmp(data + 44, "SCRM", 4) == 0)
		return "S3M ";
	return "MOD ";
}

bool LibraryMayLoad(const uint8_t* data, size_t size)
{
	int error = 0;
	return openmpt_probe_file_header(OPENMPT_PROBE_FILE_HEADER_FLAGS_DEFAULT, data, size, size,
			   openmpt_log_func_silent, nullptr, openmpt_error_func_ignore, nullptr, &error,
			   nullptr)
		== OPENMPT_PROBE_FILE_HEADER_RESULT_SUCCESS;
}

struct Kit {
	MADLibrary* library = nullptr;
	MADDriverRec* driver = nullptr;

	Kit()
	{
		if (MADInitLibrary(nullptr, false, &library) == MADNoErr)
			MADCreateDriver(&MADStandardSettings, library, &driver);
	}
};

void Play(MADDriverRec* driver, MADMusic* music)
{
	if (MADAttachDriverToMusic(driver, music) != MADNoErr)
		return;
	MADStartDriver(driver);
	MADPlayMusic(driver);
	std::vector<char> chunk(size_t(driver->chunkSize));
	MADRenderChunk(chunk.data(), driver);
	int32 full = 0, current = 0;
	MADGetMusicStatus(driver, &full, &current);
}

void Import(const Kit& kit, const uint8_t* data, size_t size)
{
	if (!LibraryMayLoad(data, size))
		return;
	FuzzInput input(data, size);
	if (!input.Ok())
		return;
	MADInfoRec info{};
	MADMusic* music = new MADMusic();
	if (MADImporter(kit.library, ClaimedFormat(data, size), MADOrderImport, input.Path(), music,
			&info, nullptr)
		== MADNoErr)
		Play(kit.driver, music);
	MADReleaseMusic(&music);
}

void LoadContainer(const Kit& kit, const uint8_t* data, size_t size)
{
	if (!LibraryMayLoad(data + kContainerHeader, size - kContainerHeader))
		return;
	MADMusic* music = nullptr;
	if (MADLoadMusicPtr(&music, reinterpret_cast<const char*>(data), size) != MADNoErr)
		return;
	Play(kit.driver, music);
	MADReleaseMusic(&music);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const Kit kit;
	if (kit.driver == nullptr)
		return 0;
	if (size >= kContainerHeader && memcmp(data, "MADH", 4) == 0)
		LoadContainer(kit, data, size);
	else
		Import(kit, data, size);
	return 0;
}
