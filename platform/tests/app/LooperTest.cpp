// Loopers: ordering, re-entrant locking, posting from other threads,
// quitting with messages queued, messengers to dead loopers.

#include <app/Handler.h>
#include <app/Looper.h>
#include <app/Message.h>
#include <app/MessageQueue.h>
#include <app/Messenger.h>
#include <kernel/OS.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

// Waits (bounded) until the condition holds.
template <typename Condition>
bool WaitFor(Condition condition, bigtime_t timeout = 5000000)
{
	// The timeout is in microseconds, so the default is five seconds. The condition is tested
	// before the deadline, so one that already holds succeeds even with a timeout of zero.
	bigtime_t end = system_time() + timeout;
	while (!condition()) {
		if (system_time() > end)
			return false;
		snooze(500);
	}
	return true;
}

// Records what it receives; stays alive after its looper is deleted.
struct Record {
	// Guards the two vectors, which the looper's thread fills while a test polls Count(). The
	// destroyed counter is atomic and needs no lock.
	std::mutex lock;
	std::vector<int32> values;
	std::vector<thread_id> threads;
	std::atomic<int> destroyed{0};

	size_t Count()
	{
		std::lock_guard<std::mutex> guard(lock);
		return values.size();
	}
};

// Writes each 'recd' value and the thread that handled it into a Record owned by the test. The
// Record must outlive the looper, because the destructor still writes to it.
class RecordingLooper : public BLooper {
public:
	RecordingLooper(Record* record, const char* name = "recorder")
		: BLooper(name),
		  fRecord(record)
	{}
	// Lets a test notice the deletion without touching the looper, whose memory is gone by then.
	~RecordingLooper() override { fRecord->destroyed++; }

	void MessageReceived(BMessage* message) override
	{
		if (message->what != 'recd') {
			BLooper::MessageReceived(message);
			return;
		}
		// If the field were missing, -1 would be recorded, a value that no test sends.
		int32 value = -1;
		message->FindInt32("value", &value);
		std::lock_guard<std::mutex> guard(fRecord->lock);
		fRecord->values.push_back(value);
		fRecord->threads.push_back(find_thread(nullptr));
		// Only a sender blocked on a synchronous send gets a reply. The value is recorded first,
		// so whoever has the reply can count on finding it in the record.
		if (message->IsSourceWaiting()) {
			BMessage reply('rply');
			reply.AddInt32("double", value * 2);
			message->SendReply(&reply);
		}
	}

	// Answers B_QUIT_REQUESTED on the looper's thread, while the test flips the flag from its own;
	// that is why the flag is atomic.
	bool QuitRequested() override { return fMayQuit; }
	std::atomic<bool> fMayQuit{true};

private:
	Record* fRecord;
};

BMessage Numbered(int32 value)
{
	BMessage message('recd');
	message.AddInt32("value", value);
	return message;
}

TEST(LooperTest, DispatchesInOrderOnItsOwnThread)
{
	Record record;
	auto* looper = new RecordingLooper(&record);
	thread_id thread = looper->Run();
	ASSERT_GT(thread, 0);
	for (int32 i = 0; i < 100; i++) {
		BMessage message = Numbered(i);
		ASSERT_EQ(looper->PostMessage(&message), B_OK);
	}
	ASSERT_TRUE(WaitFor([&] { return record.Count() == 100; }));
	// All 100 posted messages have arrived and nothing else is sent, so the vectors can be read
	// here without the record's lock.
	for (int32 i = 0; i < 100; i++) {
		EXPECT_EQ(record.values[size_t(i)], i);
		EXPECT_EQ(record.threads[size_t(i)], thread);
	}
	ASSERT_TRUE(looper->Lock());
	// Called from a thread other than the looper's, Quit returns only after the looper is deleted,
	// so the counter can be checked at once without waiting.
	looper->Quit();
	EXPECT_EQ(record.destroyed, 1);
}

