#include <app/Messenger.h>

#include <app/Application.h>
#include <app/Handler.h>
#include <app/Looper.h>
#include <app/LooperCore.h>
#include <app/Message.h>

#include <algorithm>
#include <chrono>
#include <strings.h>

using app_private::LooperCore;
using app_private::ReplySlot;

BMessenger::BMessenger() = default;

BMessenger::BMessenger(int32 looperToken, int32 handlerToken)
	: fLooperToken(looperToken),
	  fHandlerToken(handlerToken)
{}

BMessenger::BMessenger(const BHandler* handler, const BLooper* looper, status_t* result)
{
	// The handler (or looper) may be gone already when another thread asks:
	// such an address gives an invalid messenger, never a crash.
	status_t status = B_OK;
	// Left unset here; they are read only after _AddressOf has returned true.
	int32 looperToken, handlerToken;
	const BLooper* owner;
	if (handler != nullptr) {
		if (!BHandler::_AddressOf(handler, &looperToken, &handlerToken, &owner))
			status = B_BAD_HANDLER;
		else if (looper != nullptr && looper != owner)
			status = B_MISMATCHED_VALUES;
		else {
			fLooperToken = looperToken;
			fHandlerToken = handlerToken;
		}
	} else if (looper != nullptr) {
		if (BHandler::_AddressOf(looper, &looperToken, &handlerToken, &owner)) {
			fLooperToken = looperToken;
			fHandlerToken = BMessage::kPreferredHandler;
		} else {
			status = B_BAD_VALUE;
		}
	} else {
		status = B_BAD_VALUE;
	}
	if (result != nullptr)
		*result = status;
}

BMessenger::BMessenger(const char* signature, team_id team, status_t* result)
{
	status_t status = B_BAD_VALUE;
	// Only the running application can match. The signature is compared without regard to case,
	// and a negative team accepts the current one.
	if (signature != nullptr && be_app != nullptr && strcasecmp(signature, be_app->Signature()) == 0
		&& (team < 0 || team == current_team())) {
		fLooperToken = be_app->_LooperToken();
		fHandlerToken = be_app->_Token();
		status = B_OK;
	}
	if (result != nullptr)
		*result = status;
}

BMessenger::~BMessenger() = default;

bool BMessenger::operator==(const BMessenger& other) const
{
	return fLooperToken == other.fLooperToken && fHandlerToken == other.fHandlerToken;
}

bool BMessenger::operator!=(const BMessenger& other) const
{
	return !(*this == other);
}

bool BMessenger::IsValid() const
{
	std::shared_ptr<LooperCore> core = app_private::find_looper(fLooperToken);
	if (core == nullptr)
		return false;
	// A core can still be found after its looper has stopped taking messages, so the flag decides,
	// read under the lock that guards posting.
	std::lock_guard<std::mutex> guard(core->postLock);
	return core->accepting;
}

bool BMessenger::IsTargetLocal() const
{
	return IsValid();
}

team_id BMessenger::Team() const
{
	return IsValid() ? current_team() : -1;
}

BHandler* BMessenger::Target(BLooper** looper) const
{
	std::shared_ptr<LooperCore> core = app_private::find_looper(fLooperToken);
	if (looper != nullptr)
		*looper = core != nullptr ? core->looper : nullptr;
	// A null result has two meanings: with *looper set, the preferred handler is addressed or the
	// token has no handler; with *looper null, the looper is gone.
	if (core == nullptr || fHandlerToken == BMessage::kPreferredHandler)
		return nullptr;
	return core->looper->_HandlerForToken(fHandlerToken);
}

bool BMessenger::LockTarget() const
{
	return LockTargetWithTimeout(B_INFINITE_TIMEOUT) == B_OK;
}

status_t BMessenger::LockTargetWithTimeout(bigtime_t timeout) const
{
	std::shared_ptr<LooperCore> core = app_private::find_looper(fLooperToken);
	if (core == nullptr)
		return B_BAD_PORT_ID;
	status_t status = core->lock.LockWithTimeout(timeout);
	if (status != B_OK)
		return status;
	// The looper may have died while this thread waited for the lock, so the flag is checked only
	// once the lock is held. On B_OK the caller keeps the lock and must release it.
	if (!core->alive) {
		core->lock.Unlock();
		return B_BAD_PORT_ID;
	}
	return B_OK;
}

status_t BMessenger::_Post(const BMessage* message, const BMessenger& replyTo) const
{
	std::shared_ptr<LooperCore> core = app_private::find_looper(fLooperToken);
	if (core == nullptr)
		return B_BAD_PORT_ID;
	// The caller keeps its own message. The copy starts with blank delivery data, so target and
	// reply address are set before Post makes it visible to the looper.
	auto* copy = new BMessage(*message);
	copy->_DeliveryInfo().handlerToken = fHandlerToken;
	copy->_DeliveryInfo().replyTo = replyTo;
	return core->Post(copy);
}

status_t BMessenger::SendMessage(uint32 command, BHandler* replyTo) const
{
	BMessage message(command);
	return SendMessage(&message, replyTo);
}

status_t BMessenger::SendMessage(BMessage* message, BHandler* replyTo, bigtime_t timeout) const
{
	// A null handler becomes a default messenger, meaning no reply address.
	return SendMessage(message, replyTo != nullptr ? BMessenger(replyTo) : BMessenger(), timeout);
}

status_t BMessenger::SendMessage(BMessage* message, BMessenger replyTo, bigtime_t) const
{
	if (message == nullptr)
		return B_BAD_VALUE;
	return _Post(message, replyTo);
}

status_t BMessenger::SendMessage(uint32 command, BMessage* reply) const
{
	BMessage message(command);
	return SendMessage(&message, reply);
}

status_t BMessenger::SendMessage(BMessage* message, BMessage* reply, bigtime_t,
	bigtime_t replyTimeout) const
{
	if (message == nullptr || reply == nullptr)
		return B_BAD_VALUE;
	std::shared_ptr<LooperCore> core = app_private::find_looper(fLooperToken);
	if (core == nullptr)
		return B_BAD_PORT_ID;
	// The target's own thread would wait for itself forever.
	if (core->thread.load() == find_thread(nullptr))
		return B_WOULD_BLOCK;
	// Shared with the posted copy, so a late answer after a timeout lands in memory that still
	// exists and not in the caller's reply.
	auto slot = std::make_shared<ReplySlot>();
	auto* copy = new BMessage(*message);
	copy->_DeliveryInfo().handlerToken = fHandlerToken;
	copy->_DeliveryInfo().slot = slot;
	status_t status = core->Post(copy);
	if (status != B_OK)
		return status;
	// Taken only after posting. An answer that came earlier is not lost, because both waits test
	// done before they sleep.
	std::unique_lock<std::mutex> guard(slot->lock);
	auto answered = [&] { return slot->done; };
	// An infinite wait has its own branch, so the huge constant is never added to a clock value.
	// Otherwise the timeout is in microseconds and negatives count as 0: 250000 waits a quarter of
	// a second, -5 only checks whether the answer is there.
	if (replyTimeout == B_INFINITE_TIMEOUT)
		slot->answered.wait(guard, answered);
	else if (!slot->answered.wait_for(guard, std::chrono::microseconds(std::max<bigtime_t>(replyTimeout, 0)), answered))
		return B_TIMED_OUT;
	*reply = *slot->reply;
	// Set by hand so that the caller can tell this is a reply and can answer it in turn.
	reply->_DeliveryInfo().isReply = slot->reply->IsReply();
	reply->_DeliveryInfo().replyTo = slot->reply->ReturnAddress();
	return B_OK;
}
