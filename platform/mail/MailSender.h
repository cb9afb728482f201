#ifndef PLATFORM_MAIL_MAILSENDER_H
#define PLATFORM_MAIL_MAILSENDER_H

// Delivers the messages waiting in the mail outbox (see MailMessage.h) on a
// thread of its own, so that a window that queued one goes on at once, and
// tells a messenger how each round went. The sender's own thread makes, asks
// and deletes it (a window's, say); deleting it cancels a delivery in
// progress and returns within about a second.
//
//   fSender = new MailSender(BMessenger(this));
//   mail.Send(false);              // queued
//   fSender->SendQueued();         // MAIL_SENDING, then MAIL_SEND_DONE
//
// A queued file carries no Bcc: its recipients are those of To and Cc. A
// message another process is delivering at the same time is left to it.

#include <app/Messenger.h>
#include <support/SupportDefs.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct MailSettings;

enum : uint32 {
	// A round begins: "round" (int32) its number, "waiting" (int32)
	// messages are in the outbox.
	MAIL_SENDING = 'mlsg',
	// A round ended: "round" (int32), "status" (int32) B_OK or the first
	// failure, "reply" (string) the server's answer when it refused that
	// message ("" otherwise), "sent" and "waiting" (int32) the messages
	// delivered and those left, "server" (bool) whether the mail settings
	// name a server.
	MAIL_SEND_DONE = 'mlsd'
};

class MailSender {
public:
	explicit MailSender(const BMessenger& target);
	~MailSender();

	MailSender(const MailSender&) = delete;
	MailSender& operator=(const MailSender&) = delete;

	// Starts a round over every waiting message; asked during a round, one
	// more round follows it. The number of the round that takes what was
	// queued before the call (rounds count from 1).
	int32 SendQueued();

	// The number of messages waiting in the outbox.
	static int32 CountWaiting();

private:
	void Run();
	void SendRound(int32 round);
	status_t SendFile(const MailSettings& settings, const std::string& path,
		std::string* reply);

	BMessenger fTarget;
	std::mutex fLock;
	std::condition_variable fWake;
	bool fAsked = false;  // under fLock
	int32 fRounds = 0;	  // rounds begun, under fLock
	std::atomic<bool> fQuit{false};
	std::thread fThread;
};

#endif
