#pragma once

#include "order/OrderLines.h"

#include <support/SupportDefs.h>

#include <string>
#include <vector>

// One header field of a mailed order, as BMailMessage::AddHeaderField
// takes it: the name with its ": ", then the value.
struct MailHeaderField {
	std::string name;
	std::string value;
};

// A mailed order: its header fields in order and its body.
struct OrderMail {
	std::vector<MailHeaderField> fields;
	std::string content;
};

// The message that carries the labelled order (without the sending
// instructions, which are for the buyer) to the order mailbox, from the
// first address of the buyer's e-mail field.
OrderMail ComposeOrderMail(const std::string& orderAddress, const std::string& eMailText,
	const OrderLines& labelled);

extern const char* const kOrderMailSubject;

// The address the order goes to: the value of its To field.
std::string OrderMailRecipient(const OrderMail& mail);

// The texts of the transmission alerts.
extern const char* const kOrderCopiedMessage;
extern const char* const kQueueOrderMessage;  // buttons "Cancel" (0) and "Queue" (1)
// Without a mail server: buttons "Cancel" (0), "Mail Settings..." (1) and
// "Use Mail Program" (2).
extern const char* const kNoMailServerMessage;

// The line on the Transmission page after the order was handed to the
// desktop's mail program (status: what the mail kit answered), and the
// alert when it could not be.
std::string MailProgramStatusLine(status_t status);
std::string MailProgramFailedMessage(status_t status);

// Why a message did not reach the mail server (status: the mail kit's
// reason, reply the server's answer when it refused), as the end of a sentence.
std::string MailDeliveryReason(status_t status, const std::string& reply = std::string());

// The alert for an order that could not be queued as mail, with the sender
// (the first line of the e-mail field) and the reason Send gave.
std::string OrderNotQueuedMessage(status_t status, const std::string& sender);

// The alert for queued mail that could not be delivered (status: the mail
// kit's reason, reply the server's answer when it refused) or had no server
// to go to; buttons "OK" (0) and "Try Again" (1).
std::string OrderNotSentMessage(status_t status, bool server,
	const std::string& reply = std::string());

// One line on the Transmission page after a round of delivery: status and
// server as for OrderNotSentMessage, sent and waiting the numbers of
// messages delivered and left in the queue; empty when there is nothing
// to tell.
std::string MailStatusLine(status_t status, bool server, int32 sent, int32 waiting);

extern const char* const kMailSendingStatus;
