/*
 * Builds a mailto: URI from an address, a subject and a body, and passes it to xdg-email. Compose
 * checks the address before building and the length after, so nothing is started for input it
 * refuses.
 */
#include <mail/MailProgram.h>

#include <app/DesktopCommand.h>
#include <mail/MailText.h>

#include <cstdio>
#include <vector>

namespace mail_program {

namespace {

// Every byte but the unreserved ones (and those in keep) as %XX; a line
// end of either kind as %0D%0A.
std::string Encoded(const std::string& text, const char* keep = "")
{
	std::string out;
	for (size_t i = 0; i < text.size(); i++) {
		unsigned char c = (unsigned char)text[i];
		if (c == '\r' || c == '\n') {
			out += "%0D%0A";
			// Skips the LF of a CRLF, which would otherwise count as a second line end.
			if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
				i++;
		} else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
			|| c == '-' || c == '.' || c == '_' || c == '~'
			|| (c != '\0' && std::string(keep).find(char(c)) != std::string::npos)) {
			out += char(c);
		} else {
			// Holds "%", two digits and the NUL. As c is unsigned, 0xC3 gives "%C3" and not a
			// sign-extended number.
			char piece[4];
			snprintf(piece, sizeof(piece), "%%%02X", c);
			out += piece;
		}
	}
	return out;
}

}  // namespace

std::string MailtoUri(const std::string& to, const std::string& subject,
	const std::string& body)
{
	return "mailto:" + Encoded(to, "@") + "?subject=" + Encoded(subject) + "&body="
		+ Encoded(body);
}

status_t Compose(const std::string& to, const std::string& subject, const std::string& body)
{
	std::vector<std::string> addresses;
	if (!mail_text::ParseAddressList(to, &addresses) || addresses.size() != 1
		|| addresses[0] != to)
		return B_BAD_VALUE;
	std::string uri = MailtoUri(to, subject, body);
	// Measured after encoding, as text grows: a single LF becomes six characters.
	if (uri.size() > kMaxUriLength)
		return B_NAME_TOO_LONG;
	return run_desktop_command({"xdg-email", uri});
}

}  // namespace mail_program
