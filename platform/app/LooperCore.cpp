/*
 * Links senders to loopers through tokens: register_looper gives a core its token, find_looper
 * turns that token back into the core, and Post queues on it until Close. The registry holds weak
 * pointers, so it keeps no core alive by itself.
 */
#include <app/LooperCore.h>

#include <app/Message.h>

#include <map>

namespace app_private {

namespace {
// Never destroyed: looper threads may still end while the process exits.
std::mutex& sRegistryLock = *new std::mutex;
std::map<int32, std::weak_ptr<LooperCore>>& sLoopers = *new std::map<int32, std::weak_ptr<LooperCore>>;
int32 sNextLooperToken = 1;
}

LooperCore::LooperCore(BLooper* owner)
	: looper(owner),
	  lock("looper lock")
{}

status_t LooperCore::Post(BMessage* message)
{
	// Testing accepting and queueing happen under one hold of postLock, so nothing slips into the
	// queue after Close has cleared the flag and begun to drain it.
	std::unique_lock<std::mutex> guard(postLock);
	if (!accepting) {
		guard.unlock();
		delete message;
		return B_BAD_PORT_ID;
	}
	message->_DeliveryInfo().looperToken = token;
	queue.AddMessage(message);
	return B_OK;
}

void LooperCore::Close()
{
	{
		std::lock_guard<std::mutex> guard(postLock);
		accepting = false;
	}
	while (BMessage* message = queue.NextMessage())
		delete message;
}

int32 register_looper(const std::shared_ptr<LooperCore>& core)
{
	std::lock_guard<std::mutex> guard(sRegistryLock);
	int32 token = sNextLooperToken++;
	core->token = token;
	sLoopers[token] = core;
	return token;
}

void unregister_looper(int32 token)
{
	std::lock_guard<std::mutex> guard(sRegistryLock);
	sLoopers.erase(token);
}

std::shared_ptr<LooperCore> find_looper(int32 token)
{
	std::lock_guard<std::mutex> guard(sRegistryLock);
	auto found = sLoopers.find(token);
	return found == sLoopers.end() ? nullptr : found->second.lock();
}

std::shared_ptr<LooperCore> find_looper_for_thread(thread_id thread)
{
	std::lock_guard<std::mutex> guard(sRegistryLock);
	for (const auto& [token, weak] : sLoopers) {
		auto core = weak.lock();
		if (core != nullptr && core->thread.load() == thread)
			return core;
	}
	return nullptr;
}

void ReplySlot::Answer(std::unique_ptr<BMessage> message)
{
	{
		std::lock_guard<std::mutex> guard(lock);
		// The first answer wins, so the B_NO_REPLY sent by a message's destructor cannot replace a
		// real reply.
		if (done)
			return;
		reply = std::move(message);
		done = true;
	}
	answered.notify_all();
}

}  // namespace app_private
