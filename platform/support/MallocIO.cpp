/*
 * Keeps the stream's bytes in a vector whose size is the stream's length. ReadAt and WriteAt take
 * an explicit position and leave fPosition alone; the inherited Read and Write move it through
 * Seek.
 */
#include <support/MallocIO.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {
// Largest buffer accepted, so that a bad position cannot ask for all memory.
constexpr off_t kMaxSize = std::numeric_limits<int32>::max();
}

BMallocIO::BMallocIO() = default;
BMallocIO::~BMallocIO() = default;

ssize_t BMallocIO::ReadAt(off_t position, void* buffer, size_t size)
{
	if (position < 0 || buffer == nullptr)
		return B_BAD_VALUE;
	if (position >= off_t(fData.size()))
		return 0;
	// Reads stop at the end: 10 bytes asked at position 6 of 8 give 2.
	size_t count = std::min(size, fData.size() - size_t(position));
	if (count > 0)
		memcpy(buffer, fData.data() + position, count);
	return ssize_t(count);
}

ssize_t BMallocIO::WriteAt(off_t position, const void* buffer, size_t size)
{
	// Subtracting from the limit avoids the overflow that position + size could cause.
	if (position < 0 || buffer == nullptr || off_t(size) > kMaxSize - position)
		return B_BAD_VALUE;
	// An empty write changes nothing, not even the size.
	if (size == 0)
		return 0;
	// A write past the end grows the vector, and resize fills the gap with zeros.
	size_t end = size_t(position) + size;
	if (end > fData.size())
		fData.resize(end);
	memcpy(fData.data() + position, buffer, size);
	return ssize_t(size);
}

off_t BMallocIO::Seek(off_t position, uint32 seekMode)
{
	off_t base = 0;
	if (seekMode == SEEK_CUR)
		base = fPosition;
	else if (seekMode == SEEK_END)
		base = off_t(fData.size());
	else if (seekMode != SEEK_SET)
		return B_BAD_VALUE;
	// Checked before adding, so the new position stays between 0 and kMaxSize. It may lie past the
	// end of the data.
	if ((position < 0 && -position > base) || position > kMaxSize - base)
		return B_BAD_VALUE;
	fPosition = base + position;
	return fPosition;
}

off_t BMallocIO::Position() const
{
	return fPosition;
}

status_t BMallocIO::SetSize(off_t size)
{
	if (size < 0 || size > kMaxSize)
		return B_BAD_VALUE;
	fData.resize(size_t(size));
	return B_OK;
}

status_t BMallocIO::GetSize(off_t* size) const
{
	if (size == nullptr)
		return B_BAD_VALUE;
	*size = off_t(fData.size());
	return B_OK;
}

// Reserves capacity only; the length stays the same.
void BMallocIO::SetBlockSize(size_t blockSize)
{
	if (blockSize > 0 && blockSize < size_t(kMaxSize))
		fData.reserve(blockSize);
}

const void* BMallocIO::Buffer() const
{
	return fData.data();
}

size_t BMallocIO::BufferLength() const
{
	return fData.size();
}
