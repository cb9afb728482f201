/*
 * Turns text into the forms that mail headers and bodies need, and takes address lists apart. Both
 * list functions cut the value with SplitList and read each part with ParseMailbox, but
 * AddressListText keeps a part it cannot read while ParseAddressList fails on it. Names and other
 * header texts that are not ASCII go through HeaderText to Base64. BodyText and SevenBitMessage
 * share QuotedPrintableLine, which encodes one line at a time and leaves the line ends to them.
 * The functions keep no state between calls.
 */
#include <mail/MailText.h>

#include <cctype>
#include <cstdint>
#include <cstdio>

namespace mail_text {

namespace {

// Counted in bytes, without the CRLF.
const size_t kMaxLine = 998;
const char* kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes become four characters of six bits each; a short last group is filled up with "=".
// "Hi" (48 69) gives the values 18, 6 and 36, so "SGk=".
std::string Base64(const std::string& bytes)
{
	std::string out;
	for (size_t i = 0; i < bytes.size(); i += 3) {
		// The cast to uint8_t comes first because char may be signed: a byte from 0x80 up would
		// otherwise fill the upper bits with ones.
		uint32_t chunk = uint32_t(uint8_t(bytes[i])) << 16;
		if (i + 1 < bytes.size())
			chunk |= uint32_t(uint8_t(bytes[i + 1])) << 8;
		if (i + 2 < bytes.size())
			chunk |= uint8_t(bytes[i + 2]);
		out += kBase64[chunk >> 18 & 63];
		out += kBase64[chunk >> 12 & 63];
		out += i + 1 < bytes.size() ? kBase64[chunk >> 6 & 63] : '=';
		out += i + 2 < bytes.size() ? kBase64[chunk & 63] : '=';
	}
	return out;
}

std::string Trimmed(const std::string& text)
{
	size_t start = text.find_first_not_of(" \t");
	if (start == std::string::npos)
		return std::string();
	return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// The list cut at commas that are outside quotes, comments and angle brackets.
std::vector<std::string> SplitList(const std::string& value)
{
	std::vector<std::string> parts;
	std::string part;
	bool quoted = false;
	int depth = 0;
	for (char c : value) {
		if (c == '"')
			quoted = !quoted;
		else if (!quoted && (c == '<' || c == '('))
			depth++;
		else if (!quoted && (c == '>' || c == ')'))
			depth--;
		if (c == ',' && !quoted && depth == 0) {
			parts.push_back(Trimmed(part));
			part.clear();
		} else {
			part += c;
		}
	}
	// The last part is added even when empty, so an empty value or a trailing comma gives an empty
	// part; the callers skip those.
	parts.push_back(Trimmed(part));
	return parts;
}

// A sequence of valid UTF-8 at text[i]: its length, 0 when it is not one.
size_t Utf8Length(const std::string& text, size_t i)
{
	uint8_t c = uint8_t(text[i]);
	size_t length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3
		: c >= 0xC2 && c < 0xE0							   ? 2
														   : 0;
	// A sequence that the end of the text cuts short counts as none.
	if (length == 0 || i + length > text.size())
		return 0;
	for (size_t k = 1; k < length; k++) {
		if ((uint8_t(text[i + k]) & 0xC0) != 0x80)
			return 0;
	}
	return length;
}

// local@domain without blanks, controls or the characters that mark names,
// comments and lists; UTF-8 letters are taken (they need SMTPUTF8 to travel).
bool IsPlainAddress(const std::string& address)
{
	// Exactly one "@" is allowed, with something on both sides of it.
	size_t at = address.find('@');
	if (at == std::string::npos || at == 0 || at + 1 == address.size()
		|| address.find('@', at + 1) != std::string::npos)
		return false;
	for (size_t i = 0; i < address.size(); i++) {
		uint8_t c = uint8_t(address[i]);
		if (c >= 0x80) {
			size_t length = Utf8Length(address, i);
			if (length == 0)
				return false;
			// The loop's own step moves past the last byte of the sequence.
			i += length - 1;
		} else if (c <= ' ' || c == 127 || std::string("<>,\"()\\;:[]").find(char(c)) != std::string::npos) {
			return false;
		}
	}
	return true;
}

struct Mailbox {
	std::string name;
	std::string address;
};

// "addr", "Name <addr>", "\"Name\" <addr>" or "addr (Name)".
bool ParseMailbox(const std::string& part, Mailbox* mailbox)
{
	std::string name;
	std::string address = part;
	// The last "<" opens the address, so one inside a quoted name stays part of the name.
	size_t open = part.rfind('<');
	size_t comment = part.find('(');
	if (open != std::string::npos) {
		size_t close = part.find('>', open);
		// Nothing may follow the ">", so text after the address makes the part invalid.
		if (close == std::string::npos || close + 1 != part.size())
			return false;
		address = part.substr(open + 1, close - open - 1);
		name = Trimmed(part.substr(0, open));
		if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
			std::string quoted = name.substr(1, name.size() - 2);
			name.clear();
			// Escapes are undone here, and NameText puts them back where needed; otherwise each
			// pass would add another layer of backslashes.
			for (size_t i = 0; i < quoted.size(); i++) {
				if (quoted[i] == '\\' && i + 1 < quoted.size())
					i++;
				name += quoted[i];
			}
		}
	} else if (comment != std::string::npos) {
		if (part.back() != ')')
			return false;
		address = Trimmed(part.substr(0, comment));
		name = Trimmed(part.substr(comment + 1, part.size() - comment - 2));
	}
	if (!IsPlainAddress(address))
		return false;
	// Filled only once the address has passed, so a failure leaves the mailbox untouched.
	mailbox->name = name;
	mailbox->address = address;
	return true;
}

// A display name as a header writes it: an RFC 2047 word when it is not
// ASCII, quoted when it holds more than letters, digits and blanks.
std::string NameText(const std::string& name)
{
	// Comes before the quoting, since an RFC 2047 word inside quotes would not be decoded by
	// readers.
	if (!IsAscii(name))
		return HeaderText(name);
	// The full stop is not among these, so "J. Smith" is written in quotes.
	const std::string atext = "!#$%&'*+-/=?^_`{|}~ ";
	bool plain = true;
	for (char c : name)
		plain = plain && (isalnum(uint8_t(c)) || atext.find(c) != std::string::npos);
	if (plain)
		return name;
	std::string quoted = "\"";
	for (char c : name) {
		if (c == '"' || c == '\\')
			quoted += '\\';
		quoted += c;
	}
	return quoted + "\"";
}

// One line as quoted-printable: soft breaks keep every line within 76.
std::string QuotedPrintableLine(const std::string& line)
{
	std::string encoded;
	size_t width = 0;
	for (size_t i = 0; i < line.size(); i++) {
		uint8_t c = uint8_t(line[i]);
		// A blank at the very end is written as =20 or =09, because mail systems may strip blanks
		// from line ends.
		bool last = i + 1 == line.size();
		// Room for the longest piece, such as "=3D", and its terminating zero.
		char piece[4];
		if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last))
			snprintf(piece, sizeof(piece), "%c", c);
		else
			snprintf(piece, sizeof(piece), "=%02X", c);
		size_t length = std::char_traits<char>::length(piece);
		// The limit is 75 because the soft break's own "=" takes the 76th place. At width 73,
		// "=3D" would reach 76, so the break comes first and the escape stays whole.
		if (width + length > 75) {
			encoded += "=\r\n";
			width = 0;
		}
		encoded += piece;
		width += length;
	}
	return encoded;
}

}  // namespace

