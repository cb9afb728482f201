#ifndef PLATFORM_MAIL_SMTPDELIVERY_H
#define PLATFORM_MAIL_SMTPDELIVERY_H

// Hands one composed message to the SMTP server the mail settings name.

#include <mail/MailSettings.h>
#include <support/SupportDefs.h>

#include <string>
#include <vector>

namespace smtp_delivery {

// B_OK once the server accepted the message. B_PERMISSION_DENIED when the
// password could not be used safely (a settings file others may read, or
// a connection without TLS to another machine); the mail errors of
// MailMessage.h for what the server or the network refused.
status_t Deliver(const MailSettings& settings, const std::string& from,
	const std::vector<std::string>& recipients, const std::string& message);

}	// namespace smtp_delivery

#endif
