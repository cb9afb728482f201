#ifndef PLATFORM_APP_HANDLER_H
#define PLATFORM_APP_HANDLER_H

// An object that receives messages inside a looper's thread.

#include <support/SupportDefs.h>

#include <atomic>
#include <string>

class BLooper;
class BMessage;

class BHandler {
public:
	explicit BHandler(const char* name = nullptr);
	virtual ~BHandler();

	BHandler(const BHandler&) = delete;
	BHandler& operator=(const BHandler&) = delete;

	// Unhandled messages go to the next handler; at the end of the chain a
	// waiting sender is answered B_MESSAGE_NOT_UNDERSTOOD.
	virtual void MessageReceived(BMessage* message);

	BLooper* Looper() const;
	void SetName(const char* name);
	const char* Name() const;
	virtual void SetNextHandler(BHandler* handler);
	BHandler* NextHandler() const;

	// Lock the looper this handler belongs to; fails when it has none or
	// the handler moved to another looper meanwhile.
	bool LockLooper();
	status_t LockLooperWithTimeout(bigtime_t timeout);
	void UnlockLooper();

	// Platform-internal: the token messengers name this handler by.
	int32 _Token() const { return fToken; }

private:
	friend class BLooper;
	void _SetLooper(BLooper* looper);

	std::string fName;
	// Read by other threads when they address the handler.
	std::atomic<BLooper*> fLooper{nullptr};
	BHandler* fNextHandler = nullptr;
	int32 fToken;
};

#endif
