#include <app/Looper.h>

#include <app/LooperCore.h>
#include <app/Message.h>
#include <app/Messenger.h>

#include <support/Autolock.h>

#include <algorithm>

using app_private::LooperCore;

// BAutolock holds a looper through the unlock it is handed here, so the
// support kit below needs nothing of this one.
BAutolock::BAutolock(BLooper* looper)
	: fLooper(looper),
	  fUnlockLooper([](BLooper* held) { held->Unlock(); }),
	  fLocked(looper != nullptr && looper->Lock())
{
}

BLooper::BLooper(const char* name, int32 priority, int32)
	: BHandler(name),
	  fCore(std::make_shared<LooperCore>(this)),
	  fPriority(priority)
{
	app_private::register_looper(fCore);
	_SetLooper(this);
	Lock();
}

BLooper::~BLooper()
{
	fCore->Close();
	app_private::unregister_looper(fCore->token);
	for (BHandler* handler : fHandlers)
		handler->_SetLooper(nullptr);
	fHandlers.clear();
	delete fCurrentMessage;
	fCurrentMessage = nullptr;
	// Threads waiting for the lock wake up to find the looper gone.
	fCore->alive = false;
	while (fCore->lock.IsLocked())
		fCore->lock.Unlock();
	_SetLooper(nullptr);
}

status_t BLooper::PostMessage(uint32 command)
{
	BMessage message(command);
	return PostMessage(&message, this);
}

status_t BLooper::PostMessage(BMessage* message)
{
	return PostMessage(message, this);
}

status_t BLooper::PostMessage(uint32 command, BHandler* handler, BHandler* replyTo)
{
	BMessage message(command);
	return PostMessage(&message, handler, replyTo);
}

status_t BLooper::PostMessage(BMessage* message, BHandler* handler, BHandler* replyTo)
{
	if (message == nullptr)
		return B_BAD_VALUE;
	int32 handlerToken = BMessage::kPreferredHandler;
	if (handler != nullptr) {
		if (handler->Looper() != this)
			return B_MISMATCHED_VALUES;
		handlerToken = handler->_Token();
	}
	BMessenger target(fCore->token, handlerToken);
	return target.SendMessage(message, replyTo);
}

void BLooper::DispatchMessage(BMessage* message, BHandler* handler)
{
	if (message == nullptr || handler == nullptr)
		return;
	if (message->what == B_QUIT_REQUESTED && handler == this) {
		bool agreed = QuitRequested();
		if (message->IsSourceWaiting()) {
			BMessage reply(B_REPLY);
			reply.AddBool("result", agreed);
			message->SendReply(&reply);
		}
		if (agreed)
			Quit();
		return;
	}
	handler->MessageReceived(message);
}

void BLooper::MessageReceived(BMessage* message)
{
	BHandler::MessageReceived(message);
}

BMessage* BLooper::CurrentMessage() const
{
	return fCurrentMessage;
}

BMessage* BLooper::DetachCurrentMessage()
{
	BMessage* message = fCurrentMessage;
	fCurrentMessage = nullptr;
	return message;
}

BMessageQueue* BLooper::MessageQueue() const
{
	return &fCore->queue;
}

bool BLooper::IsMessageWaiting() const
{
	return !fCore->queue.IsEmpty();
}

void BLooper::AddHandler(BHandler* handler)
{
	if (handler == nullptr || handler == this || handler->Looper() == this)
		return;
	if (handler->Looper() != nullptr)
		handler->Looper()->RemoveHandler(handler);
	fHandlers.push_back(handler);
	handler->_SetLooper(this);
	if (handler->NextHandler() == nullptr)
		handler->SetNextHandler(this);
}

bool BLooper::RemoveHandler(BHandler* handler)
{
	auto found = std::find(fHandlers.begin(), fHandlers.end(), handler);
	if (found == fHandlers.end())
		return false;
	fHandlers.erase(found);
	handler->_SetLooper(nullptr);
	if (handler->NextHandler() == this)
		handler->SetNextHandler(nullptr);
	if (fPreferred == handler)
		fPreferred = nullptr;
	return true;
}

int32 BLooper::CountHandlers() const
{
	return int32(fHandlers.size()) + 1;
}

// Index 0 is the looper itself, as it handles its own messages.
BHandler* BLooper::HandlerAt(int32 index) const
{
	if (index == 0)
		return const_cast<BLooper*>(this);
	if (index < 0 || size_t(index) > fHandlers.size())
		return nullptr;
	return fHandlers[size_t(index) - 1];
}

int32 BLooper::IndexOf(BHandler* handler) const
{
	if (handler == this)
		return 0;
	auto found = std::find(fHandlers.begin(), fHandlers.end(), handler);
	return found == fHandlers.end() ? -1 : int32(found - fHandlers.begin()) + 1;
}

BHandler* BLooper::PreferredHandler() const
{
	return fPreferred;
}

void BLooper::SetPreferredHandler(BHandler* handler)
{
	if (handler == nullptr || handler == this || handler->Looper() == this)
		fPreferred = handler;
}

