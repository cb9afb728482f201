/*
 * Builds a re-entrant lock from a mutex, a condition variable, an owner and a count. The mutex
 * guards only the owner and count and is held briefly; waiting threads sleep on fReleased until
 * the count is zero.
 */
#include <support/Locker.h>

#include <support/ThreadIdentity.h>

#include <chrono>

BLocker::BLocker()
	: BLocker("some BLocker")
{}

BLocker::BLocker(const char* name)
	: fName(name != nullptr ? name : "")
{}

BLocker::BLocker(const char* name, bool)
	: BLocker(name)
{}

BLocker::BLocker(bool)
	: BLocker()
{}

BLocker::~BLocker() = default;

status_t BLocker::InitCheck() const
{
	return B_OK;
}

bool BLocker::Lock()
{
	return LockWithTimeout(B_INFINITE_TIMEOUT) == B_OK;
}

status_t BLocker::LockWithTimeout(bigtime_t timeout)
{
	thread_id self = support_private::current_thread_id();
	std::unique_lock<std::mutex> guard(fMutex);
	// The holder must be let in before any wait, or it would wait for itself.
	if (fOwner == self) {
		fCount++;
		return B_OK;
	}
	auto free = [this] { return fCount == 0; };
	if (timeout == B_INFINITE_TIMEOUT) {
		fReleased.wait(guard, free);
	} else if (!fReleased.wait_for(guard, std::chrono::microseconds(timeout < 0 ? 0 : timeout), free)) {
		// A zero or negative timeout is a single try, hence the different code.
		return timeout <= 0 ? B_WOULD_BLOCK : B_TIMED_OUT;
	}
	fOwner = self;
	fCount = 1;
	return B_OK;
}

void BLocker::Unlock()
{
	std::lock_guard<std::mutex> guard(fMutex);
	// Only the holder may release; a stray unlock from elsewhere is ignored.
	if (fOwner != support_private::current_thread_id() || fCount == 0)
		return;
	if (--fCount == 0) {
		fOwner = -1;
		// One wake-up is enough, since only one waiter can take the lock.
		fReleased.notify_one();
	}
}

thread_id BLocker::LockingThread() const
{
	std::lock_guard<std::mutex> guard(fMutex);
	return fOwner;
}

bool BLocker::IsLocked() const
{
	std::lock_guard<std::mutex> guard(fMutex);
	return fCount > 0 && fOwner == support_private::current_thread_id();
}

int32 BLocker::CountLocks() const
{
	std::lock_guard<std::mutex> guard(fMutex);
	return fCount;
}

const char* BLocker::Name() const
{
	return fName;
}