TEST(LooperTest, PostsFromManyThreadsKeepEachSendersOrder)
{
	Record record;
	auto* looper = new RecordingLooper(&record);
	looper->Run();
	BMessenger target(looper);
	// kEach must stay at or below 1000, because a value packs the sender and its sequence number:
	// message 199 of sender 3 is 3199, which splits back into 3199 / 1000 = 3 and 3199 % 1000 =
	// 199.
	constexpr int32 kThreads = 4, kEach = 200;
	auto sender = [](void* data) -> int32 {
		auto* info = static_cast<std::pair<BMessenger*, int32>*>(data);
		for (int32 i = 0; i < kEach; i++) {
			BMessage message = Numbered(info->second * 1000 + i);
			if (info->first->SendMessage(&message) != B_OK)
				return 1;
		}
		return 0;
	};
	std::vector<std::pair<BMessenger*, int32>> infos;
	for (int32 t = 0; t < kThreads; t++)
		infos.emplace_back(&target, t);
	std::vector<thread_id> threads;
	// Pointers into infos are handed to the threads, so the vector is filled completely first;
	// growing it later could move the pairs.
	for (auto& info : infos)
		threads.push_back(spawn_thread(sender, "sender", B_NORMAL_PRIORITY, &info));
	for (thread_id thread : threads)
		resume_thread(thread);
	// The threads use infos and target from this stack frame, so all of them are joined before the
	// test goes on.
	for (thread_id thread : threads) {
		status_t result = -1;
		ASSERT_EQ(wait_for_thread(thread, &result), B_OK);
		EXPECT_EQ(result, 0);
	}
	ASSERT_TRUE(WaitFor([&] { return record.Count() == size_t(kThreads * kEach); }));
	// Holds the next sequence number expected from each sender. Messages of different senders may
	// interleave freely, but within one sender a gap, a repeat or a swap fails the comparison.
	std::vector<int32> next(kThreads, 0);
	for (int32 value : record.values) {
		int32 sender = value / 1000;
		EXPECT_EQ(value % 1000, next[size_t(sender)]++);
	}
	ASSERT_TRUE(looper->Lock());
	looper->Quit();
}

TEST(LooperTest, LockIsReentrantAndExcludesOtherThreads)
{
	Record record;
	auto* looper = new RecordingLooper(&record);
	looper->Run();
	ASSERT_TRUE(looper->Lock());
	ASSERT_TRUE(looper->Lock());
	EXPECT_TRUE(looper->IsLocked());
	// Two Lock calls by the same thread count as two, so the looper stays held until the second
	// Unlock.
	EXPECT_EQ(looper->CountLocks(), 2);
	// While held here, the looper's thread cannot dispatch.
	BMessage message = Numbered(7);
	looper->PostMessage(&message);
	// Gives the looper's thread 20 ms in which it would dispatch the message if the lock did not
	// hold it back.
	snooze(20000);
	EXPECT_EQ(record.Count(), 0u);
	// Tries for 1000 microseconds and returns the status as the thread's exit value, which
	// wait_for_thread hands back to the test.
	auto tryLock = [](void* data) -> int32 {
		return static_cast<BLooper*>(data)->LockWithTimeout(1000);
	};
	thread_id other = spawn_thread(tryLock, "try lock", B_NORMAL_PRIORITY, looper);
	status_t result = B_OK;
	// The thread was spawned but not resumed; waiting for it also sets it running.
	wait_for_thread(other, &result);
	EXPECT_EQ(result, B_TIMED_OUT);
	looper->Unlock();
	EXPECT_TRUE(looper->IsLocked());
	looper->Unlock();
	EXPECT_FALSE(looper->IsLocked());
	ASSERT_TRUE(WaitFor([&] { return record.Count() == 1; }));
	ASSERT_TRUE(looper->Lock());
	looper->Quit();
}

