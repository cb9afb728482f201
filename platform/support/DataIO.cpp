/*
 * Builds whole transfers out of the partial Read and Write that a subclass supplies.
 */
#include <support/DataIO.h>

BDataIO::BDataIO() = default;
BDataIO::~BDataIO() = default;

status_t BDataIO::ReadExactly(void* buffer, size_t size)
{
	char* at = static_cast<char*>(buffer);
	while (size > 0) {
		ssize_t done = Read(at, size);
		// A negative count is itself the error code.
		if (done < 0)
			return status_t(done);
		// Without this test a stream that has ended would keep the loop running forever.
		if (done == 0)
			return B_IO_ERROR;
		at += done;
		size -= size_t(done);
	}
	return B_OK;
}

status_t BDataIO::WriteExactly(const void* buffer, size_t size)
{
	const char* at = static_cast<const char*>(buffer);
	while (size > 0) {
		ssize_t done = Write(at, size);
		if (done < 0)
			return status_t(done);
		if (done == 0)
			return B_IO_ERROR;
		at += done;
		size -= size_t(done);
	}
	return B_OK;
}
