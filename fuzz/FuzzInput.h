#ifndef FUZZ_FUZZINPUT_H
#define FUZZ_FUZZINPUT_H

// The fuzz input as a file, for readers that take a path or a descriptor:
// an anonymous memory file, reachable as /proc/self/fd/N.

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

class FuzzInput {
public:
	FuzzInput(const uint8_t* data, size_t size)
	{
		fFd = memfd_create("fuzz-input", 0);
		if (fFd < 0)
			return;
		size_t at = 0;
		while (at < size) {
			ssize_t done = write(fFd, data + at, size - at);
			if (done <= 0)
				break;
			at += size_t(done);
		}
		lseek(fFd, 0, SEEK_SET);
		fPath = "/proc/self/fd/" + std::to_string(fFd);
	}
	~FuzzInput()
	{
		if (fFd >= 0)
			close(fFd);
	}
	FuzzInput(const FuzzInput&) = delete;
	FuzzInput& operator=(const FuzzInput&) = delete;

	bool Ok() const { return fFd >= 0; }
	int Fd() const { return fFd; }
	const char* Path() const { return fPath.c_str(); }

private:
	int fFd = -1;
	std::string fPath;
};

#endif
