/*
 * Appends integers and text to a growing byte vector in a chosen byte order, lets earlier bytes be
 * patched, and saves the result in one write.
 */
#include "sound/ByteSink.h"

#include <cstdio>

void ByteSink::Big16(uint16_t value)
{
	Byte(value >> 8);
	Byte(value & 0xff);
}

void ByteSink::Big32(uint32_t value)
{
	Big16(value >> 16);
	Big16(value & 0xffff);
}

void ByteSink::Little16(uint16_t value)
{
	Byte(value & 0xff);
	Byte(value >> 8);
}

void ByteSink::Little32(uint32_t value)
{
	Little16(value & 0xffff);
	Little16(value >> 16);
}

void ByteSink::FixedText(const std::string& text, size_t width)
{
	for (size_t i = 0; i < width; i++)
		Byte(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

// multiple must not be zero; a size that already fits gains nothing.
void ByteSink::PadTo(size_t multiple)
{
	while (fBytes.size() % multiple != 0)
		Byte(0);
}

// Both at and at + 1 must already have been appended.
void ByteSink::PatchLittle16(size_t at, uint16_t value)
{
	fBytes[at] = value & 0xff;
	fBytes[at + 1] = value >> 8;
}

bool ByteSink::WriteTo(const std::string& path) const
{
	FILE* file = std::fopen(path.c_str(), "wb");
	if (file == nullptr) {
		std::fprintf(stderr, "cannot create %s\n", path.c_str());
		return false;
	}
	bool ok = std::fwrite(fBytes.data(), 1, fBytes.size(), file) == fBytes.size();
	// Closes even after a short write, and counts a failed close, because buffered bytes may only
	// reach the disk then.
	ok = std::fclose(file) == 0 && ok;
	if (!ok)
		std::fprintf(stderr, "cannot write %s\n", path.c_str());
	return ok;
}
