/*
 * Implements the positioned stream over a vector, with the current position kept apart from the
 * data.
 */
#ifndef PLATFORM_SUPPORT_MALLOCIO_H
#define PLATFORM_SUPPORT_MALLOCIO_H

// A growing byte buffer in memory used as a positioned stream.

#include <support/PositionIO.h>

#include <vector>

class BMallocIO : public BPositionIO {
public:
	BMallocIO();
	~BMallocIO() override;

	ssize_t ReadAt(off_t position, void* buffer, size_t size) override;
	ssize_t WriteAt(off_t position, const void* buffer, size_t size) override;
	off_t Seek(off_t position, uint32 seekMode) override;
	off_t Position() const override;
	status_t SetSize(off_t size) override;
	status_t GetSize(off_t* size) const override;

	void SetBlockSize(size_t blockSize);
	// The pointer is good only until a write, SetSize or SetBlockSize makes the vector reallocate.
	const void* Buffer() const;
	size_t BufferLength() const;

private:
	std::vector<uint8> fData;
	off_t fPosition = 0;
};

#endif
