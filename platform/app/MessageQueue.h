#ifndef PLATFORM_APP_MESSAGEQUEUE_H
#define PLATFORM_APP_MESSAGEQUEUE_H

// The messages waiting for a looper, oldest first. The queue owns the
// messages in it; RemoveMessage and NextMessage hand one back to the caller.
// Lock() keeps other threads (and the looper) from taking or adding
// messages while a caller looks through the queue.

#include <support/Locker.h>

#include <condition_variable>
#include <deque>
#include <mutex>

class BMessage;

class BMessageQueue {
public:
	BMessageQueue();
	virtual ~BMessageQueue();

	BMessageQueue(const BMessageQueue&) = delete;
	BMessageQueue& operator=(const BMessageQueue&) = delete;

	void AddMessage(BMessage* message);
	void RemoveMessage(BMessage* message);
	BMessage* NextMessage();
	BMessage* FindMessage(int32 index) const;
	BMessage* FindMessage(uint32 what, int32 index = 0) const;
	int32 CountMessages() const;
	bool IsEmpty() const;

	bool Lock();
	void Unlock();
	bool IsLocked() const;

	// Platform-internal, for the looper: a count that rises with every
	// message added, and a wait until it passes a value seen before.
	uint64 _Serial() const;
	void _WaitPast(uint64 serial) const;
	// Wakes waiters without adding a message.
	void _Wake();

private:
	mutable BLocker fLock;
	std::deque<BMessage*> fMessages;
	mutable std::mutex fSignalLock;
	mutable std::condition_variable fSignal;
	uint64 fSerial = 0;
};

#endif
