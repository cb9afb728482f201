// Threads: each spawned thread has a record that outlives it until someone
// waits for it, so its exit value is never lost.

#include <kernel/OS.h>

#include <support/ThreadIdentity.h>

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Shared by the map, the running thread and those waiting for it, so erasing the map entry does
// not free a record still in use.
struct ThreadRecord {
	thread_id id;
	std::string name;
	int32 priority;
	thread_func func;
	void* data;
	bool started = false;
	bool finished = false;
	status_t exitValue = B_OK;
	std::condition_variable done;
};

// Never destroyed: threads may still end while the process exits.
std::mutex& sThreadsLock = *new std::mutex;
std::map<thread_id, std::shared_ptr<ThreadRecord>>& sThreads
	= *new std::map<thread_id, std::shared_ptr<ThreadRecord>>;

// Call with sThreadsLock held.
std::shared_ptr<ThreadRecord> find_record(thread_id id)
{
	auto found = sThreads.find(id);
	return found == sThreads.end() ? nullptr : found->second;
}

void set_host_name(const std::string& name)
{
	// The host allows 15 bytes plus the terminator.
	pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

void run_thread(std::shared_ptr<ThreadRecord> record)
{
	// Set before the thread function runs, so that find_thread(nullptr) called from it gives the
	// id spawn_thread returned.
	support_private::set_current_thread_id(record->id);
	set_host_name(record->name);
	// Runs without the lock, so the function can itself spawn, resume or wait for threads. The
	// lock is taken afterwards to publish the result.
	status_t result = record->func(record->data);
	std::lock_guard<std::mutex> guard(sThreadsLock);
	record->exitValue = result;
	record->finished = true;
	record->done.notify_all();
}

}  // namespace

thread_id spawn_thread(thread_func func, const char* name, int32 priority, void* data)
{
	if (func == nullptr)
		return B_BAD_VALUE;
	auto record = std::make_shared<ThreadRecord>();
	record->id = support_private::new_thread_id();
	// Keeps at most 31 bytes, which leaves room for the terminator in thread_info.
	record->name = name != nullptr ? std::string(name, strnlen(name, B_OS_NAME_LENGTH - 1)) : "";
	record->priority = priority;
	record->func = func;
	record->data = data;
	std::lock_guard<std::mutex> guard(sThreadsLock);
	// Only the record exists so far; the host thread is created by resume_thread.
	sThreads[record->id] = record;
	return record->id;
}

status_t resume_thread(thread_id thread)
{
	std::lock_guard<std::mutex> guard(sThreadsLock);
	auto record = find_record(thread);
	if (record == nullptr)
		return B_BAD_THREAD_ID;
	if (record->started)
		return B_BAD_THREAD_STATE;
	try {
		// Detached because waiters use the record's condition variable instead of a join. The lock
		// is still held here, so the new thread cannot mark itself finished before started is set.
		std::thread(run_thread, record).detach();
	} catch (const std::system_error&) {
		// The record stays unstarted, so a later resume can try again.
		return B_NO_MORE_THREADS;
	}
	record->started = true;
	return B_OK;
}

status_t wait_for_thread(thread_id thread, status_t* exitValue)
{
	// A thread waiting for itself would never see itself finish.
	if (thread == find_thread(nullptr))
		return B_BAD_THREAD_ID;
	std::unique_lock<std::mutex> guard(sThreadsLock);
	auto record = find_record(thread);
	if (record == nullptr)
		return B_BAD_THREAD_ID;
	if (!record->started) {
		// resume_thread takes the same non-recursive lock. If another thread resumes this one in
		// the gap, the call just returns B_BAD_THREAD_STATE and the wait goes on.
		guard.unlock();
		resume_thread(thread);
		guard.lock();
	}
	// Returns at once for a thread that has already ended.
	record->done.wait(guard, [&] { return record->finished; });
	// The id is unknown from here on, while the local pointer keeps the exit value readable.
	sThreads.erase(thread);
	if (exitValue != nullptr)
		*exitValue = record->exitValue;
	return B_OK;
}

status_t rename_thread(thread_id thread, const char* name)
{
	if (name == nullptr)
		return B_BAD_VALUE;
	std::lock_guard<std::mutex> guard(sThreadsLock);
	auto record = find_record(thread);
	if (record == nullptr)
		return B_BAD_THREAD_ID;
	record->name.assign(name, strnlen(name, B_OS_NAME_LENGTH - 1));
	// The host call names the calling thread, so renaming another thread changes only its record.
	if (thread == support_private::current_thread_id())
		set_host_name(record->name);
	return B_OK;
}

status_t get_thread_info(thread_id thread, thread_info* info)
{
	if (info == nullptr)
		return B_BAD_VALUE;
	std::lock_guard<std::mutex> guard(sThreadsLock);
	auto record = find_record(thread);
	// A finished thread counts as gone here, though its record still waits for wait_for_thread.
	if (record == nullptr || record->finished)
		return B_BAD_THREAD_ID;
	memset(info, 0, sizeof(*info));
	info->thread = record->id;
	info->team = current_team();
	strncpy(info->name, record->name.c_str(), B_OS_NAME_LENGTH - 1);
	info->state = record->started ? B_THREAD_RUNNING : B_THREAD_SUSPENDED;
	info->priority = record->priority;
	return B_OK;
}

thread_id find_thread(const char* name)
{
	if (name == nullptr) {
		return support_private::current_thread_id();
	}
	std::lock_guard<std::mutex> guard(sThreadsLock);
	// The map is ordered by id, so of several living threads with the same name the lowest id is
	// returned.
	for (const auto& [id, record] : sThreads) {
		if (!record->finished && record->name == name)
			return id;
	}
	return B_NAME_NOT_FOUND;
}

team_id current_team()
{
	return team_id(getpid());
}
