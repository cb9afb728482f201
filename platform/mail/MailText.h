#ifndef PLATFORM_MAIL_MAILTEXT_H
#define PLATFORM_MAIL_MAILTEXT_H

// The text rules of Internet mail that composing a message needs.

#include <ctime>
#include <string>
#include <vector>

namespace mail_text {

bool IsAscii(const std::string& text);

// An RFC 2047 word (UTF-8, base 64) for a header text that is not ASCII;
// ASCII text comes back as it is.
std::string HeaderText(const std::string& text);

// An address field's value written as "Name <addr>" for each mailbox that
// has a name, names that are not ASCII as RFC 2047 words. The addresses
// themselves stay as they are: one that is not ASCII needs SMTPUTF8.
std::string AddressListText(const std::string& value);

// The addresses of a list of mailboxes written "addr", "Name <addr>",
// "\"Name\" <addr>" or "addr (Name)", such as "Ann <ann@example.com>,
// bob@example.com"; false when one of them is not a plain address
// (local@domain without blanks, controls or the characters that mark names,
// comments and lists; UTF-8 letters are taken) or the list is empty.
bool ParseAddressList(const std::string& value, std::vector<std::string>* addresses);

// UTF-8 text as ISO 8859-1; false (and nothing) when a character does not fit.
bool ToLatin1(const std::string& utf8, std::string* latin1);

// Line ends made CRLF; lines longer than 998 bytes make the body quoted-
// printable (*quoted is set then).
std::string BodyText(const std::string& text, bool* quoted);

// A composed message whose body is 8-bit (Content-Transfer-Encoding: 8bit)
// made 7-bit: the body as quoted-printable, the field saying so. Any other
// message comes back as it is.
std::string SevenBitMessage(const std::string& message);

// "Sun, 20 Dec 2026 20:03:06 +0000".
std::string DateText(time_t when);

}  // namespace mail_text

#endif
