/*
 * Puts an order into the mail queue as one message, has a MailSender deliver the queue in numbered
 * rounds, and turns the reports that reach the window into a status line or an alert. Queue keeps
 * the number of the round it started in fBuyerRound, and RoundEnded compares it with the round
 * that has ended. This works only while the window hands its messages to Handle.
 */
#include "transmission/OrderMailer.h"

#include "base/Alerts.h"
#include "pages/PageTransmission.h"

#include <app/Message.h>
#include <app/Messenger.h>
#include <interface/Window.h>
#include <mail/MailMessage.h>
#include <mail/MailSender.h>

OrderMailer::OrderMailer(BWindow* window, PageTransmission* page)
	: fPage(page),
	  fSender(std::make_unique<MailSender>(BMessenger(window)))
{
}

OrderMailer::~OrderMailer() = default;

bool OrderMailer::Queue(const OrderMail& order, const std::string& sender)
{
	BMailMessage mail;
	// The first failure is kept and skips every later step.
	status_t status = B_OK;
	for (const MailHeaderField& field : order.fields) {
		if (status == B_OK)
			status = mail.AddHeaderField(field.name.c_str(), field.value.c_str());
	}
	if (status == B_OK)
		status = mail.AddContent(order.content.c_str(), (int32)order.content.size(), 0);
	// Queued now, delivered by the sender's thread: a slow server never
	// holds the window.
	if (status == B_OK)
		status = mail.Send(false, false);
	if (status != B_OK) {
		Complain(OrderNotQueuedMessage(status, sender).c_str(), B_STOP_ALERT);
		return false;
	}
	fBuyerRound = fSender->SendQueued();
	return true;
}

void OrderMailer::SendWaiting()
{
	if (MailSender::CountWaiting() > 0)
		fSender->SendQueued();
}

bool OrderMailer::Handle(BMessage* message)
{
	switch (message->what) {
		case MAIL_SENDING:
			fPage->SetMailStatus(kMailSendingStatus);
			return true;
		case MAIL_SEND_DONE:
			RoundEnded(message);
			return true;
		default:
			return false;
	}
}

void OrderMailer::RoundEnded(BMessage* message)
{
	int32 round = 0;
	int32 status = B_OK;
	int32 sent = 0;
	int32 waiting = 0;
	bool server = false;
	message->FindInt32("round", &round);
	message->FindInt32("status", &status);
	message->FindInt32("sent", &sent);
	message->FindInt32("waiting", &waiting);
	message->FindBool("server", &server);
	fPage->SetMailStatus(MailStatusLine(status, server, sent, waiting).c_str());
	// With fBuyerRound at 3, the end of round 2 only updates the page; round 3 or a later one
	// settles the order.
	if (fBuyerRound == 0 || round < fBuyerRound)
		return;
	fBuyerRound = 0;
	// B_OK alone is not enough: without a server the alert still comes, but offers no Try Again.
	if (server && status == B_OK)
		return;
	const char* reply = "";
	message->FindString("reply", &reply);
	if (Complain(OrderNotSentMessage(status, server, reply).c_str(), B_STOP_ALERT, "OK",
			server ? "Try Again" : nullptr)
		== 1)
		fBuyerRound = fSender->SendQueued();
}
