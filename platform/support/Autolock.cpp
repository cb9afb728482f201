#include <support/Autolock.h>

#include <app/Looper.h>

BAutolock::BAutolock(BLocker* locker)
	: fLocker(locker), fLocked(locker != nullptr && locker->Lock()) {}

BAutolock::BAutolock(BLocker& locker) : BAutolock(&locker) {}

BAutolock::BAutolock(BLooper* looper)
	: fLooper(looper), fLocked(looper != nullptr && looper->Lock()) {}

BAutolock::~BAutolock()
{
	if (!fLocked)
		return;
	if (fLocker != nullptr)
		fLocker->Unlock();
	else
		fLooper->Unlock();
}

bool BAutolock::IsLocked() const
{
	return fLocked;
}
