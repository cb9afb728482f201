#include <mail/SmtpDelivery.h>

#include <mail/MailMessage.h>
#include <mail/MailText.h>

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace smtp_delivery {

namespace {

struct Upload {
	const std::string* text;
	size_t done = 0;
};

struct Session {
	const std::atomic<bool>* cancel = nullptr;
	bool utf8Offered = false;
	bool eightBitOffered = false;
	bool dataStarted = false;			// the server asked for the message (354)
	std::string refusal;				// the server's last 4xx or 5xx line, without its end
	std::string* transcript = nullptr;	// every answer, when asked for
};

// Watches the server's answers: the SMTPUTF8 and 8BITMIME extensions, the
// start of the message, and the last refusal.
int WatchAnswers(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
	if (type != CURLINFO_HEADER_IN)
		return 0;
	Session* session = static_cast<Session*>(user);
	if (session->transcript != nullptr)
		session->transcript->append(data, size);
	std::string line(data, size);
	while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
		line.pop_back();
	if (!line.empty() && (line[0] == '4' || line[0] == '5'))
		session->refusal = line;
	if (line.rfind("354", 0) == 0)
		session->dataStarted = true;
	for (char& c : line)
		c = char(toupper(uint8_t(c)));
	if (line.rfind("250", 0) != 0)
		return 0;
	session->utf8Offered = session->utf8Offered || line.find("SMTPUTF8") != std::string::npos;
	session->eightBitOffered = session->eightBitOffered
		|| line.find("8BITMIME") != std::string::npos;
	return 0;
}

// The answer to a command such as NOOP, which curl would print.
size_t IgnoreAnswer(char*, size_t size, size_t count, void*)
{
	return size * count;
}

int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
	const std::atomic<bool>* cancel = static_cast<Session*>(user)->cancel;
	return cancel != nullptr && *cancel ? 1 : 0;
}

// Whether the message can travel only with SMTPUTF8: an address or a
// header text that is not ASCII (names are RFC 2047 words by then).
bool NeedsUtf8(const std::string& from, const std::vector<std::string>& recipients,
	const std::string& message)
{
	bool ascii = mail_text::IsAscii(from) && mail_text::IsAscii(message.substr(0, message.find("\r\n\r\n")));
	for (const std::string& recipient : recipients)
		ascii = ascii && mail_text::IsAscii(recipient);
	return !ascii;
}

bool HasEightBitBody(const std::string& message)
{
	size_t headerEnd = message.find("\r\n\r\n");
	return headerEnd != std::string::npos
		&& message.substr(0, headerEnd).find("\r\nContent-Transfer-Encoding: 8bit")
		!= std::string::npos;
}

size_t ReadUpload(char* buffer, size_t size, size_t count, void* data)
{
	Upload* upload = static_cast<Upload*>(data);
	size_t length = std::min(size * count, upload->text->size() - upload->done);
	memcpy(buffer, upload->text->data() + upload->done, length);
	upload->done += length;
	return length;
}

bool IsTlsFailure(CURLcode code)
{
	switch (code) {
		case CURLE_USE_SSL_FAILED:
		case CURLE_SSL_CONNECT_ERROR:
		case CURLE_PEER_FAILED_VERIFICATION:
		case CURLE_SSL_CERTPROBLEM:
		case CURLE_SSL_CIPHER:
		case CURLE_SSL_CACERT_BADFILE:
		case CURLE_SSL_ISSUER_ERROR:
		case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
		case CURLE_SSL_INVALIDCERTSTATUS:
			return true;
		default:
			return false;
	}
}

// Why a delivery failed, from curl's code, the server's last answer and how
// far the message had gone.
status_t FromCurl(CURLcode code, long response, const Session& session, bool dataSent)
{
	if (code == CURLE_OK)
		return B_OK;
	if (code == CURLE_ABORTED_BY_CALLBACK)
		return B_CANCELED;
	if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_CONNECT)
		return B_MAIL_UNKNOWN_HOST;
	if (IsTlsFailure(code))
		return B_MAIL_TLS_FAILED;
	if (code == CURLE_LOGIN_DENIED || response == 535 || response == 534)
		return B_MAIL_WRONG_PASSWORD;
	if (code == CURLE_OPERATION_TIMEDOUT)
		return B_MAIL_NO_DAEMON;
	// The server's answer says more than curl's code.
	if (response == 550 || response == 551 || response == 553)
		return B_MAIL_UNKNOWN_USER;
	if (response >= 400)
		return B_MAIL_ACCESS_ERROR;
	// No refusal: the connection ended. Once the whole message was handed
	// over, a failed send could not come of it; a failed receipt then means
	// the server went away before it said whether it took the message.
	if (session.dataStarted && dataSent && code != CURLE_SEND_ERROR)
		return B_MAIL_DROPPED_AFTER_DATA;
	return B_MAIL_DROPPED;
}

// The server's address for curl: smtps:// for TLS from the start.
std::string ServerUrl(const MailSettings& settings)
{
	std::string host = settings.smtpServer;
	if (host.find(':') != std::string::npos && host.front() != '[')
		host = "[" + host + "]";
	std::string scheme = settings.smtpSecurity == "tls" ? "smtps://" : "smtp://";
	return scheme + host + ":" + std::to_string(settings.EffectivePort());
}


