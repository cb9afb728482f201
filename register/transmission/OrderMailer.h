#pragma once

#include "order/OrderMail.h"

#include <support/SupportDefs.h>

#include <memory>

class BMessage;
class BWindow;
class MailSender;
class PageTransmission;

// Queues a mailed order and has the mail kit deliver the queue off the
// window's thread; tells the buyer on the Transmission page how it goes, and
// in an alert when the mail the buyer sent could not go. Lives on the order
// window's thread, from the window's making to its end (deleting it cancels
// a delivery in progress).
class OrderMailer {
public:
	OrderMailer(BWindow* window, PageTransmission* page);
	~OrderMailer();

	// Queues the order and starts delivering the queue; false (after an
	// alert) when it could not be queued, so nothing was sent.
	bool Queue(const OrderMail& order, const std::string& sender);

	// Delivers what an earlier run left in the queue, telling only the page.
	void SendWaiting();

	// Takes the mail kit's reports; false for any other message.
	bool Handle(BMessage* message);

private:
	void RoundEnded(BMessage* message);

	PageTransmission* fPage;
	std::unique_ptr<MailSender> fSender;
	int32 fBuyerRound = 0;	// the round that takes the buyer's order; 0: none
};