TEST(LooperTest, SynchronousReplyAndNoReplyWhenDropped)
{
	Record record;
	auto* looper = new RecordingLooper(&record);
	looper->Run();
	BMessenger target(looper);
	BMessage message = Numbered(21);
	BMessage reply;
	// Passing a reply message makes the send block until the looper answers, here with 21 * 2 =
	// 42.
	ASSERT_EQ(target.SendMessage(&message, &reply), B_OK);
	EXPECT_EQ(reply.what, uint32('rply'));
	int32 doubled = 0;
	EXPECT_EQ(reply.FindInt32("double", &doubled), B_OK);
	EXPECT_EQ(doubled, 42);
	EXPECT_TRUE(reply.IsReply());

	// A message nobody answers still releases its sender.
	BMessage unknown('what');
	// RecordingLooper passes this code on to BLooper, which answers that it was not understood.
	// The send itself still returns B_OK, since a reply did arrive.
	ASSERT_EQ(target.SendMessage(&unknown, &reply), B_OK);
	EXPECT_EQ(reply.what, uint32(B_MESSAGE_NOT_UNDERSTOOD));
	ASSERT_TRUE(looper->Lock());
	looper->Quit();
}

TEST(LooperTest, QuitWithQueuedMessagesAnswersWaitersAndRefusesLatePosts)
{
	Record record;
	auto* looper = new RecordingLooper(&record);
	looper->Run();
	BMessenger target(looper);
	// Holding the lock keeps the queue from draining.
	ASSERT_TRUE(looper->Lock());
	for (int32 i = 0; i < 10; i++) {
		BMessage message = Numbered(i);
		ASSERT_EQ(target.SendMessage(&message), B_OK);
	}
	// Shared between the test and the waiting thread. The test reads status and reply only after
	// joining that thread.
	struct Waiter {
		BMessenger target;
		BMessage reply;
		status_t status = B_ERROR;
	} waiter{target, BMessage(), B_ERROR};
	auto wait = [](void* data) -> int32 {
		auto* w = static_cast<Waiter*>(data);
		BMessage message = Numbered(99);
		w->status = w->target.SendMessage(&message, &w->reply);
		return 0;
	};
	thread_id waitThread = spawn_thread(wait, "waiter", B_NORMAL_PRIORITY, &waiter);
	resume_thread(waitThread);
	// The ten numbered messages were sent without asking for a reply, so a queued message whose
	// source is waiting can only be the waiter's. The queue stays locked during the walk so that
	// the messages looked at cannot be removed meanwhile. FindMessage returns null past the last
	// index and ends the loop.
	auto waiterQueued = [&] {
		BMessageQueue* queue = looper->MessageQueue();
		queue->Lock();
		bool found = false;
		for (int32 i = 0; BMessage* queued = queue->FindMessage(i); i++)
			found = found || queued->IsSourceWaiting();
		queue->Unlock();
		return found;
	};
	// Quitting before the waiter's message is queued would test a send to a dead looper instead,
	// which fails with B_BAD_PORT_ID rather than receiving B_NO_REPLY.
	ASSERT_TRUE(WaitFor(waiterQueued));
	looper->Quit();	 // from another thread: waits until the looper is gone
	EXPECT_EQ(record.destroyed, 1);
	wait_for_thread(waitThread, nullptr);
	// The send counts as successful because the message was delivered. That nobody handled it
	// shows only in the reply's code.
	EXPECT_EQ(waiter.status, B_OK);
	EXPECT_EQ(waiter.reply.what, uint32(B_NO_REPLY));
	EXPECT_FALSE(target.IsValid());
	EXPECT_EQ(target.SendMessage('late'), B_BAD_PORT_ID);
	BMessage reply;
	EXPECT_EQ(target.SendMessage('late', &reply), B_BAD_PORT_ID);
	EXPECT_FALSE(target.LockTarget());
}

