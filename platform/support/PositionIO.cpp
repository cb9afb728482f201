/*
 * Builds Read and Write from the subclass's Position, ReadAt, WriteAt and Seek. A negative
 * position is returned as the error.
 */
#include <support/PositionIO.h>

#include <cstdio>

BPositionIO::BPositionIO() = default;
BPositionIO::~BPositionIO() = default;

ssize_t BPositionIO::Read(void* buffer, size_t size)
{
	off_t at = Position();
	if (at < 0)
		return ssize_t(at);
	ssize_t done = ReadAt(at, buffer, size);
	// Moves by the bytes really transferred, so a short read resumes at the right place and a
	// failed one leaves the position alone.
	if (done > 0)
		Seek(at + done, SEEK_SET);
	return done;
}

ssize_t BPositionIO::Write(const void* buffer, size_t size)
{
	off_t at = Position();
	if (at < 0)
		return ssize_t(at);
	ssize_t done = WriteAt(at, buffer, size);
	if (done > 0)
		Seek(at + done, SEEK_SET);
	return done;
}

status_t BPositionIO::SetSize(off_t)
{
	return B_ERROR;
}

status_t BPositionIO::GetSize(off_t* size) const
{
	if (size == nullptr)
		return B_BAD_VALUE;
	// Seek is not const; the end is found and the position put back.
	auto* self = const_cast<BPositionIO*>(this);
	off_t here = Position();
	if (here < 0)
		return status_t(here);
	// The position is restored before the result is checked, so a failed seek is covered too.
	off_t end = self->Seek(0, SEEK_END);
	self->Seek(here, SEEK_SET);
	if (end < 0)
		return status_t(end);
	*size = end;
	return B_OK;
}
