/*
 * Hands out thread ids from one atomic counter starting at 1 and keeps each thread's own in a
 * thread-local, where 0 means unassigned.
 */
#include <support/ThreadIdentity.h>

#include <atomic>

namespace {

std::atomic<thread_id> sNextThreadId{1};
thread_local thread_id tCurrentThread = 0;

}  // namespace

namespace support_private {

thread_id current_thread_id()
{
	if (tCurrentThread == 0)
		tCurrentThread = sNextThreadId++;
	return tCurrentThread;
}

thread_id new_thread_id()
{
	return sNextThreadId++;
}

void set_current_thread_id(thread_id id)
{
	tCurrentThread = id;
}

}  // namespace support_private
