#ifndef PLATFORM_SUPPORT_AUTOLOCK_H
#define PLATFORM_SUPPORT_AUTOLOCK_H

// Holds a BLocker or a BLooper for the lifetime of a scope.

#include <support/Locker.h>

class BLooper;

class BAutolock {
public:
	explicit BAutolock(BLocker* locker);
	explicit BAutolock(BLocker& locker);
	// Defined with BLooper, in the application kit above this one.
	explicit BAutolock(BLooper* looper);
	~BAutolock();

	BAutolock(const BAutolock&) = delete;
	BAutolock& operator=(const BAutolock&) = delete;

	bool IsLocked() const;

private:
	BLocker* fLocker = nullptr;
	BLooper* fLooper = nullptr;
	void (*fUnlockLooper)(BLooper*) = nullptr;
	bool fLocked = false;
};

#endif
