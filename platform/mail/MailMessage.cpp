/*
 * Collects header fields and body text, turns them into one message text, and queues and delivers
 * it. Compose first asks Envelope for the sender and recipients, so an unusable address fails
 * before anything is written. Send queues the composed text before it tries the server, so a
 * failed delivery leaves the file in the outbox. Blind copy recipients appear in the envelope but
 * not in the text, which is why Send works them out from the fields.
 */
#include <mail/MailMessage.h>

#include <mail/MailKeyring.h>
#include <mail/MailOutbox.h>
#include <mail/MailSettings.h>
#include <mail/MailText.h>
#include <mail/SmtpDelivery.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <strings.h>
#include <unistd.h>

namespace {

// The longest line RFC 5322 allows, without its CRLF. The checks count the name, ": " and the
// value as given: "Subject" leaves 998 - 7 - 2 = 989 bytes.
const size_t kMaxHeaderLine = 998;
std::atomic<uint32> sMessageCount{0};

// "To: " and "To" both name the field To.
std::string FieldName(const char* name)
{
	std::string text = name != nullptr ? name : "";
	while (!text.empty() && (text.back() == ' ' || text.back() == ':'))
		text.pop_back();
	return text;
}

// Printable ASCII without space or colon. Bytes above 126 fail whether char is signed (they are
// below 33) or not.
bool IsFieldName(const std::string& name)
{
	if (name.empty())
		return false;
	for (char c : name) {
		if (c < 33 || c > 126 || c == ':')
			return false;
	}
	return true;
}

// Only other is stripped of its ": ", so name must have been through FieldName already.
bool Is(const std::string& name, const char* other)
{
	return strcasecmp(name.c_str(), FieldName(other).c_str()) == 0;
}

bool IsAddressField(const std::string& name)
{
	return Is(name, B_MAIL_TO) || Is(name, B_MAIL_CC) || Is(name, B_MAIL_BCC)
		|| Is(name, B_MAIL_FROM) || Is(name, B_MAIL_REPLY);
}

// The fields where a second value is appended; From and Reply-To hold addresses too, but are
// replaced.
bool IsListField(const std::string& name)
{
	return Is(name, B_MAIL_TO) || Is(name, B_MAIL_CC) || Is(name, B_MAIL_BCC);
}

// The sender's domain names the message, as the machine's name says
// nothing outside it; a domain beyond ASCII cannot stand in the field.
std::string MessageId(const std::string& sender)
{
	// Without an "@", rfind gives npos and npos + 1 is 0, so the whole text counts as the domain.
	std::string domain = sender.substr(sender.rfind('@') + 1);
	if (domain.empty() || !mail_text::IsAscii(domain))
		domain = "localhost";
	// Time, process and counter together keep apart messages made within the same second.
	char id[400];
	snprintf(id, sizeof(id), "<%lld.%d.%u@%s>", (long long)time(nullptr), int(getpid()),
		unsigned(sMessageCount++), domain.c_str());
	return id;
}

// The sender when none was given: the first account, as "Name <address>".
std::string AccountSender()
{
	MailSettings settings = MailSettings::Load();
	if (settings.accounts.empty() || settings.accounts[0].replyTo.empty())
		return std::string();
	const MailAccountSettings& account = settings.accounts[0];
	if (account.realName.empty())
		return account.replyTo;
	// A quote would end the quoted name early and a backslash would escape what follows, so both
	// are dropped: Ann "Al" Lee becomes "Ann Al Lee".
	std::string name;
	for (char c : account.realName) {
		if (c != '"' && c != '\\')
			name += c;
	}
	return "\"" + name + "\" <" + account.replyTo + ">";
}

}  // namespace

BMailMessage::BMailMessage() = default;
BMailMessage::~BMailMessage() = default;

// The encoding is ignored; texts are taken as UTF-8.
status_t BMailMessage::AddHeaderField(uint32, const char* fieldName, const char* value,
	bool clobber)
{
	return AddHeaderField(fieldName, value, clobber);
}

status_t BMailMessage::AddHeaderField(const char* fieldName, const char* value, bool clobber)
{
	std::string name = FieldName(fieldName);
	if (!IsFieldName(name))
		return B_MAIL_UNKNOWN_FIELD;
	if (value == nullptr)
		return B_BAD_VALUE;
	std::string text = value;
	// A line break would end this field and start one of the sender's
	// choosing: refused, whatever the field.
	if (text.find_first_of("\r\n") != std::string::npos)
		return B_BAD_VALUE;
	for (Field& field : fFields) {
		if (strcasecmp(field.name.c_str(), name.c_str()) != 0)
			continue;
		std::string combined = !clobber && IsListField(name) && !field.value.empty()
			? field.value + ", " + text
			: text;
		if (name.size() + 2 + combined.size() > kMaxHeaderLine)
			return B_BAD_VALUE;
		field.value = combined;
		return B_OK;
	}
	if (name.size() + 2 + text.size() > kMaxHeaderLine)
		return B_BAD_VALUE;
	fFields.push_back({name, text});
	return B_OK;
}

