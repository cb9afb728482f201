#pragma once

#include "order/OrderLines.h"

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

// The texts of the transmission alerts.
extern const char* const kOrderCopiedMessage;
extern const char* const kQueueOrderMessage;	// buttons "Cancel" (0) and "Queue" (1)
