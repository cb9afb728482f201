/*
 * Composes the mail that carries an order and words what the buyer is told about handing it over,
 * queueing and delivering it. ComposeOrderMail builds the header fields and body, and
 * OrderMailRecipient reads the address back from those fields. The message functions choose their
 * text from a status and, for delivery, from whether a server is set. MailDeliveryReason supplies
 * the clause that OrderNotSentMessage puts into its sentence. Nothing here sends mail or keeps
 * state.
 */
#include "order/OrderMail.h"

#include "order/AddressRules.h"

#include <mail/MailMessage.h>

const char* const kOrderCopiedMessage
	= "The payment information has been copied to the clipboard. Please paste it into your "
	  "favorite text editor or E-Mail program and send it to Zelk Shareware, as instructed "
	  "in the payment information.";

const char* const kQueueOrderMessage
	= "This method of transmission will queue a message into the BeOS mail system. Click "
	  "Queue if you have the system configured to send mail in your E-mail preferences "
	  "window. Click Cancel to go back and pick another method of transmission.";

const char* const kMailSendingStatus = "Sending the queued mail...";

const char* const kOrderMailSubject = "Software Registration";

const char* const kNoMailServerMessage
	= "No mail server is set in the mail settings. Click Use Mail Program to hand the order "
	  "to your mail program, ready to be sent from there, or Mail Settings to set up a mail "
	  "server. Click Cancel to go back and pick another method of transmission.";

std::string MailProgramStatusLine(status_t status)
{
	return status == B_OK ? "The order is in your mail program: please send it from there."
						  : "The order could not be handed to a mail program.";
}

std::string MailProgramFailedMessage(status_t status)
{
	// Each reason is a clause that follows "because", so it has no capital at the start and no
	// full stop.
	std::string reason = status == B_NAME_TOO_LONG
		? "the order is too long to be handed over this way"
		: status == B_BAD_VALUE ? "the address the order goes to is not one"
								: "no mail program could be started (the desktop's xdg-email found none)";
	return "The order could not be handed to your mail program, because " + reason
		+
		". Nothing has been sent. Please set up a mail server in Mail Settings, or pick "
		"another method of transmission, such as Copy or Save.";
}

std::string OrderMailRecipient(const OrderMail& mail)
{
	// The name is compared with its colon and blank, exactly as ComposeOrderMail writes it; a
	// change to one needs the same change in the other. The first match counts, and a mail without
	// the field gives an empty text.
	for (const MailHeaderField& field : mail.fields) {
		if (field.name == "To: ")
			return field.value;
	}
	return std::string();
}

std::string MailDeliveryReason(status_t status, const std::string& reply)
{
	switch (status) {
		case B_MAIL_DROPPED:
			return "the mail server closed the connection before the whole order was sent";
		// Kept apart from B_MAIL_DROPPED because the outcome is unknown: the server may have taken
		// the order, so the text claims neither success nor refusal.
		case B_MAIL_DROPPED_AFTER_DATA:
			return "the mail server closed the connection after the order was sent, without "
				   "saying whether it took it";
		case B_MAIL_TLS_FAILED:
			return "no secure connection to the mail server could be made";
		case B_MAIL_UNKNOWN_HOST:
			return "the mail server could not be reached";
		case B_MAIL_NO_DAEMON:
			return "the mail server did not answer in time";
		case B_MAIL_UNKNOWN_USER:
			return "the mail server refused one of the addresses";
		case B_MAIL_WRONG_PASSWORD:
			return "the mail server did not accept the login of your mail settings";
		case B_PERMISSION_DENIED:
			return "the mail password can only be used from a mail settings file that "
				   "others may not read";
		case B_MAIL_INVALID_MAIL:
			return "the mail server does not take addresses with letters beyond plain "
				   "ASCII";
		// Every status without its own case reads as a refusal, B_OK included, so callers must ask
		// only after a failure. The server's reply is quoted here alone; the cases above ignore
		// it.
		default:
			if (!reply.empty())
				return "the mail server refused the message, saying \"" + reply + "\"";
			return "the mail server refused the message";
	}
}

std::string OrderNotQueuedMessage(status_t status, const std::string& sender)
{
	// Both statuses are put down to the sender's address, and the buyer is sent back to correct
	// it. Other failures concern the queue or the message text and get a reason below.
	if (status == B_MAIL_INVALID_MAIL || status == B_MAIL_NO_RECIPIENT)
		return "\"" + sender +
			"\" is not an E-Mail address the mail system can send from. "
			"Please go back and enter your address on the first line of the E-Mail Address "
			"page, or pick another method of transmission.";
	std::string reason = status == B_DEVICE_FULL ? "the disk is full"
		: status == B_PERMISSION_DENIED			 ? "the mail queue folder may not be written"
		: status == B_BAD_VALUE					 ? "a line of the message is not allowed in mail"
												 : "the mail queue folder could not be written";
	return "The order could not be queued as mail, because " + reason
		+ ". Nothing has been sent. Please pick another method of transmission.";
}

std::string OrderNotSentMessage(status_t status, bool server, const std::string& reply)
{
	// Tested before status, which plays no part when there is no server to deliver to.
	if (!server)
		return "The order has been queued, but no mail server is set in the mail "
			   "settings, so it cannot be sent yet. It will be sent the next time Register "
			   "starts after one has been set.";
	return "The order could not be sent, because " + MailDeliveryReason(status, reply)
		+
		". It stays in the mail queue and will be sent again the next time Register "
		"starts. Click Try Again to send it now.";
}

std::string MailStatusLine(status_t status, bool server, int32 sent, int32 waiting)
{
	if (!server)
		return waiting > 0 ? "Mail waits in the queue: no mail server is set." : "";
	// A failure outranks what was delivered before it: with 2 sent and 1 waiting after an error,
	// the line still says the mail was not sent.
	if (status != B_OK)
		return "Mail not sent; it waits in the queue.";
	if (sent > 0)
		return "The queued mail has been sent.";
	// A round without error that sent nothing, with 3 waiting, says that mail waits; with 0
	// waiting the line stays empty.
	return waiting > 0 ? "Mail waits in the queue." : "";
}

OrderMail ComposeOrderMail(const std::string& orderAddress, const std::string& eMailText,
	const OrderLines& labelled)
{
	OrderMail mail;
	// The sender is the first line of the e-mail field, even when that line is empty; no address
	// is checked here.
	mail.fields = {
		{"To: ", orderAddress},
		{"From: ", FirstLine(eMailText)},
		{"Subject: ", kOrderMailSubject},
	};
	mail.content = JoinOrderLines(labelled);
	return mail;
}
