// The clock: the host's monotonic clock unless a test installed another.

#include <kernel/OS.h>
#include <kernel/SystemTimeSource.h>

#include <atomic>
#include <cerrno>
#include <ctime>

namespace {

std::atomic<SystemTimeSource*> sSource{nullptr};

bigtime_t host_time()
{
	timespec now;
	clock_gettime(CLOCK_MONOTONIC, &now);
	return bigtime_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void host_sleep_until(bigtime_t when)
{
	timespec until;
	until.tv_sec = time_t(when / 1000000);
	// The remainder becomes nanoseconds: 2500000 gives 2 s and 500000000 ns.
	until.tv_nsec = long(when % 1000000) * 1000;
	// The deadline is absolute, so starting again after a signal does not lengthen the sleep.
	while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
	}
}

}  // namespace

bigtime_t system_time()
{
	SystemTimeSource* source = sSource.load();
	return source != nullptr ? source->Now() : host_time();
}

status_t snooze(bigtime_t microseconds)
{
	if (microseconds < 0)
		microseconds = 0;
	bigtime_t now = system_time();
	// Compares by subtraction because now + microseconds could overflow for a huge wait, which
	// becomes an infinite one instead.
	return snooze_until(microseconds > B_INFINITE_TIMEOUT - now ? B_INFINITE_TIMEOUT : now + microseconds,
		B_SYSTEM_TIMEBASE);
}

status_t snooze_until(bigtime_t time, int timeBase)
{
	if (timeBase != B_SYSTEM_TIMEBASE)
		return B_BAD_VALUE;
	SystemTimeSource* source = sSource.load();
	if (source != nullptr)
		source->SleepUntil(time);
	else
		host_sleep_until(time);
	return B_OK;
}

void set_system_time_source(SystemTimeSource* source)
{
	sSource.store(source);
}

// A speed of zero or less falls back to 1. Reading system_time() here lets the new clock carry on
// from the one in use.
ScaledTimeSource::ScaledTimeSource(double speed)
	: fSpeed(speed > 0 ? speed : 1.0),
	  fRealStart(host_time()),
	  fStart(system_time())
{}

bigtime_t ScaledTimeSource::Now()
{
	return fStart + bigtime_t(double(host_time() - fRealStart) * fSpeed);
}

void ScaledTimeSource::SleepUntil(bigtime_t when)
{
	// The inverse of Now(): at speed 10 with fStart 1000, a time of 51000 lies 5000 real
	// microseconds after fRealStart.
	double realOffset = double(when - fStart) / fSpeed;
	host_sleep_until(fRealStart + bigtime_t(realOffset > 9e15 ? 9e15 : realOffset));
}
