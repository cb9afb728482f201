#ifndef PLATFORM_SUPPORT_BIGENDIANREADER_H
#define PLATFORM_SUPPORT_BIGENDIANREADER_H

// Reads big-endian fields from a byte buffer without ever going past its
// end. A read that does not fit fails, leaves its output untouched and
// marks the reader failed; later reads fail too, so a parser may read a
// whole record and check Ok() once.

#include <support/SupportDefs.h>

class BigEndianReader {
public:
	BigEndianReader(const void* data, size_t size);

	bool ReadUInt8(uint8* value);
	bool ReadInt8(int8* value);
	bool ReadUInt16(uint16* value);
	bool ReadInt16(int16* value);
	bool ReadUInt32(uint32* value);
	bool ReadInt32(int32* value);
	bool ReadFloat(float* value);
	bool ReadBytes(void* into, size_t count);
	bool Skip(size_t count);
	bool Seek(size_t position);

	size_t Position() const { return fPosition; }
	size_t Remaining() const { return fSize - fPosition; }
	size_t Size() const { return fSize; }
	bool Ok() const { return fOk; }

private:
	const uint8* _Take(size_t count);

	const uint8* fData;
	size_t fSize;
	size_t fPosition = 0;
	bool fOk = true;
};

#endif
