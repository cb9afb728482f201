#ifndef PLATFORM_KERNEL_SYSTEMTIMESOURCE_H
#define PLATFORM_KERNEL_SYSTEMTIMESOURCE_H

// Platform-internal: the clock behind system_time(), snooze() and
// snooze_until(), replaceable so that unit tests run timers of seconds in
// microseconds of real time. Programs never use this.

#include <support/SupportDefs.h>

class SystemTimeSource {
public:
	virtual ~SystemTimeSource() = default;
	virtual bigtime_t Now() = 0;
	// Returns once Now() has reached the given time.
	virtual void SleepUntil(bigtime_t when) = 0;
};

// The clock that runs `speed` times faster than the host's monotonic clock,
// starting from the current system_time().
class ScaledTimeSource : public SystemTimeSource {
public:
	explicit ScaledTimeSource(double speed);
	bigtime_t Now() override;
	void SleepUntil(bigtime_t when) override;

private:
	double fSpeed;
	bigtime_t fRealStart;
	bigtime_t fStart;
};

// Installs a clock (not owned) for the whole process; null restores the
// host's clock. Install before the threads that use it start.
void set_system_time_source(SystemTimeSource* source);

#endif
