#ifndef PLATFORM_TESTING_FILESIZELIMIT_H
#define PLATFORM_TESTING_FILESIZELIMIT_H

// For tests of writers: while a FileSizeLimit lives, this process's files
// may grow to `limit` bytes, and a write beyond that stops short, as on a
// full disk. Works for every user, the super-user included.

#include <csignal>
#include <sys/resource.h>

namespace automation {

class FileSizeLimit {
public:
	explicit FileSizeLimit(rlim_t limit)
	{
		getrlimit(RLIMIT_FSIZE, &fOld);
		fOldHandler = signal(SIGXFSZ, SIG_IGN);
		rlimit smaller = fOld;
		smaller.rlim_cur = limit;
		setrlimit(RLIMIT_FSIZE, &smaller);
	}
	~FileSizeLimit()
	{
		setrlimit(RLIMIT_FSIZE, &fOld);
		signal(SIGXFSZ, fOldHandler);
	}

	FileSizeLimit(const FileSizeLimit&) = delete;
	FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
	rlimit fOld;
	void (*fOldHandler)(int);
};

}  // namespace automation

#endif
