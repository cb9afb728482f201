#ifndef PLATFORM_MAIL_MAILPROGRAM_H
#define PLATFORM_MAIL_MAILPROGRAM_H

// Hands a message to the desktop's mail program, the user's mailto: handler,
// through xdg-email: the program opens it ready to send, for the user to
// look over and send from there. For users who set up no SMTP server.
//
// The message goes as one mailto: URI (RFC 6068) that is built here, every
// byte but letters, digits and "-._~" (and the address's "@") written as
// %XX of its UTF-8, line ends as %0D%0A. xdg-email passes such a URI on as
// it is, where its own options would run the text through echo and iconv
// (which take backslashes as escapes and fail on UTF-8 in a C locale).

#include <support/SupportDefs.h>

#include <string>

namespace mail_program {

// A URI longer than this is refused: one argument may hold 128 KiB, and the
// handlers build longer command lines of their own from it.
const size_t kMaxUriLength = 64 * 1024;

// "mailto:orders@example.com?subject=...&body=...".
std::string MailtoUri(const std::string& to, const std::string& subject,
	const std::string& body);

// B_OK once xdg-email took the message (or still runs after two seconds,
// as it does while it waits for the mail program); B_BAD_VALUE when to is
// not one plain address, B_NAME_TOO_LONG when the URI would exceed
// kMaxUriLength, B_LAUNCH_FAILED when xdg-email is missing or found no
// mail program. Blocks for at most two seconds; any thread may call it.
status_t Compose(const std::string& to, const std::string& subject, const std::string& body);

}  // namespace mail_program

#endif
