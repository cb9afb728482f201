/*
 * Links a handler to its looper and to the next handler in line. A message no override takes
 * passes along the chain, and the handler at its end replies if the sender still waits. BLooper
 * sets the looper pointer through _SetLooper, while other threads may read it, so locking works on
 * a local copy of it.
 */
#include <app/Handler.h>

#include <app/Looper.h>
#include <app/Message.h>

#include <atomic>

namespace {
std::atomic<int32> sNextToken{1};
}

BHandler::BHandler(const char* name)
	: fName(name != nullptr ? name : ""), fToken(sNextToken++) {}

BHandler::~BHandler()
{
	BLooper* looper = fLooper;
	if (looper != nullptr && looper != static_cast<BHandler*>(this))
		looper->RemoveHandler(this);
}

void BHandler::MessageReceived(BMessage* message)
{
	if (fNextHandler != nullptr && fNextHandler != this) {
		fNextHandler->MessageReceived(message);
		return;
	}
	if (message != nullptr && message->IsSourceWaiting())
		message->SendReply(B_MESSAGE_NOT_UNDERSTOOD);
}

BLooper* BHandler::Looper() const
{
	return fLooper;
}

void BHandler::_SetLooper(BLooper* looper)
{
	fLooper = looper;
}

void BHandler::SetName(const char* name)
{
	fName = name != nullptr ? name : "";
}

const char* BHandler::Name() const
{
	return fName.c_str();
}

void BHandler::SetNextHandler(BHandler* handler)
{
	fNextHandler = handler;
}

BHandler* BHandler::NextHandler() const
{
	return fNextHandler;
}

bool BHandler::LockLooper()
{
	return LockLooperWithTimeout(B_INFINITE_TIMEOUT) == B_OK;
}

status_t BHandler::LockLooperWithTimeout(bigtime_t timeout)
{
	BLooper* looper = fLooper;
	if (looper == nullptr)
		return B_BAD_VALUE;
	status_t status = looper->LockWithTimeout(timeout);
	if (status != B_OK)
		return status;
	// The handler may have changed loopers while this thread waited, and the old looper's lock no
	// longer covers it, so that lock is given back.
	if (fLooper != looper) {
		looper->Unlock();
		return B_MISMATCHED_VALUES;
	}
	return B_OK;
}

void BHandler::UnlockLooper()
{
	if (BLooper* looper = fLooper)
		looper->Unlock();
}
