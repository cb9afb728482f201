#ifndef PLATFORM_MAIL_SMTPDELIVERY_H
#define PLATFORM_MAIL_SMTPDELIVERY_H

// Hands one composed message to the SMTP server the mail settings name.

#include <mail/MailSettings.h>
#include <support/SupportDefs.h>

#include <atomic>
#include <string>
#include <vector>

namespace smtp_delivery {

// B_OK once the server accepted the message. B_PERMISSION_DENIED when the
// password could not be used safely (a settings file others may read, or
// a connection without TLS to another machine); B_MAIL_INVALID_MAIL when an
// address or the header is not ASCII and the server does not offer
// SMTPUTF8 (nothing is sent then); B_CANCELED once *cancel became true
// (checked at least once a second). What the server or the network did is
// told by its cause: B_MAIL_UNKNOWN_HOST (no connection), B_MAIL_TLS_FAILED,
// B_MAIL_WRONG_PASSWORD (login refused), B_MAIL_UNKNOWN_USER (an address
// refused), B_MAIL_ACCESS_ERROR (anything else refused; *reply then holds the
// server's answer), B_MAIL_DROPPED (the connection closed before the message
// was whole), B_MAIL_DROPPED_AFTER_DATA (closed after it, unanswered: it may
// have arrived) and B_MAIL_NO_DAEMON (no answer within the time limit).
// Blocks for up to the settings' timeouts; any thread may call it.
status_t Deliver(const MailSettings& settings, const std::string& from,
	const std::vector<std::string>& recipients, const std::string& message,
	const std::atomic<bool>* cancel = nullptr, std::string* reply = nullptr);

// Connects to the server as Deliver would (TLS, login) and asks it for
// nothing but a NOOP: B_OK when all of that went well, else the reason as
// for Deliver. *answers gets the server's answers, line by line, then
// curl's words for what failed; neither ever holds the password.
status_t Probe(const MailSettings& settings, std::string* answers);

}  // namespace smtp_delivery

#endif
