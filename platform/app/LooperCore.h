#ifndef PLATFORM_APP_LOOPERCORE_H
#define PLATFORM_APP_LOOPERCORE_H

// Platform-internal: the part of a looper that messengers reach. It is
// shared, so it outlives the looper object: a messenger that finds it after
// the looper died sees `accepting` false instead of a dangling pointer.

#include <app/MessageQueue.h>
#include <support/Locker.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

class BLooper;
class BMessage;

namespace app_private {

struct LooperCore {
	explicit LooperCore(BLooper* owner);

	// Queues the message (taking ownership) unless the looper stopped
	// accepting; then the message is deleted and B_BAD_PORT_ID returned.
	status_t Post(BMessage* message);
	// Stops accepting; messages still queued are deleted, which answers
	// their waiting senders.
	void Close();

	BLooper* const looper;
	BLocker lock;
	BMessageQueue queue;
	std::mutex postLock;
	bool accepting = true;			// guarded by postLock
	std::atomic<bool> alive{true};	// false once the looper object is gone
	std::atomic<thread_id> thread{-1};
	int32 token = -1;
};

// Asks a window (or any looper) whether it may quit, through its own thread;
// the answer is a B_REPLY with the bool "result".
constexpr uint32 kQuitQuery = '_QRW';

// The registry of living loopers, by token.
int32 register_looper(const std::shared_ptr<LooperCore>& core);
void unregister_looper(int32 token);
std::shared_ptr<LooperCore> find_looper(int32 token);
std::shared_ptr<LooperCore> find_looper_for_thread(thread_id thread);

// Where a waiting sender receives its answer.
struct ReplySlot {
	std::mutex lock;
	std::condition_variable answered;
	std::unique_ptr<BMessage> reply;
	bool done = false;

	void Answer(std::unique_ptr<BMessage> message);
};

}  // namespace app_private

#endif
