#include <app/Handler.h>

#include <app/Looper.h>
#include <app/Message.h>

#include <atomic>
#include <mutex>
#include <unordered_set>

namespace {

std::atomic<int32> sNextToken{1};

// Every living handler, so that an address held by another thread can be
// checked before it is used. Never destroyed, as handlers may die late.
std::mutex& sLiveLock = *new std::mutex;
std::unordered_set<const BHandler*>& sLive = *new std::unordered_set<const BHandler*>;

}  // namespace

BHandler::BHandler(const char* name)
	: fName(name != nullptr ? name : ""),
	  fToken(sNextToken++)
{
	std::lock_guard<std::mutex> guard(sLiveLock);
	sLive.insert(this);
}

BHandler::~BHandler()
{
	{
		std::lock_guard<std::mutex> guard(sLiveLock);
		sLive.erase(this);
	}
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
	fLooperToken = looper != nullptr ? looper->_LooperToken() : -1;
}

bool BHandler::_AddressOf(const BHandler* handler, int32* looperToken, int32* handlerToken,
	const BLooper** looper)
{
	// The base part of a handler lives until its own destructor removes it
	// from the set, so its tokens can be read under the lock.
	std::lock_guard<std::mutex> guard(sLiveLock);
	if (handler == nullptr || sLive.count(handler) == 0)
		return false;
	*looperToken = handler->fLooperToken;
	*handlerToken = handler->fToken;
	*looper = handler->fLooper;
	return *looperToken >= 0;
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
