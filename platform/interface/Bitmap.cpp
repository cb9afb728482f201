/*
 * Allocates a zeroed pixel buffer sized from the bounds and colour space, and copies or converts
 * pixels into it. The constructor settles everything: when it refuses a size or the allocation
 * fails, fBits is null and fLength 0, which InitCheck reports and SetBits tests before it writes.
 */
#include <interface/Bitmap.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

// Palette rows are rounded up to a multiple of 4: a width of 5 gives (5 + 3) & ~3 = 8 bytes. An
// unsupported space gives 0, which the constructor takes as invalid.
int32 BBitmap::BytesPerRowFor(color_space space, int32 width)
{
	switch (space) {
		case B_CMAP8:
			return (width + 3) & ~3;
		case B_RGB32:
		case B_RGBA32:
			return width * 4;
		default:
			return 0;
	}
}

BBitmap::BBitmap(BRect bounds, color_space space, bool, bool)
	: fBounds(bounds.OffsetToCopy(0, 0)),
	  fSpace(space)
{
	// Both edges of a BRect lie inside it, so bounds from 0 to 9 are 10 pixels wide.
	const int32 width = bounds.IntegerWidth() + 1;
	const int32 height = bounds.IntegerHeight() + 1;
	fBytesPerRow = BytesPerRowFor(space, width);
	if (fBytesPerRow <= 0 || width <= 0 || height <= 0 || width > 32768 || height > 32768)
		return;
	// Sizes are int32 in the API: a bitmap they cannot describe is invalid.
	const int64 length = int64(fBytesPerRow) * height;
	if (length > INT32_MAX)
		return;
	fLength = int32(length);
	fBits = new (std::nothrow) uint8[fLength]();
	if (fBits == nullptr)
		fLength = 0;
}

BBitmap::~BBitmap()
{
	delete[] fBits;
}

status_t BBitmap::InitCheck() const
{
	return fBits != nullptr ? B_OK : B_NO_MEMORY;
}

bool BBitmap::IsValid() const
{
	return fBits != nullptr;
}

void* BBitmap::Bits() const
{
	return fBits;
}

int32 BBitmap::BitsLength() const
{
	return fLength;
}

int32 BBitmap::BytesPerRow() const
{
	return fBytesPerRow;
}

color_space BBitmap::ColorSpace() const
{
	return fSpace;
}

BRect BBitmap::Bounds() const
{
	return fBounds;
}

void BBitmap::SetBits(const void* data, int32 length, int32 offset, color_space space)
{
	if (fBits == nullptr || data == nullptr || length <= 0 || offset < 0 || offset >= fLength)
		return;
	const uint8* from = static_cast<const uint8*>(data);
	if (space == fSpace || (space == B_RGBA32 && fSpace == B_RGB32)) {
		std::memcpy(fBits + offset, from, std::min(length, fLength - offset));
		return;
	}
	if (space == B_RGB32 && fSpace == B_CMAP8) {
		// Four source bytes become one index: 10 bytes make 2 pixels and the last 2 bytes are
		// dropped.
		const int32 pixels = std::min(length / 4, fLength - offset);
		for (int32 i = 0; i < pixels; i++) {
			uint32 c;
			std::memcpy(&c, from + i * 4, 4);
			fBits[offset + i] = index_for_color(uint8(c >> 16), uint8(c >> 8), uint8(c));
		}
		return;
	}
	if (space == B_CMAP8 && fSpace == B_RGB32) {
		const rgb_color* palette = system_colors()->color_list;
		// Here the room left is divided instead: with 10 indices and 32 bytes left, 8 pixels are
		// written.
		const int32 pixels = std::min(length, (fLength - offset) / 4);
		for (int32 i = 0; i < pixels; i++) {
			const rgb_color& c = palette[from[i]];
			uint32 value = uint32(c.alpha) << 24 | uint32(c.red) << 16 | uint32(c.green) << 8
				| c.blue;
			std::memcpy(fBits + offset + i * 4, &value, 4);
		}
	}
}