TEST(LooperTest, QuitRequestedDecidesAndQuitFromOwnThreadEndsTheLooper)
{
	Record record;
	auto* looper = new RecordingLooper(&record);
	looper->Run();
	BMessenger target(looper);
	// With the flag off, QuitRequested() returns false. The sender reads that answer in the
	// reply's "result" field and the looper lives on.
	looper->fMayQuit = false;
	BMessage reply;
	ASSERT_EQ(target.SendMessage(B_QUIT_REQUESTED, &reply), B_OK);
	bool result = true;
	EXPECT_EQ(reply.FindBool("result", &result), B_OK);
	EXPECT_FALSE(result);
	EXPECT_TRUE(target.IsValid());
	looper->fMayQuit = true;
	ASSERT_EQ(target.SendMessage(B_QUIT_REQUESTED), B_OK);
	// This quit request is sent without waiting for a reply, so the deletion happens at some later
	// moment and has to be polled for.
	ASSERT_TRUE(WaitFor([&] { return record.destroyed == 1; }));
	EXPECT_FALSE(target.IsValid());

	// Once a looper agreed to quit, what is still queued behind the request
	// is refused or answered, never left waiting.
	auto* busy = new RecordingLooper(&record);
	busy->Run();
	BMessenger busyTarget(busy);
	// The lock keeps the looper from acting on the quit request before the second message is
	// queued behind it.
	ASSERT_TRUE(busy->Lock());
	busyTarget.SendMessage(B_QUIT_REQUESTED);
	BMessage behind = Numbered(1);
	busyTarget.SendMessage(&behind);
	busy->Unlock();
	// Both loopers share one record, so the second deletion brings the counter from 1 to 2.
	ASSERT_TRUE(WaitFor([&] { return record.destroyed == 2; }));
	// The message behind the request was dropped, not dispatched during the shutdown.
	EXPECT_EQ(record.Count(), 0u);
	EXPECT_EQ(busyTarget.SendMessage(&behind), B_BAD_PORT_ID);
}

TEST(LooperTest, MessageQueueLetsACallerRemoveQueuedMessages)
{
	Record record;
	auto* looper = new RecordingLooper(&record);
	looper->Run();
	ASSERT_TRUE(looper->Lock());
	for (int32 i = 0; i < 6; i++) {
		BMessage message = Numbered(i);
		// Even numbers become 'recd' and odd ones 'skip', so the queue holds 0, 2, 4 to be
		// recorded and 1, 3, 5 to be removed.
		message.what = (i % 2 == 0) ? 'recd' : 'skip';
		looper->PostMessage(&message);
	}
	// With the looper locked, nothing pending has left the queue yet.
	BMessageQueue* queue = looper->MessageQueue();
	ASSERT_TRUE(queue->Lock());
	EXPECT_EQ(queue->CountMessages(), 6);
	// With a code given, the index counts only messages with that code: index 2 is the third
	// 'skip' message, and index 3 is past the end.
	EXPECT_EQ(queue->FindMessage(uint32('skip'), 2) != nullptr, true);
	EXPECT_EQ(queue->FindMessage(uint32('skip'), 3), nullptr);
	// The cast selects the overload that takes a position in the whole queue; the six messages
	// have positions 0 to 5.
	EXPECT_EQ(queue->FindMessage(int32(6)), nullptr);
	EXPECT_EQ(queue->FindMessage(int32(-1)), nullptr);
	// Each search starts again from the front, so removing a message cannot upset an iteration. A
	// removed message belongs to the caller, who must delete it.
	while (BMessage* skipped = queue->FindMessage(uint32('skip'))) {
		queue->RemoveMessage(skipped);
		delete skipped;
	}
	EXPECT_EQ(queue->CountMessages(), 3);
	queue->Unlock();
	looper->Unlock();
	ASSERT_TRUE(WaitFor([&] { return record.Count() == 3; }));
	EXPECT_EQ(record.values, (std::vector<int32>{0, 2, 4}));
	ASSERT_TRUE(looper->Lock());
	looper->Quit();
}

// Counts the 'cntr' messages that reach it and passes others to BHandler, which hands them to the
// next handler in the chain.
class CountingHandler : public BHandler {
public:
	CountingHandler()
		: BHandler("counter")
	{}
	void MessageReceived(BMessage* message) override
	{
		if (message->what == 'cntr')
			count++;
		else
			BHandler::MessageReceived(message);
	}
	std::atomic<int> count{0};
};

