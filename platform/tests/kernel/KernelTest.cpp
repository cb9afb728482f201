// Kernel kit: threads start suspended and give back their exit value,
// names, semaphores, and the replaceable clock.

#include <kernel/OS.h>
#include <kernel/SystemTimeSource.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

namespace {

TEST(ThreadTest, SpawnedThreadWaitsForResumeAndReturnsItsValue)
{
	// Static because the body captures nothing, as a plain thread function requires. It is set
	// back to 0 in case the test runs again in the same process.
	static std::atomic<int> ran{0};
	ran = 0;
	auto body = [](void* data) -> int32 {
		ran++;
		return *static_cast<int32*>(data) * 2;
	};
	// The thread reads this through a pointer, so it must live until wait_for_thread returns. 21
	// doubled gives the 42 expected below.
	int32 input = 21;
	thread_id thread = spawn_thread(body, "doubler", B_NORMAL_PRIORITY, &input);
	ASSERT_GT(thread, 0);
	// Ten milliseconds give a thread that wrongly started at once the time to show it.
	snooze(10000);
	EXPECT_EQ(ran, 0);
	thread_info info;
	ASSERT_EQ(get_thread_info(thread, &info), B_OK);
	EXPECT_STREQ(info.name, "doubler");
	EXPECT_EQ(info.state, B_THREAD_SUSPENDED);
	EXPECT_EQ(find_thread("doubler"), thread);
	ASSERT_EQ(resume_thread(thread), B_OK);
	EXPECT_EQ(resume_thread(thread), B_BAD_THREAD_STATE);
	status_t result = 0;
	ASSERT_EQ(wait_for_thread(thread, &result), B_OK);
	EXPECT_EQ(result, 42);
	EXPECT_EQ(ran, 1);
	// The first wait collected the thread, so its id and its name are gone.
	EXPECT_EQ(wait_for_thread(thread, &result), B_BAD_THREAD_ID);
	EXPECT_EQ(find_thread("doubler"), B_NAME_NOT_FOUND);
}

TEST(ThreadTest, WaitingResumesASuspendedThreadAndBadIdsAreRefused)
{
	auto body = [](void*) -> int32 { return 7; };
	thread_id thread = spawn_thread(body, "a name longer than the thirty-one bytes allowed", B_LOW_PRIORITY, nullptr);
	thread_info info;
	ASSERT_EQ(get_thread_info(thread, &info), B_OK);
	// B_OS_NAME_LENGTH counts the terminating zero, so the longer name is cut to one byte less.
	EXPECT_EQ(strlen(info.name), size_t(B_OS_NAME_LENGTH - 1));
	status_t result = 0;
	// No resume_thread before this: waiting starts the suspended thread, or it would never end.
	ASSERT_EQ(wait_for_thread(thread, &result), B_OK);
	EXPECT_EQ(result, 7);
	EXPECT_EQ(resume_thread(-5), B_BAD_THREAD_ID);
	EXPECT_EQ(spawn_thread(nullptr, "none", B_NORMAL_PRIORITY, nullptr), B_BAD_VALUE);
	// A thread that waited for itself would wait forever, so this is refused.
	EXPECT_EQ(wait_for_thread(find_thread(nullptr), &result), B_BAD_THREAD_ID);
	EXPECT_GT(find_thread(nullptr), 0);
}

TEST(SemaphoreTest, CountsTimeoutsAndDeletionWakesWaiters)
{
	sem_id sem = create_sem(1, "test");
	ASSERT_GT(sem, 0);
	EXPECT_EQ(acquire_sem(sem), B_OK);
	// The count is 0 now. A timeout of 0 fails at once with B_WOULD_BLOCK, while one of 1000
	// microseconds runs out with B_TIMED_OUT.
	EXPECT_EQ(acquire_sem_etc(sem, 1, B_RELATIVE_TIMEOUT, 0), B_WOULD_BLOCK);
	EXPECT_EQ(acquire_sem_etc(sem, 1, B_RELATIVE_TIMEOUT, 1000), B_TIMED_OUT);
	EXPECT_EQ(release_sem_etc(sem, 2, 0), B_OK);
	int32 count = 0;
	get_sem_count(sem, &count);
	EXPECT_EQ(count, 2);
	EXPECT_EQ(acquire_sem_etc(sem, 2, 0, 0), B_OK);
	auto waiter = [](void* data) -> int32 { return acquire_sem(*static_cast<sem_id*>(data)); };
	thread_id thread = spawn_thread(waiter, "waiter", B_NORMAL_PRIORITY, &sem);
	resume_thread(thread);
	// Gives the waiter time to block. Should it come later, acquiring a deleted semaphore gives
	// the same B_BAD_SEM_ID.
	snooze(5000);
	EXPECT_EQ(delete_sem(sem), B_OK);
	status_t result = B_OK;
	wait_for_thread(thread, &result);
	EXPECT_EQ(result, B_BAD_SEM_ID);
	EXPECT_EQ(release_sem(sem), B_BAD_SEM_ID);
}

TEST(ClockTest, SystemTimeIsMonotonicAndSnoozeWaitsAtLeastItsTime)
{
	bigtime_t start = system_time();
	EXPECT_GT(start, 0);
	snooze(2000);
	bigtime_t after = system_time();
	EXPECT_GE(after - start, 2000);
	snooze_until(after + 1000, B_SYSTEM_TIMEBASE);
	EXPECT_GE(system_time(), after + 1000);
	// 7 is no known time base.
	EXPECT_EQ(snooze_until(0, 7), B_BAD_VALUE);
}

TEST(ClockTest, AScaledClockRunsSecondsInMilliseconds)
{
	ScaledTimeSource fast(1000.0);
	set_system_time_source(&fast);
	bigtime_t start = system_time();
	// At a factor of 1000 this takes about two milliseconds of real time.
	snooze(2000000);  // two seconds of the clock
	bigtime_t elapsed = system_time() - start;
	// The source lives on this function's stack, so it must be taken out before the function
	// returns.
	set_system_time_source(nullptr);
	EXPECT_GE(elapsed, 2000000);
	// The host's clock is back.
	EXPECT_GT(system_time(), 0);
}

}  // namespace
