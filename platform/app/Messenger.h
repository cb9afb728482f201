#ifndef PLATFORM_APP_MESSENGER_H
#define PLATFORM_APP_MESSENGER_H

// An address of a handler in a looper that stays safe to use after the
// looper is gone: sending then answers B_BAD_PORT_ID.

#include <support/SupportDefs.h>

class BHandler;
class BLooper;
class BMessage;

class BMessenger {
public:
	BMessenger();
	// Targets the handler in its looper, or the looper's preferred handler
	// when handler is null.
	BMessenger(const BHandler* handler, const BLooper* looper = nullptr, status_t* result = nullptr);
	// Only this process's own application can be reached by signature.
	BMessenger(const char* signature, team_id team = -1, status_t* result = nullptr);
	BMessenger(const BMessenger& other) = default;
	~BMessenger();

	BMessenger& operator=(const BMessenger& other) = default;
	bool operator==(const BMessenger& other) const;
	bool operator!=(const BMessenger& other) const;

	bool IsValid() const;
	bool IsTargetLocal() const;
	team_id Team() const;
	BHandler* Target(BLooper** looper) const;
	bool LockTarget() const;
	status_t LockTargetWithTimeout(bigtime_t timeout) const;

	status_t SendMessage(uint32 command, BHandler* replyTo = nullptr) const;
	status_t SendMessage(BMessage* message, BHandler* replyTo = nullptr,
		bigtime_t timeout = B_INFINITE_TIMEOUT) const;
	status_t SendMessage(BMessage* message, BMessenger replyTo,
		bigtime_t timeout = B_INFINITE_TIMEOUT) const;
	// Waits for the answer; a target that drops the message without one
	// gives a reply whose what is B_NO_REPLY.
	status_t SendMessage(uint32 command, BMessage* reply) const;
	status_t SendMessage(BMessage* message, BMessage* reply,
		bigtime_t deliveryTimeout = B_INFINITE_TIMEOUT,
		bigtime_t replyTimeout = B_INFINITE_TIMEOUT) const;

	// Platform-internal.
	BMessenger(int32 looperToken, int32 handlerToken);
	int32 _LooperToken() const { return fLooperToken; }
	int32 _HandlerToken() const { return fHandlerToken; }

private:
	status_t _Post(const BMessage* message, const BMessenger& replyTo) const;

	int32 fLooperToken = -1;
	int32 fHandlerToken = -1;
};

#endif
