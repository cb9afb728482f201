// Semaphores as counted waits; deleting one wakes its waiters with
// B_BAD_SEM_ID.

#include <kernel/OS.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

struct Semaphore {
	int32 count;
	std::string name;
	// Stays readable to a waiter that still holds the record after delete_sem has erased the map
	// entry.
	bool deleted = false;
	std::condition_variable changed;
};

// Never destroyed: threads may still use semaphores while the process exits.
std::mutex& sSemsLock = *new std::mutex;
std::map<sem_id, std::shared_ptr<Semaphore>>& sSems = *new std::map<sem_id, std::shared_ptr<Semaphore>>;
sem_id sNextSem = 1;

// Call with sSemsLock held. The shared pointer keeps the record and its condition variable alive
// while a waiter sleeps, even if the semaphore is deleted meanwhile.
std::shared_ptr<Semaphore> find_sem(sem_id sem)
{
	auto found = sSems.find(sem);
	return found == sSems.end() ? nullptr : found->second;
}

}  // namespace

sem_id create_sem(int32 count, const char* name)
{
	if (count < 0)
		return B_BAD_VALUE;
	auto sem = std::make_shared<Semaphore>();
	sem->count = count;
	sem->name = name != nullptr ? name : "";
	std::lock_guard<std::mutex> guard(sSemsLock);
	sem_id id = sNextSem++;
	sSems[id] = sem;
	return id;
}

status_t delete_sem(sem_id id)
{
	std::lock_guard<std::mutex> guard(sSemsLock);
	auto sem = find_sem(id);
	if (sem == nullptr)
		return B_BAD_SEM_ID;
	sem->deleted = true;
	sem->changed.notify_all();
	sSems.erase(id);
	return B_OK;
}

status_t acquire_sem(sem_id sem)
{
	return acquire_sem_etc(sem, 1, 0, B_INFINITE_TIMEOUT);
}

status_t acquire_sem_etc(sem_id id, int32 count, uint32 flags, bigtime_t timeout)
{
	if (count <= 0)
		return B_BAD_VALUE;
	std::unique_lock<std::mutex> guard(sSemsLock);
	auto sem = find_sem(id);
	if (sem == nullptr)
		return B_BAD_SEM_ID;
	// The count is taken whole or not at all: a waiter for 3 at a count of 2 leaves those 2 to
	// others and keeps waiting.
	auto ready = [&] { return sem->deleted || sem->count >= count; };
	if ((flags & (B_RELATIVE_TIMEOUT | B_ABSOLUTE_TIMEOUT)) == 0 || timeout == B_INFINITE_TIMEOUT) {
		sem->changed.wait(guard, ready);
	} else {
		// Turns a deadline into the time left: 5000 at a system_time() of 4000 leaves 1000
		// microseconds.
		if (flags & B_ABSOLUTE_TIMEOUT)
			timeout -= system_time();
		if (!ready()) {
			// A zero timeout thus polls, without sleeping.
			if (timeout <= 0)
				return B_WOULD_BLOCK;
			if (!sem->changed.wait_for(guard, std::chrono::microseconds(timeout), ready))
				return B_TIMED_OUT;
		}
	}
	// Deletion also satisfies the wait, so it must be ruled out before the count is taken.
	if (sem->deleted)
		return B_BAD_SEM_ID;
	sem->count -= count;
	return B_OK;
}

status_t release_sem(sem_id sem)
{
	return release_sem_etc(sem, 1, 0);
}

status_t release_sem_etc(sem_id id, int32 count, uint32)
{
	if (count <= 0)
		return B_BAD_VALUE;
	std::lock_guard<std::mutex> guard(sSemsLock);
	auto sem = find_sem(id);
	if (sem == nullptr)
		return B_BAD_SEM_ID;
	sem->count += count;
	// Waiters may want different counts. After a release of 1, waking just one could pick a waiter
	// for 3 and leave a waiter for 1 asleep.
	sem->changed.notify_all();
	return B_OK;
}

status_t get_sem_count(sem_id id, int32* count)
{
	if (count == nullptr)
		return B_BAD_VALUE;
	std::lock_guard<std::mutex> guard(sSemsLock);
	auto sem = find_sem(id);
	if (sem == nullptr)
		return B_BAD_SEM_ID;
	*count = sem->count;
	return B_OK;
}
