/*
 * Takes the lock on construction and releases it on destruction only if taking it succeeded; a
 * null locker stays unlocked.
 */
#include <support/Autolock.h>

BAutolock::BAutolock(BLocker* locker)
	: fLocker(locker),
	  fLocked(locker != nullptr && locker->Lock())
{}

BAutolock::BAutolock(BLocker& locker)
	: BAutolock(&locker)
{}

BAutolock::~BAutolock()
{
	// Past this point a null fLocker means that a looper is held.
	if (!fLocked)
		return;
	if (fLocker != nullptr)
		fLocker->Unlock();
	else
		fUnlockLooper(fLooper);
}

bool BAutolock::IsLocked() const
{
	return fLocked;
}
