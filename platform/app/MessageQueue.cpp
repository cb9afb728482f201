/*
 * Implements a first-in, first-out queue with two locks: fLock guards the deque, fSignalLock the
 * serial that waiters watch. AddMessage() pushes first and raises the serial afterwards. A
 * consumer should read _Serial(), try NextMessage(), and pass that earlier serial to _WaitPast()
 * if nothing came, so that an arrival in between ends the wait at once.
 */
#include <app/MessageQueue.h>

#include <app/Message.h>

#include <support/Autolock.h>

#include <algorithm>

BMessageQueue::BMessageQueue()
	: fLock("message queue")
{}

BMessageQueue::~BMessageQueue()
{
	// Deleting a message whose sender waits answers that sender.
	for (BMessage* message : fMessages)
		delete message;
}

void BMessageQueue::AddMessage(BMessage* message)
{
	if (message == nullptr)
		return;
	{
		BAutolock guard(fLock);
		fMessages.push_back(message);
	}
	_Wake();
}

void BMessageQueue::RemoveMessage(BMessage* message)
{
	BAutolock guard(fLock);
	auto found = std::find(fMessages.begin(), fMessages.end(), message);
	if (found != fMessages.end())
		fMessages.erase(found);
}

BMessage* BMessageQueue::NextMessage()
{
	BAutolock guard(fLock);
	if (fMessages.empty())
		return nullptr;
	BMessage* message = fMessages.front();
	fMessages.pop_front();
	return message;
}

BMessage* BMessageQueue::FindMessage(int32 index) const
{
	BAutolock guard(fLock);
	if (index < 0 || size_t(index) >= fMessages.size())
		return nullptr;
	return fMessages[size_t(index)];
}

BMessage* BMessageQueue::FindMessage(uint32 what, int32 index) const
{
	BAutolock guard(fLock);
	if (index < 0)
		return nullptr;
	for (BMessage* message : fMessages) {
		// The index drops only on a matching message: with index 1, the first match lowers it to 0
		// and the second is returned.
		if (message->what == what && index-- == 0)
			return message;
	}
	return nullptr;
}

int32 BMessageQueue::CountMessages() const
{
	BAutolock guard(fLock);
	return int32(fMessages.size());
}

bool BMessageQueue::IsEmpty() const
{
	return CountMessages() == 0;
}

bool BMessageQueue::Lock()
{
	return fLock.Lock();
}

void BMessageQueue::Unlock()
{
	fLock.Unlock();
}

bool BMessageQueue::IsLocked() const
{
	return fLock.IsLocked();
}

uint64 BMessageQueue::_Serial() const
{
	std::lock_guard<std::mutex> guard(fSignalLock);
	return fSerial;
}

void BMessageQueue::_WaitPast(uint64 serial) const
{
	std::unique_lock<std::mutex> guard(fSignalLock);
	fSignal.wait(guard, [&] { return fSerial != serial; });
}

void BMessageQueue::_Wake()
{
	{
		// Holding the lock keeps the change from falling between a waiter's test and its sleep,
		// where the notification would be lost.
		std::lock_guard<std::mutex> guard(fSignalLock);
		fSerial++;
	}
	fSignal.notify_all();
}