// A login only where the password is safe: from a private settings file,
// and over TLS unless the server is this machine.
status_t CheckLogin(const MailSettings& settings)
{
	const bool login = !settings.smtpUser.empty();
	if (login && settings.passwordRefused) {
		fprintf(stderr,
			"Mail: the SMTP password in \"%s\" is not used, since others may "
			"read that file; make it private (chmod 600).\n",
			MailSettings::Path().c_str());
		return B_PERMISSION_DENIED;
	}
	if (login && settings.smtpSecurity == "none" && !settings.ServerIsThisMachine()) {
		fprintf(stderr,
			"Mail: no login to \"%s\" without TLS; set smtp_security to "
			"starttls or tls.\n",
			settings.smtpServer.c_str());
		return B_PERMISSION_DENIED;
	}
	return B_OK;
}

// A curl handle aimed at the server, with TLS, login and timeouts as the
// settings say; nullptr when none could be made. The session must outlive it.
CURL* OpenSession(const MailSettings& settings, Session* session)
{
	static std::once_flag initialized;
	std::call_once(initialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
	CURL* curl = curl_easy_init();
	if (curl == nullptr)
		return nullptr;
	curl_easy_setopt(curl, CURLOPT_URL, ServerUrl(settings).c_str());
	curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
	if (!settings.smtpCaFile.empty())
		curl_easy_setopt(curl, CURLOPT_CAINFO, settings.smtpCaFile.c_str());
	curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
	curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(settings.smtpConnectTimeout));
	curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(settings.smtpTimeout));
	curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, WatchAnswers);
	curl_easy_setopt(curl, CURLOPT_DEBUGDATA, session);
	curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);  // what feeds WatchAnswers
	curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, IgnoreAnswer);
	curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
	curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancel);
	curl_easy_setopt(curl, CURLOPT_XFERINFODATA, session);
	if (settings.smtpSecurity != "none")
		curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
	if (!settings.smtpUser.empty()) {
		curl_easy_setopt(curl, CURLOPT_USERNAME, settings.smtpUser.c_str());
		curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.smtpPassword.c_str());
	}
	return curl;
}

}  // namespace

status_t Deliver(const MailSettings& settings, const std::string& from,
	const std::vector<std::string>& recipients, const std::string& message,
	const std::atomic<bool>* cancel, std::string* reply)
{
	status_t status = CheckLogin(settings);
	if (status != B_OK)
		return status;
	Session session{};
	session.cancel = cancel;
	CURL* curl = OpenSession(settings, &session);
	if (curl == nullptr)
		return B_NO_MEMORY;
	std::string url = ServerUrl(settings);
	std::string mailFrom = "<" + from + ">";
	curl_slist* to = nullptr;
	for (const std::string& recipient : recipients)
		to = curl_slist_append(to, ("<" + recipient + ">").c_str());

	CURLcode code = CURLE_OK;
	long response = 0;
	bool refusedUtf8 = false;
	bool needsUtf8 = NeedsUtf8(from, recipients, message);
	bool eightBit = HasEightBitBody(message);
	std::string sevenBit;
	if (needsUtf8 || eightBit) {
		// curl adds SMTPUTF8 to MAIL FROM only when offered, but sends the
		// address anyway when not, and sends 8-bit bodies to any server: ask
		// first (a NOOP on the same connection) and send only what the
		// server takes.
		curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NOOP");
		code = curl_easy_perform(curl);
		curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
		refusedUtf8 = code == CURLE_OK && needsUtf8 && !session.utf8Offered;
		if (code == CURLE_OK && eightBit && !session.eightBitOffered)
			sevenBit = mail_text::SevenBitMessage(message);
	}
	Upload upload{sevenBit.empty() ? &message : &sevenBit};
	if (code == CURLE_OK && !refusedUtf8) {
		curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.c_str());
		curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, to);
		curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
		curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
		curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
		curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.text->size()));
		code = curl_easy_perform(curl);
	}
	curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
	if (refusedUtf8) {
		fprintf(stderr,
			"Mail: %s does not offer SMTPUTF8, which an address of this "
			"message needs.\n",
			url.c_str());
	}
	status = refusedUtf8 ? B_MAIL_INVALID_MAIL
						 : FromCurl(code, response, session, upload.done == upload.text->size());
	if (code != CURLE_OK) {
		// curl's own words and the server's, which never hold the password:
		// curl does not show what AUTH sends.
		fprintf(stderr, "Mail: delivery to %s failed: %s%s%s\n", url.c_str(),
			curl_easy_strerror(code), session.refusal.empty() ? "" : "; the server said: ",
			session.refusal.c_str());
	}
	if (reply != nullptr)
		*reply = code != CURLE_OK ? session.refusal : std::string();
	curl_slist_free_all(to);
	curl_easy_cleanup(curl);
	return status;
}

status_t Probe(const MailSettings& settings, std::string* answers)
{
	answers->clear();
	status_t status = CheckLogin(settings);
	if (status != B_OK)
		return status;
	Session session{};
	session.transcript = answers;
	CURL* curl = OpenSession(settings, &session);
	if (curl == nullptr)
		return B_NO_MEMORY;
	curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NOOP");
	CURLcode code = curl_easy_perform(curl);
	long response = 0;
	curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
	if (code != CURLE_OK)
		answers->append(curl_easy_strerror(code)).append("\n");
	curl_easy_cleanup(curl);
	return FromCurl(code, response, session, false);
}

}  // namespace smtp_delivery
