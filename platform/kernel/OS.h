#ifndef PLATFORM_KERNEL_OS_H
#define PLATFORM_KERNEL_OS_H

// Threads, semaphores and time.

#include <support/SupportDefs.h>

constexpr int32 B_OS_NAME_LENGTH = 32;

// Thread priorities. Threads run at the host's normal priority; the value is
// kept for get_thread_info.
enum {
	B_IDLE_PRIORITY = 0,
	B_LOWEST_ACTIVE_PRIORITY = 1,
	B_LOW_PRIORITY = 5,
	B_NORMAL_PRIORITY = 10,
	B_DISPLAY_PRIORITY = 15,
	B_URGENT_DISPLAY_PRIORITY = 20,
	B_REAL_TIME_DISPLAY_PRIORITY = 100,
	B_URGENT_PRIORITY = 110,
	B_REAL_TIME_PRIORITY = 120
};

typedef int32 (*thread_func)(void* data);

typedef enum {
	B_THREAD_RUNNING = 1,
	B_THREAD_READY,
	B_THREAD_RECEIVING,
	B_THREAD_ASLEEP,
	B_THREAD_SUSPENDED,
	B_THREAD_WAITING
} thread_state;

struct thread_info {
	thread_id thread;
	team_id team;
	char name[B_OS_NAME_LENGTH];
	thread_state state;
	int32 priority;
};

// A new thread is created suspended: it starts on resume_thread (or on
// wait_for_thread, which resumes it first).
thread_id spawn_thread(thread_func func, const char* name, int32 priority, void* data);
status_t resume_thread(thread_id thread);
status_t wait_for_thread(thread_id thread, status_t* exitValue);
status_t rename_thread(thread_id thread, const char* name);
status_t get_thread_info(thread_id thread, thread_info* info);
// The calling thread's id when name is null, else the id of the living
// thread of that name, or B_NAME_NOT_FOUND.
thread_id find_thread(const char* name);
team_id current_team();

// Semaphores: a count; acquiring waits while it is not above zero.
enum {
	B_CAN_INTERRUPT = 0x1,
	B_TIMEOUT = 0x8,
	B_RELATIVE_TIMEOUT = 0x8,
	B_ABSOLUTE_TIMEOUT = 0x10
};
sem_id create_sem(int32 count, const char* name);
status_t delete_sem(sem_id sem);
status_t acquire_sem(sem_id sem);
status_t acquire_sem_etc(sem_id sem, int32 count, uint32 flags, bigtime_t timeout);
status_t release_sem(sem_id sem);
status_t release_sem_etc(sem_id sem, int32 count, uint32 flags);
status_t get_sem_count(sem_id sem, int32* count);

// Monotonic time in microseconds since some moment before the process began.
bigtime_t system_time();
status_t snooze(bigtime_t microseconds);
enum {
	B_SYSTEM_TIMEBASE = 0
};
status_t snooze_until(bigtime_t time, int timeBase);

#endif