bool IsAscii(const std::string& text)
{
	// The cast is needed because a signed char is never 0x80 or more.
	for (char c : text) {
		if (uint8_t(c) >= 0x80)
			return false;
	}
	return true;
}

std::string HeaderText(const std::string& text)
{
	if (IsAscii(text))
		return text;
	// Words of at most 45 bytes (60 in base 64) keep each within 75
	// characters; a UTF-8 sequence is never cut.
	std::string out;
	size_t start = 0;
	while (start < text.size()) {
		size_t end = std::min(text.size(), start + 45);
		while (end < text.size() && (uint8_t(text[end]) & 0xC0) == 0x80)
			end--;
		// Readers drop the blank between two neighbouring words when decoding, so the pieces join
		// up without a gap.
		if (!out.empty())
			out += ' ';
		out += "=?UTF-8?B?" + Base64(text.substr(start, end - start)) + "?=";
		start = end;
	}
	return out;
}

std::string AddressListText(const std::string& value)
{
	std::string out;
	for (const std::string& part : SplitList(value)) {
		if (part.empty())
			continue;
		if (!out.empty())
			out += ", ";
		Mailbox mailbox;
		// A part that cannot be read is still shown, as plain header text, rather than lost from
		// the field.
		if (!ParseMailbox(part, &mailbox))
			out += HeaderText(part);
		else if (mailbox.name.empty())
			out += mailbox.address;
		else
			out += NameText(mailbox.name) + " <" + mailbox.address + ">";
	}
	return out;
}

