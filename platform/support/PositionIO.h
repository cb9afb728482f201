#ifndef PLATFORM_SUPPORT_POSITIONIO_H
#define PLATFORM_SUPPORT_POSITIONIO_H

// A stream with a position: Read and Write go through ReadAt and WriteAt
// at the current position and move it.

#include <support/DataIO.h>

#include <unistd.h>

class BPositionIO : public BDataIO {
public:
	BPositionIO();
	~BPositionIO() override;

	ssize_t Read(void* buffer, size_t size) override;
	ssize_t Write(const void* buffer, size_t size) override;

	virtual ssize_t ReadAt(off_t position, void* buffer, size_t size) = 0;
	virtual ssize_t WriteAt(off_t position, const void* buffer, size_t size) = 0;
	virtual off_t Seek(off_t position, uint32 seekMode) = 0;
	virtual off_t Position() const = 0;
	virtual status_t SetSize(off_t size);
	virtual status_t GetSize(off_t* size) const;
};

#endif
