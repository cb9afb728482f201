#ifndef PLATFORM_SUPPORT_LOCKER_H
#define PLATFORM_SUPPORT_LOCKER_H

// A re-entrant lock: the thread that holds it may lock it again and must
// unlock it as many times.

#include <support/SupportDefs.h>

#include <condition_variable>
#include <mutex>

class BLocker {
public:
	BLocker();
	explicit BLocker(const char* name);
	BLocker(const char* name, bool benaphoreStyle);
	explicit BLocker(bool benaphoreStyle);
	virtual ~BLocker();

	BLocker(const BLocker&) = delete;
	BLocker& operator=(const BLocker&) = delete;

	status_t InitCheck() const;
	bool Lock();
	status_t LockWithTimeout(bigtime_t timeout);
	void Unlock();

	thread_id LockingThread() const;
	bool IsLocked() const;	   // true when the calling thread holds it
	int32 CountLocks() const;  // nesting depth of the holder
	const char* Name() const;

private:
	mutable std::mutex fMutex;
	std::condition_variable fReleased;
	thread_id fOwner = -1;
	int32 fCount = 0;
	const char* fName;
};

#endif