bool ParseAddressList(const std::string& value, std::vector<std::string>* addresses)
{
	// Collected apart first, so that a bad part leaves the caller's list as it was. On success the
	// addresses are added after those already there.
	std::vector<std::string> found;
	for (const std::string& part : SplitList(value)) {
		if (part.empty())
			continue;
		Mailbox mailbox;
		if (!ParseMailbox(part, &mailbox))
			return false;
		found.push_back(mailbox.address);
	}
	if (found.empty())
		return false;
	addresses->insert(addresses->end(), found.begin(), found.end());
	return true;
}

bool ToLatin1(const std::string& utf8, std::string* latin1)
{
	std::string out;
	for (size_t i = 0; i < utf8.size(); i++) {
		uint8_t c = uint8_t(utf8[i]);
		if (c < 0x80) {
			out += char(c);
			continue;
		}
		// Two-byte sequences C2/C3 xx are exactly U+0080 to U+00FF.
		if ((c != 0xC2 && c != 0xC3) || i + 1 >= utf8.size()
			|| (uint8_t(utf8[i + 1]) & 0xC0) != 0x80)
			return false;
		// The lead byte's low two bits become the top two of the result: C3 A9 gives C0 | 29 = E9,
		// and C2 leads to 80 through BF.
		out += char((c & 0x03) << 6 | (uint8_t(utf8[i + 1]) & 0x3F));
		i++;
	}
	*latin1 = out;
	return true;
}

std::string BodyText(const std::string& text, bool* quoted)
{
	std::vector<std::string> lines;
	std::string line;
	for (size_t i = 0; i < text.size(); i++) {
		char c = text[i];
		// CR, LF and CRLF each end one line: "a\r\nb\rc\n" gives three lines.
		if (c == '\r' || c == '\n') {
			lines.push_back(line);
			line.clear();
			if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
				i++;
		} else {
			line += c;
		}
	}
	// Text after the last line break becomes a line of its own and gets a CRLF; text that already
	// ends in a break gains no extra empty line.
	if (!line.empty())
		lines.push_back(line);
	*quoted = false;
	// One long line is enough to encode the whole body, since the transfer encoding is declared
	// for the body and not line by line.
	for (const std::string& l : lines)
		*quoted = *quoted || l.size() > kMaxLine;
	std::string out;
	for (const std::string& l : lines)
		out += (*quoted ? QuotedPrintableLine(l) : l) + "\r\n";
	return out;
}

std::string SevenBitMessage(const std::string& message)
{
	// The line ends on both sides make only a complete field line match; the CRLF in front means
	// it cannot be the first line of the message.
	const std::string kField = "\r\nContent-Transfer-Encoding: 8bit\r\n";
	size_t headerEnd = message.find("\r\n\r\n");
	size_t field = message.find(kField);
	// A match at or behind the header's end is body text that merely looks like the field.
	if (headerEnd == std::string::npos || field == std::string::npos || field >= headerEnd)
		return message;
	// The rest of the header is copied up to and including the empty line. When the field is the
	// last one, only that line's CRLF is left: its match ends at headerEnd + 2, and 2 bytes
	// follow.
	std::string out = message.substr(0, field)
		+ "\r\nContent-Transfer-Encoding: quoted-printable\r\n"
		+ message.substr(field + kField.size(), headerEnd + 4 - field - kField.size());
	size_t start = headerEnd + 4;
	while (start < message.size()) {
		size_t end = message.find("\r\n", start);
		// A body without a final CRLF gets one.
		if (end == std::string::npos)
			end = message.size();
		out += QuotedPrintableLine(message.substr(start, end - start)) + "\r\n";
		start = end + 2;
	}
	return out;
}

std::string DateText(time_t when)
{
	struct tm local;
	localtime_r(&when, &local);
	// Spelled out here because the header needs the English names, whatever the locale is.
	static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
	static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug",
		"Sep", "Oct", "Nov", "Dec"};
	// From seconds to minutes. The sign is taken off before the division so that neither half
	// prints a minus: -12600 seconds is -210 minutes, written "-0330".
	long offset = local.tm_gmtoff / 60;
	char sign = offset < 0 ? '-' : '+';
	offset = offset < 0 ? -offset : offset;
	char text[64];
	snprintf(text, sizeof(text), "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld",
		days[local.tm_wday], local.tm_mday, months[local.tm_mon], local.tm_year + 1900,
		local.tm_hour, local.tm_min, local.tm_sec, sign, offset / 60, offset % 60);
	return text;
}

}  // namespace mail_text