status_t BMailMessage::AddContent(const char* text, int32 length, uint32 encoding,
	bool clobber)
{
	if (text == nullptr || length < 0)
		return B_BAD_VALUE;
	if (clobber) {
		fBody.clear();
		fLatin1 = true;
	}
	// Stops at a NUL within length, so a length that counts the terminator does no harm.
	fBody.append(text, strnlen(text, size_t(length)));
	// One piece in another encoding turns the whole body to UTF-8, until a clobber starts over.
	fLatin1 = fLatin1 && encoding == B_ISO1_CONVERSION;
	return B_OK;
}

const BMailMessage::Field* BMailMessage::FindField(const std::string& name) const
{
	for (const Field& field : fFields) {
		if (strcasecmp(field.name.c_str(), name.c_str()) == 0)
			return &field;
	}
	return nullptr;
}

status_t BMailMessage::Compose(std::string* text) const
{
	std::string from;
	std::vector<std::string> recipients;
	status_t status = Envelope(&from, &recipients);
	if (status != B_OK)
		return status;

	std::string body;
	// One character that does not fit Latin-1 sends the whole body as UTF-8, since the message has
	// a single charset.
	bool latin1 = fLatin1 && mail_text::ToLatin1(fBody, &body);
	if (!latin1)
		body = fBody;
	bool quoted;
	body = mail_text::BodyText(body, &quoted);

	std::string out;
	// Noted while the fields are added and tested once at the end, so *text is left alone when a
	// value is refused.
	bool broken = false;
	auto add = [&](const std::string& name, const std::string& value) {
		// Whatever a value came from (a caller, the mail account), a line
		// break in it would start a field of someone else's choosing.
		broken = broken || value.find_first_of("\r\n") != std::string::npos;
		out += name + ": " + value + "\r\n";
	};
	if (FindField("From") == nullptr)
		add("From", mail_text::AddressListText(AccountSender()));
	for (const Field& field : fFields) {
		if (Is(field.name, B_MAIL_BCC))
			continue;  // the recipients of a blind copy are only in the envelope
		add(field.name, IsAddressField(field.name) ? mail_text::AddressListText(field.value) : mail_text::HeaderText(field.value));
	}
	if (FindField("Date") == nullptr)
		add("Date", mail_text::DateText(time(nullptr)));
	if (FindField("Message-ID") == nullptr)
		add("Message-ID", MessageId(from));
	// A MIME-Version set by the caller leaves out all three fields, not just this one.
	if (FindField("MIME-Version") == nullptr) {
		add("MIME-Version", "1.0");
		add("Content-Type", std::string("text/plain; charset=") + (latin1 ? "ISO-8859-1" : "UTF-8"));
		add("Content-Transfer-Encoding", quoted ? "quoted-printable" : mail_text::IsAscii(body) ? "7bit"
																								: "8bit");
	}
	if (broken)
		return B_BAD_VALUE;
	*text = out + "\r\n" + body;
	return B_OK;
}

// Appends to *recipients, which must come in empty: otherwise B_MAIL_NO_RECIPIENT could not be
// told.
status_t BMailMessage::Envelope(std::string* from, std::vector<std::string>* recipients) const
{
	for (const char* list : {B_MAIL_TO, B_MAIL_CC, B_MAIL_BCC}) {
		const Field* field = FindField(FieldName(list));
		if (field != nullptr && !mail_text::ParseAddressList(field->value, recipients))
			return B_MAIL_INVALID_MAIL;
	}
	if (recipients->empty())
		return B_MAIL_NO_RECIPIENT;
	const Field* sender = FindField("From");
	std::string fromText = sender != nullptr ? sender->value : AccountSender();
	std::vector<std::string> senders;
	if (!mail_text::ParseAddressList(fromText, &senders))
		return B_MAIL_INVALID_MAIL;
	*from = senders.front();
	return B_OK;
}

status_t BMailMessage::Send(bool sendNow, bool removeWhenSent)
{
	std::string text;
	status_t status = Compose(&text);
	if (status != B_OK)
		return status;
	std::string from;
	std::vector<std::string> recipients;
	// Compose has already been through the same checks, but keeps the addresses to itself.
	Envelope(&from, &recipients);

	MailSettings settings = MailSettings::Load();
	std::string queued;
	status = mail_outbox::Queue(settings.EffectiveOutbox(), text, &queued);
	if (status != B_OK)
		return status;
	// Without a server, B_OK means only that the message is queued.
	if (!sendNow || settings.smtpServer.empty())
		return B_OK;
	settings.FetchPassword(MailKeyring::Default());
	status = smtp_delivery::Deliver(settings, from, recipients, text);
	if (status != B_OK)
		return status;
	// The server has the message by now, so an error from here on concerns only the file in the
	// outbox.
	if (removeWhenSent)
		return unlink(queued.c_str()) == 0 ? B_OK : B_IO_ERROR;
	return mail_outbox::MarkSent(queued);
}
