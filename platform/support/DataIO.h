#ifndef PLATFORM_SUPPORT_DATAIO_H
#define PLATFORM_SUPPORT_DATAIO_H

// A stream of bytes: Read and Write return the count moved or a negative
// error code.

#include <support/SupportDefs.h>

class BDataIO {
public:
	BDataIO();
	virtual ~BDataIO();

	virtual ssize_t Read(void* buffer, size_t size) = 0;
	virtual ssize_t Write(const void* buffer, size_t size) = 0;

	// Loops until every byte is moved; B_IO_ERROR (or the stream's own
	// error) when the stream ends early.
	status_t ReadExactly(void* buffer, size_t size);
	status_t WriteExactly(const void* buffer, size_t size);
};

#endif
