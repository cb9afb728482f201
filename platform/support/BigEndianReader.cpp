/*
 * Decodes big-endian fields from memory it does not own, so the buffer must outlive the reader.
 * Each read gets its bytes through _Take, which checks the bounds and moves the position; signed
 * and float reads reuse the unsigned ones.
 */
#include <support/BigEndianReader.h>

#include <cstring>

BigEndianReader::BigEndianReader(const void* data, size_t size)
	: fData(static_cast<const uint8*>(data)),
	  fSize(data != nullptr ? size : 0)
{}

const uint8* BigEndianReader::_Take(size_t count)
{
	// fPosition never exceeds fSize, so the subtraction cannot wrap, whereas fPosition + count
	// could for a huge count.
	if (!fOk || count > fSize - fPosition) {
		fOk = false;
		return nullptr;
	}
	const uint8* at = fData + fPosition;
	fPosition += count;
	return at;
}

bool BigEndianReader::ReadUInt8(uint8* value)
{
	const uint8* at = _Take(1);
	if (at == nullptr)
		return false;
	*value = at[0];
	return true;
}

bool BigEndianReader::ReadInt8(int8* value)
{
	uint8 raw;
	if (!ReadUInt8(&raw))
		return false;
	*value = int8(raw);
	return true;
}

bool BigEndianReader::ReadUInt16(uint16* value)
{
	// The first byte is the high one: 0x01 0x02 gives 0x0102, or 258, on any host.
	const uint8* at = _Take(2);
	if (at == nullptr)
		return false;
	*value = uint16((at[0] << 8) | at[1]);
	return true;
}

bool BigEndianReader::ReadInt16(int16* value)
{
	uint16 raw;
	if (!ReadUInt16(&raw))
		return false;
	*value = int16(raw);
	return true;
}

bool BigEndianReader::ReadUInt32(uint32* value)
{
	const uint8* at = _Take(4);
	if (at == nullptr)
		return false;
	*value = (uint32(at[0]) << 24) | (uint32(at[1]) << 16) | (uint32(at[2]) << 8) | at[3];
	return true;
}

bool BigEndianReader::ReadInt32(int32* value)
{
	uint32 raw;
	if (!ReadUInt32(&raw))
		return false;
	*value = int32(raw);
	return true;
}

bool BigEndianReader::ReadFloat(float* value)
{
	uint32 raw;
	if (!ReadUInt32(&raw))
		return false;
	// Copying the bits keeps the float's pattern; a cast would convert the integer's value
	// instead.
	memcpy(value, &raw, sizeof(raw));
	return true;
}

bool BigEndianReader::ReadBytes(void* into, size_t count)
{
	const uint8* at = _Take(count);
	if (at == nullptr)
		return false;
	if (count > 0)
		memcpy(into, at, count);
	return true;
}

bool BigEndianReader::Skip(size_t count)
{
	return _Take(count) != nullptr;
}

bool BigEndianReader::Seek(size_t position)
{
	// A position equal to fSize is allowed and leaves nothing to read. Seeking cannot revive a
	// failed reader.
	if (!fOk || position > fSize) {
		fOk = false;
		return false;
	}
	fPosition = position;
	return true;
}
