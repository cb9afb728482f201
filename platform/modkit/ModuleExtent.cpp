#include <modkit/ModuleExtent.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace {

// Bounds-checked reads; positions are 64-bit so that no header value can
// wrap them around.
struct FileBytes {
	const uint8_t* data;
	uint64_t size;

	// Testing `at` first keeps the subtraction from wrapping, and no sum is formed that could
	// overflow. With 100 bytes, 20 bytes at 90 fail because only 10 are left.
	bool Has(uint64_t at, uint64_t count) const { return at <= size && count <= size - at; }
	// The readers do not check anything themselves; a Has covering the same bytes must come first.
	uint8_t U8(uint64_t at) const { return data[at]; }
	uint32_t Le16(uint64_t at) const { return data[at] | uint32_t(data[at + 1]) << 8; }
	uint32_t Be16(uint64_t at) const { return uint32_t(data[at]) << 8 | data[at + 1]; }
	uint32_t Le32(uint64_t at) const { return Le16(at) | Le16(at + 2) << 16; }
	bool Text(uint64_t at, const char* text) const
	{
		size_t length = strlen(text);
		return Has(at, length) && memcmp(data + at, text, length) == 0;
	}
};

bool IsDigit(uint8_t c)
{
	return c >= '0' && c <= '9';
}

// Channels of a 31-sample module by its tag, 0 for a tag not known here.
int ModChannels(const FileBytes& b)
{
	if (!b.Has(1080, 4))
		return 0;
	for (const char* four : {"M.K.", "M!K!", "M&K!", "FLT4", "4CHN", "N.T."}) {
		if (b.Text(1080, four))
			return 4;
	}
	for (const char* eight : {"CD81", "OKTA", "OCTA"}) {
		if (b.Text(1080, eight))
			return 8;
	}
	const uint8_t* tag = b.data + 1080;
	if (IsDigit(tag[0]) && tag[1] == 'C' && tag[2] == 'H' && tag[3] == 'N')
		return tag[0] - '0';
	// Two digits give the count directly: "16CH" is 16 channels.
	if (IsDigit(tag[0]) && IsDigit(tag[1]) && tag[2] == 'C' && (tag[3] == 'H' || tag[3] == 'N'))
		return (tag[0] - '0') * 10 + (tag[1] - '0');
	return 0;
}

// Header, the patterns the song plays, then the samples, one after another.
bool ModIsWhole(const FileBytes& b)
{
	int channels = ModChannels(b);
	if (channels == 0)
		return true;
	uint32_t songLength = b.U8(950);
	songLength = songLength < 1 ? 1 : songLength > 128 ? 128
													   : songLength;
	uint32_t patterns = 0;
	for (uint32_t i = 0; i < songLength; i++) {
		uint32_t pattern = b.U8(952 + i);
		patterns = pattern + 1 > patterns ? pattern + 1 : patterns;
	}
	uint64_t end = 1084 + uint64_t(patterns) * 64 * 4 * channels;
	for (int sample = 0; sample < 31; sample++)
		end += uint64_t(b.Be16(20 + 30 * sample + 22)) * 2;
	return end <= b.size;
}

// Instruments and patterns are found through paragraph pointers.
bool S3mIsWhole(const FileBytes& b)
{
	if (!b.Has(0, 0x60) || !b.Text(0x2C, "SCRM"))
		return true;
	uint32_t orders = b.Le16(0x20);
	uint32_t instruments = b.Le16(0x22);
	uint32_t patterns = b.Le16(0x24);
	uint64_t pointers = 0x60 + uint64_t(orders);
	if (!b.Has(pointers, 2 * uint64_t(instruments + patterns)))
		return false;
	for (uint32_t i = 0; i < instruments; i++) {
		// Pointers count units of 16 bytes, so 5 means byte 80; 0 marks an empty slot.
		uint64_t at = uint64_t(b.Le16(pointers + 2 * i)) * 16;
		if (at == 0)
			continue;
		if (!b.Has(at, 80))
			return false;
		bool sampled = b.U8(at) == 1;
		bool packed = b.U8(at + 0x1E) != 0;
		if (!sampled || packed)
			continue;
		uint64_t data = (uint64_t(b.U8(at + 0x0D)) << 16 | b.Le16(at + 0x0E)) * 16;
		uint8_t flags = b.U8(at + 0x1F);
		// The stored length counts samples; each of the two flag bits doubles the bytes needed.
		uint64_t bytes = uint64_t(b.Le32(at + 0x10)) * ((flags & 4) != 0 ? 2 : 1)
			* ((flags & 2) != 0 ? 2 : 1);
		if (bytes > 0 && !b.Has(data, bytes))
			return false;
	}
	for (uint32_t p = 0; p < patterns; p++) {
		uint64_t at = uint64_t(b.Le16(pointers + 2 * (instruments + p))) * 16;
		// A pattern begins with its own length in two bytes, which must be present before they are
		// read.
		if (at != 0 && (!b.Has(at, 2) || !b.Has(at, b.Le16(at))))
			return false;
	}
	return true;
}

// Patterns, then each instrument with its sample headers and their data,
// one after another. A sample header is 40 bytes, as the module library reads
// it, whatever size the instrument gives its sample headers: taking that size
// would read the lengths from the wrong places, and a size of 0 would read
// one header 65535 times over.
bool XmIsWhole(const FileBytes& b)
{
	constexpr uint64_t kSampleHeader = 40;
	if (!b.Has(0, 80) || !b.Text(0, "Extended Module: ") || b.Le16(58) != 0x0104)
		return true;
	uint64_t at = 60 + uint64_t(b.Le32(60));
	uint32_t patterns = b.Le16(70);
	uint32_t instruments = b.Le16(72);
	for (uint32_t p = 0; p < patterns; p++) {
		if (!b.Has(at, 9))
			return false;
		uint64_t step = uint64_t(b.Le32(at)) + b.Le16(at + 7);
		// A pattern of no size leaves every later one on the same header.
		if (step == 0)
			break;
		at += step;
	}
	for (uint32_t i = 0; i < instruments; i++) {
		if (!b.Has(at, 29))
			return false;
		uint64_t size = b.Le32(at);
		uint32_t samples = b.Le16(at + 27);
		at += size < 29 ? 29 : size;
		uint64_t data = 0;
		for (uint32_t s = 0; s < samples; s++) {
			if (!b.Has(at, 4))
				return false;
			data += b.Le32(at);
			at += kSampleHeader;
		}
		at += data;
	}
	return at <= b.size;
}

}  // namespace

bool ModuleIsWhole(const char* type, const char* data, size_t size)
{
	FileBytes bytes{reinterpret_cast<const uint8_t*>(data), size};
	if (strcmp(type, "mod") == 0)
		return ModIsWhole(bytes);
	if (strcmp(type, "s3m") == 0)
		return S3mIsWhole(bytes);
	if (strcmp(type, "xm") == 0)
		return XmIsWhole(bytes);
	return true;
}

const char* ModuleTypeByHeader(const char* data, size_t size)
{
	FileBytes bytes{reinterpret_cast<const uint8_t*>(data), size};
	const char* named = nullptr;
	int names = 0;
	if (bytes.Text(0, "Extended Module: ")) {
		named = "xm";
		names++;
	}
	if (bytes.Text(0x2C, "SCRM")) {
		named = "s3m";
		names++;
	}
	if (ModChannels(bytes) != 0) {
		named = "mod";
		names++;
	}
	return names == 1 ? named : nullptr;
}
