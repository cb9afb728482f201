#include "order/OrderMail.h"

#include "app/AddressRules.h"

const char* const kOrderCopiedMessage
	= "The payment information has been copied to the clipboard. Please paste it into your "
	  "favorite text editor or E-Mail program and send it to Zelk Shareware, as instructed "
	  "in the payment information.";

const char* const kQueueOrderMessage
	= "This method of transmission will queue a message into the BeOS mail system. Click "
	  "Queue if you have the system configured to send mail in your E-mail preferences "
	  "window. Click Cancel to go back and pick another method of transmission.";

OrderMail ComposeOrderMail(const std::string& orderAddress, const std::string& eMailText,
	const OrderLines& labelled)
{
	OrderMail mail;
	mail.fields = {
		{"To: ", orderAddress},
		{"From: ", FirstLine(eMailText)},
		{"Subject: ", "Software Registration"},
	};
	mail.content = JoinOrderLines(labelled);
	return mail;
}
