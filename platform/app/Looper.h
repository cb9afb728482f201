#ifndef PLATFORM_APP_LOOPER_H
#define PLATFORM_APP_LOOPER_H

// A thread with a message queue. Run() starts the thread; each message is
// dispatched with the looper locked. The lock is re-entrant for the thread
// that holds it. A new looper is locked by the thread that made it until
// Run(), as windows rely on.

#include <app/Handler.h>
#include <kernel/OS.h>

#include <atomic>
#include <memory>
#include <vector>

class BMessage;
class BMessageQueue;

namespace app_private {
struct LooperCore;
}

constexpr int32 B_LOOPER_PORT_DEFAULT_CAPACITY = 200;

class BLooper : public BHandler {
public:
	explicit BLooper(const char* name = nullptr, int32 priority = B_NORMAL_PRIORITY,
		int32 portCapacity = B_LOOPER_PORT_DEFAULT_CAPACITY);
	~BLooper() override;

	// Posting copies the message. PostMessage(message) aims at the looper
	// itself; with a handler argument, null means the preferred handler.
	// A looper that has quit answers B_BAD_PORT_ID.
	status_t PostMessage(uint32 command);
	status_t PostMessage(BMessage* message);
	status_t PostMessage(uint32 command, BHandler* handler, BHandler* replyTo = nullptr);
	status_t PostMessage(BMessage* message, BHandler* handler, BHandler* replyTo = nullptr);

	virtual void DispatchMessage(BMessage* message, BHandler* handler);
	void MessageReceived(BMessage* message) override;
	BMessage* CurrentMessage() const;
	BMessage* DetachCurrentMessage();
	BMessageQueue* MessageQueue() const;
	bool IsMessageWaiting() const;

	void AddHandler(BHandler* handler);
	bool RemoveHandler(BHandler* handler);
	int32 CountHandlers() const;
	BHandler* HandlerAt(int32 index) const;
	int32 IndexOf(BHandler* handler) const;
	BHandler* PreferredHandler() const;
	void SetPreferredHandler(BHandler* handler);

	virtual thread_id Run();
	// From the looper's own thread: the looper ends once the current message
	// is done, deleting itself. From another thread (holding the lock): it
	// waits until the looper has ended. Never run: deleted at once. Either
	// way the looper takes no message from then on (B_BAD_PORT_ID).
	virtual void Quit();
	virtual bool QuitRequested();

	bool Lock();
	void Unlock();
	status_t LockWithTimeout(bigtime_t timeout);
	bool IsLocked() const;
	thread_id Thread() const;
	team_id Team() const;
	thread_id LockingThread() const;
	int32 CountLocks() const;
	static BLooper* LooperForThread(thread_id thread);

	// Platform-internal.
	int32 _LooperToken() const;
	BHandler* _HandlerForToken(int32 token) const;

protected:
	// Runs the message loop on the calling thread until the looper quits;
	// for BApplication, which owns the main thread.
	void _RunLoop();
	// Makes the calling thread the looper's thread.
	void _AdoptCallingThread();
	// Dispatches a message (taking ownership) at once, ahead of the queue,
	// with the looper locked.
	void _DispatchNow(BMessage* message);
	// Stops accepting messages; those still queued are dropped, answering
	// their waiting senders.
	void _CloseQueue();
	bool _IsTerminating() const { return fTerminating.load(); }
	// Lets a thread other than the looper's end the loop without waiting.
	void _RequestStop();

private:
	static int32 _Task(void* looper);
	void _Dispatch(BMessage* message);
	void _AnswerQuitQuery(BMessage* message);

	std::shared_ptr<app_private::LooperCore> fCore;
	std::vector<BHandler*> fHandlers;
	BHandler* fPreferred = nullptr;
	BMessage* fCurrentMessage = nullptr;
	int32 fPriority;
	std::atomic<bool> fTerminating{false};
	std::atomic<bool> fRunCalled{false};
};

#endif
