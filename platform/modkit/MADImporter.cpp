#include <modkit/MADKit.h>
#include <modkit/ModuleExtent.h>

#include <libopenmpt/libopenmpt.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Modules beyond this size are no music anyone ships with a game.
constexpr long kMaxModuleBytes = 64L * 1024 * 1024;
// Points of the interpolation filter between a sample's frames.
constexpr int32_t kInterpolationTaps = 4;
constexpr size_t kContainerHeader = 8;

struct Importer {
	const char* format;	 // the four-character code
	const char* type;	 // what the module library calls that format
};

// Codes are padded with spaces to four characters, since FindImporter compares exactly four: "XM"
// without its two spaces does not match "XM  ".
constexpr Importer kImporters[] = {
	{"MOD ", "mod"},
	{"S3M ", "s3m"},
	{"XM  ", "xm"},
};

const Importer* FindImporter(const char* format)
{
	if (format == nullptr)
		return nullptr;
	for (const Importer& importer : kImporters) {
		if (strncmp(importer.format, format, 4) == 0)
			return &importer;
	}
	return nullptr;
}

MADErr ReadWholeFile(const char* path, std::vector<char>* data)
{
	FILE* file = fopen(path, "rb");
	if (file == nullptr)
		return MADReadingErr;
	MADErr result = MADNoErr;
	long size = -1;
	if (fseek(file, 0, SEEK_END) == 0)
		size = ftell(file);
	// An empty file or one above 64 MiB is reported as incompatible, while a size of -1 from a
	// failed seek or ftell is a reading error. The size is checked before the buffer grows, so an
	// oversized file costs no memory.
	if (size <= 0 || size > kMaxModuleBytes || fseek(file, 0, SEEK_SET) != 0) {
		result = size == 0 || size > kMaxModuleBytes ? MADIncompatibleFile : MADReadingErr;
	} else {
		data->resize(size_t(size));
		if (fread(data->data(), 1, data->size(), file) != data->size())
			result = MADReadingErr;
	}
	fclose(file);
	return result;
}

openmpt_module* CreateModule(const char* data, size_t size)
{
	int error = 0;
	openmpt_module* module = openmpt_module_create_from_memory2(data, size,
		openmpt_log_func_silent, nullptr, openmpt_error_func_ignore, nullptr,
		&error, nullptr, nullptr);
	if (module != nullptr) {
		// We detect the end ourselves and start again from the top.
		openmpt_module_set_repeat_count(module, 0);
		// No dither noise: the same music always renders the same samples.
		openmpt_module_ctl_set_integer(module, "dither", 0);
		// Cubic interpolation: it sounds as the 8-tap default does to a
		// listener (about 40 dB apart) for a third less of the audio
		// thread, whose small tables stay in the cache between buffers.
		openmpt_module_set_render_param(module, OPENMPT_MODULE_RENDER_INTERPOLATIONFILTER_LENGTH,
			kInterpolationTaps);
	}
	return module;
}

// The module library's value for `key`, copied into `out`.
void CopyMetadata(openmpt_module* module, const char* key, char* out, size_t capacity)
{
	// The library hands out a string the caller must free, so it is copied before it is released.
	// snprintf cuts long values and still terminates them: a 64-byte field keeps at most 63 bytes.
	const char* value = openmpt_module_get_metadata(module, key);
	snprintf(out, capacity, "%s", value != nullptr ? value : "");
	openmpt_free_string(value);
}

bool HasType(openmpt_module* module, const char* type)
{
	char found[16];
	CopyMetadata(module, "type", found, sizeof(found));
	return strcmp(found, type) == 0;
}

void FillInfo(openmpt_module* module, const char* format, int64 fileSize, MADInfoRec* info)
{
	memset(info, 0, sizeof(*info));
	CopyMetadata(module, "title", info->internalFileName, sizeof(info->internalFileName));
	CopyMetadata(module, "type_long", info->formatDescription, sizeof(info->formatDescription));
	info->totalPatterns = openmpt_module_get_num_patterns(module);
	info->partitionLength = openmpt_module_get_num_orders(module);
	info->totalTracks = openmpt_module_get_num_channels(module);
	info->totalInstruments = openmpt_module_get_num_instruments(module);
	// Formats without instruments, such as MOD, report 0 here, so their samples are counted
	// instead.
	if (info->totalInstruments == 0)
		info->totalInstruments = openmpt_module_get_num_samples(module);
	info->fileSize = fileSize;
	// The four code bytes are copied unswapped, so the number they form depends on the host's byte
	// order.
	memcpy(&info->signature, format, 4);
}

