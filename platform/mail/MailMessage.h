#ifndef PLATFORM_MAIL_MAILMESSAGE_H
#define PLATFORM_MAIL_MAILMESSAGE_H

// One outgoing e-mail. Send() writes it as an RFC 5322 file (CRLF line ends,
// mode 0600) into the mail outbox: the folder "outbox" of the mail settings
// (see MailSettings.h), "outbox" in the program's data folder when none is
// set. When the settings name an SMTP server and the message is sent now,
// it is delivered with libcurl; a delivered message then moves to the
// folder "sent" inside the outbox (or is removed, when asked to). A message that could not be
// delivered stays in the outbox and Send returns the reason.
//
//   #include <mail/MailMessage.h>
//
//   BMailMessage mail;
//   mail.AddHeaderField(B_MAIL_TO, "orders@example.com");        // "To: "
//   mail.AddHeaderField(B_MAIL_FROM, "ann@example.com");
//   mail.AddHeaderField(B_MAIL_SUBJECT, "Software Registration");
//   mail.AddContent(body.c_str(), int32(body.size()), B_ISO1_CONVERSION);
//   status_t status = mail.Send(true, false);
//
// Field names may be written with or without their ": " ("To: " or "To").
// A value holding a line break is refused with B_BAD_VALUE, so no header
// can be slipped in through a form field; Compose and Send refuse one from
// any other source too (the mail account's name). Date, Message-ID and the
// MIME fields are added unless given; without From, the first mail
// account's name and reply-to address are used. Addresses may be written
// "addr", "Name <addr>" or "addr (Name)"; they are written "Name <addr>".
// Texts are UTF-8; non-ASCII header texts and names are written as RFC 2047
// words; an address beyond ASCII stays as it is and is delivered only to a
// server that offers SMTPUTF8. The body goes as ISO 8859-1 when it was
// asked for and every character fits, else as UTF-8.
//
// Send(true) delivers on the calling thread, for up to the settings'
// timeouts; a window queues with Send(false) and has a MailSender
// (MailSender.h) deliver the outbox instead.
//
// A password for the SMTP server comes from the desktop keyring when the
// settings say it is kept there (MailKeyring.h), else only from a settings
// file private to its owner (mode 0600); otherwise Send refuses to deliver
// with B_PERMISSION_DENIED. Passwords are sent only over TLS (or to this
// machine) and are never logged. An 8-bit body goes as it is only to a
// server that offers 8BITMIME, quoted-printable to any other; the
// Message-ID is named after the sender's domain.

#include <support/SupportDefs.h>
#include <support/UTF8.h>

#include <string>
#include <utility>
#include <vector>

#define B_MAIL_TO "To: "
#define B_MAIL_CC "Cc: "
#define B_MAIL_BCC "Bcc: "
#define B_MAIL_FROM "From: "
#define B_MAIL_REPLY "Reply-To: "
#define B_MAIL_SUBJECT "Subject: "
#define B_MAIL_DATE "Date: "

// The body's character set taken as it is (UTF-8).
constexpr uint32 B_MAIL_UTF8_CONVERSION = uint32(-2);

enum : int32 {
	B_MAIL_NO_DAEMON = B_MAIL_ERROR_BASE,
	B_MAIL_UNKNOWN_USER,
	B_MAIL_WRONG_PASSWORD,
	B_MAIL_UNKNOWN_HOST,
	B_MAIL_ACCESS_ERROR,
	B_MAIL_UNKNOWN_FIELD,
	B_MAIL_NO_RECIPIENT,
	B_MAIL_INVALID_MAIL,
	B_MAIL_DROPPED,				// the server closed before the message was whole
	B_MAIL_DROPPED_AFTER_DATA,	// ... after the whole message, before it said yes
	B_MAIL_TLS_FAILED			// no secure connection could be made
};

class BMailMessage {
public:
	BMailMessage();
	~BMailMessage();

	// Adds the field (clobber: replacing one of the same name). A second
	// To, Cc or Bcc adds to the list; other fields are replaced.
	// B_MAIL_UNKNOWN_FIELD for a name that is not one, B_BAD_VALUE for a
	// value with CR or LF or too long for one line.
	status_t AddHeaderField(const char* fieldName, const char* value, bool clobber = false);
	status_t AddHeaderField(uint32 encoding, const char* fieldName, const char* value,
		bool clobber = false);

	// Appends length bytes of text to the body (clobber: replacing it).
	status_t AddContent(const char* text, int32 length, uint32 encoding = B_ISO1_CONVERSION,
		bool clobber = false);

	// Queues the message in the outbox and, when sendNow, delivers it.
	// B_MAIL_NO_RECIPIENT without To/Cc/Bcc, B_MAIL_INVALID_MAIL for an
	// address that is not one or a missing sender (nothing is queued then);
	// when delivery fails the message stays queued and its reason is
	// returned (see SmtpDelivery.h).
	status_t Send(bool sendNow = false, bool removeWhenSent = false);

	// The whole message as it is written to the outbox (without Bcc).
	status_t Compose(std::string* text) const;

private:
	struct Field {
		std::string name;
		std::string value;
	};

	const Field* FindField(const std::string& name) const;
	status_t Envelope(std::string* from, std::vector<std::string>* recipients) const;

	std::vector<Field> fFields;
	std::string fBody;
	bool fLatin1 = true;
};

#endif