TEST(LooperTest, HandlersAndPreferredHandlerReceiveTheirMessages)
{
	Record record;
	auto* looper = new RecordingLooper(&record);
	CountingHandler handler;
	looper->AddHandler(&handler);
	EXPECT_EQ(handler.Looper(), looper);
	looper->Run();

	EXPECT_EQ(looper->PostMessage('cntr', &handler), B_OK);
	looper->SetPreferredHandler(&handler);
	// A null handler means the preferred one, so this message also ends up in the counting handler
	// and brings its count to 2.
	EXPECT_EQ(looper->PostMessage('cntr', nullptr), B_OK);
	// Unknown codes travel up the chain to the looper; no crash, no reply.
	EXPECT_EQ(BMessenger(&handler).SendMessage('none'), B_OK);
	ASSERT_TRUE(WaitFor([&] { return handler.count == 2; }));

	CountingHandler stranger;
	// The stranger was never added to this looper, so posting to it is refused at once.
	EXPECT_EQ(looper->PostMessage('cntr', &stranger), B_MISMATCHED_VALUES);
	ASSERT_TRUE(looper->Lock());
	// The handler lives on the stack and is detached under the lock, while its looper still
	// exists.
	looper->RemoveHandler(&handler);
	EXPECT_EQ(handler.Looper(), nullptr);
	looper->Quit();
}

TEST(LooperTest, CurrentMessageCanBeDetachedAndKept)
{
	struct Detacher : BLooper {
		std::atomic<BMessage*> kept{nullptr};
		void MessageReceived(BMessage* message) override
		{
			if (CurrentMessage() == message)
				kept = DetachCurrentMessage();
		}
	};
	auto* looper = new Detacher;
	looper->Run();
	BMessage message = Numbered(5);
	looper->PostMessage(&message);
	ASSERT_TRUE(WaitFor([&] { return looper->kept.load() != nullptr; }));
	// The pointer is copied out before Quit deletes the looper that holds it. The message itself
	// lives on until the test deletes it.
	BMessage* kept = looper->kept;
	int32 value = 0;
	EXPECT_EQ(kept->FindInt32("value", &value), B_OK);
	EXPECT_EQ(value, 5);
	ASSERT_TRUE(looper->Lock());
	looper->Quit();
	delete kept;
}

TEST(LooperTest, AddressingALooperThatIsAlreadyGoneGivesAnInvalidMessenger)
{
	// Threads that keep a window's address and make a messenger late must
	// get a dead messenger, not a read of freed memory.
	Record record;
	auto* looper = new RecordingLooper(&record);
	CountingHandler* handler = new CountingHandler;
	looper->AddHandler(handler);
	looper->Run();
	ASSERT_TRUE(looper->Lock());
	looper->RemoveHandler(handler);
	// Only the address is kept, as another thread would keep it.
	volatile uintptr_t handlerAddress = reinterpret_cast<uintptr_t>(handler);
	delete handler;
	looper->Quit();
	status_t status = B_OK;
	BMessenger toLooper(static_cast<BHandler*>(looper), nullptr, &status);
	EXPECT_EQ(status, B_BAD_HANDLER);
	EXPECT_FALSE(toLooper.IsValid());
	BMessenger toHandler(reinterpret_cast<BHandler*>(handlerAddress), nullptr, &status);
	EXPECT_EQ(status, B_BAD_HANDLER);
	EXPECT_EQ(toHandler.SendMessage('gone'), B_BAD_PORT_ID);
	// With no handler given, the dead looper is the only address, and the error is B_BAD_VALUE
	// instead of B_BAD_HANDLER.
	BMessenger preferred(nullptr, looper, &status);
	EXPECT_EQ(status, B_BAD_VALUE);
}

TEST(LooperTest, LooperThatNeverRanIsDeletedByQuit)
{
	Record record;
	auto* looper = new RecordingLooper(&record);
	BMessenger target(looper);
	EXPECT_TRUE(target.IsValid());
	// Run() was never called, so there is no thread to end, and Quit deletes the looper before it
	// returns.
	looper->Quit();
	EXPECT_EQ(record.destroyed, 1);
	EXPECT_EQ(target.SendMessage('gone'), B_BAD_PORT_ID);
}

}  // namespace