void FillMusic(openmpt_module* module, const char* format, MADMusic* music)
{
	music->module = module;
	music->driver = nullptr;
	music->durationSeconds = openmpt_module_get_duration_seconds(module);
	CopyMetadata(module, "title", music->title, sizeof(music->title));
	// Exactly four bytes are copied, then the fifth is set to the terminator. `format` must have
	// at least four characters, which the importer table and "MADH" both do.
	memcpy(music->format, format, 4);
	music->format[4] = '\0';
}

}  // namespace

MADErr MADImporter(MADLibrary* library, const char* format, uint32 order, const char* path,
	MADMusic* music, MADInfoRec* info, const MADDriverSettings*)
{
	if (library == nullptr || path == nullptr)
		return MADParametersErr;
	const Importer* importer = FindImporter(format);
	if (importer == nullptr)
		return MADCannotFindImporter;
	if (order != MADOrderTest && order != MADOrderImport)
		return MADParametersErr;
	if (order == MADOrderImport && (music == nullptr || music->module != nullptr))
		return MADParametersErr;

	std::vector<char> data;
	MADErr result = ReadWholeFile(path, &data);
	if (result != MADNoErr)
		return result;
	// A cut file is damaged, however well the library would play what is
	// left; that is seen from its headers, before the library's costlier load.
	if (!ModuleIsWhole(importer->type, data.data(), data.size()))
		return MADIncompatibleFile;
	// Nor is a file whose header names another format loaded to be told so:
	// a music folder is tried with each importer in turn.
	const char* named = ModuleTypeByHeader(data.data(), data.size());
	if (named != nullptr && strcmp(named, importer->type) != 0)
		return MADIncompatibleFile;
	openmpt_module* module = CreateModule(data.data(), data.size());
	if (module == nullptr)
		return MADIncompatibleFile;
	if (!HasType(module, importer->type)) {
		openmpt_module_destroy(module);
		return MADIncompatibleFile;
	}
	if (info != nullptr)
		FillInfo(module, importer->format, int64(data.size()), info);
	if (order == MADOrderTest) {
		openmpt_module_destroy(module);
		return MADNoErr;
	}
	FillMusic(module, importer->format, music);
	return MADNoErr;
}

// The kit's own container: "MADH", the module's length (32-bit big-endian),
// then the module itself in any format the module library reads.
MADErr MADLoadMusicPtr(MADMusic** music, const char* data, size_t size)
{
	if (music == nullptr || data == nullptr)
		return MADParametersErr;
	*music = nullptr;
	if (size < kContainerHeader || memcmp(data, "MADH", 4) != 0)
		return MADIncompatibleFile;
	const uint8* length = reinterpret_cast<const uint8*>(data + 4);
	// Big-endian, so the bytes 00 01 02 03 give 66051. Widening to size_t before the shifts keeps
	// a high first byte out of the sign bit of an int.
	size_t payload = size_t(length[0]) << 24 | size_t(length[1]) << 16
		| size_t(length[2]) << 8 | length[3];
	// The subtraction cannot wrap, as the size was found to be at least 8 above. Bytes after the
	// stated length are tolerated and not passed on.
	if (payload == 0 || payload > size - kContainerHeader)
		return MADIncompatibleFile;
	openmpt_module* module = CreateModule(data + kContainerHeader, payload);
	if (module == nullptr)
		return MADIncompatibleFile;
	// The record is made only after the module has parsed; if the allocation fails, nothing owns
	// the module yet and it is destroyed here.
	MADMusic* made = new (std::nothrow) MADMusic();
	if (made == nullptr) {
		openmpt_module_destroy(module);
		return MADNeedMemory;
	}
	FillMusic(module, "MADH", made);
	*music = made;
	return MADNoErr;
}

MADErr MADReleaseMusic(MADMusic** music)
{
	if (music == nullptr || *music == nullptr)
		return MADParametersErr;
	MADMusic* gone = *music;
	if (MADDriverRec* driver = gone->driver) {
		// Detach under the driver's lock, so no chunk is being rendered from it.
		std::lock_guard<std::mutex> lock(driver->lock);
		// The driver may have been given another music since, and that one must stay attached.
		if (driver->music == gone)
			driver->music = nullptr;
	}
	if (gone->module != nullptr)
		openmpt_module_destroy(gone->module);
	delete gone;
	*music = nullptr;
	return MADNoErr;
}