thread_id BLooper::Run()
{
	if (fRunCalled)
		return B_ALREADY_RUNNING;
	thread_id thread = spawn_thread(_Task, Name(), fPriority, this);
	if (thread < 0)
		return thread;
	fCore->thread = thread;
	fRunCalled = true;
	status_t status = resume_thread(thread);
	if (status != B_OK) {
		fRunCalled = false;
		fCore->thread = -1;
		return status;
	}
	// The creator's lock ends here, so the new thread can dispatch.
	if (IsLocked())
		Unlock();
	return thread;
}

int32 BLooper::_Task(void* data)
{
	auto* looper = static_cast<BLooper*>(data);
	looper->_RunLoop();
	looper->Lock();
	delete looper;
	return 0;
}

void BLooper::_AdoptCallingThread()
{
	fCore->thread = find_thread(nullptr);
	fRunCalled = true;
}

void BLooper::_RunLoop()
{
	_AdoptCallingThread();
	BMessageQueue& queue = fCore->queue;
	for (;;) {
		// The serial is read before the flag: a stop that comes after the
		// flag was seen false wakes the queue after this read, so the wait
		// below returns for it instead of sleeping through it.
		uint64 serial = queue._Serial();
		if (fTerminating)
			break;
		if (queue.IsEmpty()) {
			queue._WaitPast(serial);
			continue;
		}
		// The message is taken only with the looper locked, so whoever
		// holds the lock sees every pending message in the queue and may
		// remove it.
		Lock();
		if (fTerminating) {
			Unlock();
			break;
		}
		if (BMessage* message = queue.NextMessage())
			_Dispatch(message);
		Unlock();
	}
}

void BLooper::_DispatchNow(BMessage* message)
{
	message->_DeliveryInfo().handlerToken = _Token();
	Lock();
	_Dispatch(message);
	Unlock();
}

void BLooper::_Dispatch(BMessage* message)
{
	fCurrentMessage = message;
	message->_DeliveryInfo().delivered = true;
	if (message->what == app_private::kQuitQuery) {
		_AnswerQuitQuery(message);
	} else {
		BHandler* handler = _HandlerForToken(message->_DeliveryInfo().handlerToken);
		// A message for a handler that has left the looper is dropped;
		// deleting it answers a waiting sender.
		if (handler != nullptr)
			DispatchMessage(message, handler);
	}
	delete fCurrentMessage;
	fCurrentMessage = nullptr;
}

void BLooper::_AnswerQuitQuery(BMessage* message)
{
	bool agreed = QuitRequested();
	BMessage reply(B_REPLY);
	reply.AddBool("result", agreed);
	message->SendReply(&reply);
	if (agreed)
		Quit();
}

BHandler* BLooper::_HandlerForToken(int32 token) const
{
	auto* self = const_cast<BLooper*>(this);
	if (token == BMessage::kPreferredHandler)
		return fPreferred != nullptr ? fPreferred : self;
	if (token == _Token() || token < 0)
		return self;
	for (BHandler* handler : fHandlers) {
		if (handler->_Token() == token)
			return handler;
	}
	return nullptr;
}

void BLooper::Quit()
{
	if (!fRunCalled) {
		delete this;
		return;
	}
	// Once the lock is released the looper may be deleted at any moment,
	// so only the shared core is touched from then on.
	std::shared_ptr<LooperCore> core = fCore;
	thread_id thread = core->thread;
	fTerminating = true;
	// Nothing queued now will be dispatched: senders learn it at once, and
	// those waiting for a reply get B_NO_REPLY.
	core->Close();
	if (thread == find_thread(nullptr))
		return;
	core->queue._Wake();
	while (core->lock.IsLocked())
		core->lock.Unlock();
	wait_for_thread(thread, nullptr);
}

void BLooper::_RequestStop()
{
	fTerminating = true;
	fCore->queue._Wake();
}

void BLooper::_CloseQueue()
{
	fCore->Close();
}

bool BLooper::QuitRequested()
{
	return true;
}

bool BLooper::Lock()
{
	return LockWithTimeout(B_INFINITE_TIMEOUT) == B_OK;
}

status_t BLooper::LockWithTimeout(bigtime_t timeout)
{
	// The shared core keeps the lock alive even if the looper is deleted
	// while this thread waits for it.
	std::shared_ptr<LooperCore> core = fCore;
	status_t status = core->lock.LockWithTimeout(timeout);
	if (status != B_OK)
		return status;
	if (!core->alive) {
		core->lock.Unlock();
		return B_BAD_VALUE;
	}
	return B_OK;
}

void BLooper::Unlock()
{
	fCore->lock.Unlock();
}

bool BLooper::IsLocked() const
{
	return fCore->lock.IsLocked();
}

thread_id BLooper::Thread() const
{
	return fCore->thread;
}

team_id BLooper::Team() const
{
	return current_team();
}

thread_id BLooper::LockingThread() const
{
	return fCore->lock.LockingThread();
}

int32 BLooper::CountLocks() const
{
	return fCore->lock.CountLocks();
}

BLooper* BLooper::LooperForThread(thread_id thread)
{
	auto core = app_private::find_looper_for_thread(thread);
	return core != nullptr ? core->looper : nullptr;
}

int32 BLooper::_LooperToken() const
{
	return fCore->token;
}
