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
	const std::atomic<bool>* cancel;
	bool utf8Offered = false;
};

// Watches the server's answers for the SMTPUTF8 extension.
int WatchAnswers(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
	if (type != CURLINFO_HEADER_IN)
		return 0;
	std::string line(data, size);
	for (char& c : line)
		c = char(toupper(uint8_t(c)));
	if (line.rfind("250", 0) == 0 && line.find("SMTPUTF8") != std::string::npos)
		static_cast<Session*>(user)->utf8Offered = true;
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
	bool ascii = mail_text::IsAscii(from) && mail_text::IsAscii(message.substr(0,
		message.find("\r\n\r\n")));
	for (const std::string& recipient : recipients)
		ascii = ascii && mail_text::IsAscii(recipient);
	return !ascii;
}

size_t ReadUpload(char* buffer, size_t size, size_t count, void* data)
{
	Upload* upload = static_cast<Upload*>(data);
	size_t length = std::min(size * count, upload->text->size() - upload->done);
	memcpy(buffer, upload->text->data() + upload->done, length);
	upload->done += length;
	return length;
}

bool IsThisMachine(const std::string& host)
{
	return host == "localhost" || host == "127.0.0.1" || host == "::1" || host == "[::1]";
}

status_t FromCurl(CURLcode code, long response)
{
	if (code == CURLE_OK)
		return B_OK;
	// The server's answer says more than curl's code: a refused recipient
	// is a 55x answer to RCPT, a refused login a 535.
	if (response == 550 || response == 551 || response == 553)
		return B_MAIL_UNKNOWN_USER;
	if (response == 535)
		return B_MAIL_WRONG_PASSWORD;
	switch (code) {
		case CURLE_ABORTED_BY_CALLBACK:
			return B_CANCELED;
		case CURLE_COULDNT_RESOLVE_HOST:
		case CURLE_COULDNT_CONNECT:
			return B_MAIL_UNKNOWN_HOST;
		case CURLE_LOGIN_DENIED:
			return B_MAIL_WRONG_PASSWORD;
		case CURLE_SEND_ERROR:
		case CURLE_RECV_ERROR:
		case CURLE_OPERATION_TIMEDOUT:
			return B_MAIL_NO_DAEMON;
		default:
			return B_MAIL_ACCESS_ERROR;
	}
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

}	// namespace

status_t Deliver(const MailSettings& settings, const std::string& from,
	const std::vector<std::string>& recipients, const std::string& message,
	const std::atomic<bool>* cancel)
{
	const bool login = !settings.smtpUser.empty();
	const bool clear = settings.smtpSecurity == "none";
	if (login && settings.passwordRefused) {
		fprintf(stderr, "Mail: the SMTP password in \"%s\" is not used, since others may "
			"read that file; make it private (chmod 600).\n", MailSettings::Path().c_str());
		return B_PERMISSION_DENIED;
	}
	if (login && clear && !IsThisMachine(settings.smtpServer)) {
		fprintf(stderr, "Mail: no login to \"%s\" without TLS; set smtp_security to "
			"starttls or tls.\n", settings.smtpServer.c_str());
		return B_PERMISSION_DENIED;
	}

	static std::once_flag initialized;
	std::call_once(initialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
	CURL* curl = curl_easy_init();
	if (curl == nullptr)
		return B_NO_MEMORY;
	std::string url = ServerUrl(settings);
	std::string mailFrom = "<" + from + ">";
	curl_slist* to = nullptr;
	for (const std::string& recipient : recipients)
		to = curl_slist_append(to, ("<" + recipient + ">").c_str());
	Upload upload{&message};
	Session session{cancel};

	curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
	curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
	curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
	curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(settings.smtpConnectTimeout));
	curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(settings.smtpTimeout));
	curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, WatchAnswers);
	curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &session);
	curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);	// what feeds WatchAnswers
	curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, IgnoreAnswer);
	curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
	curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancel);
	curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &session);
	if (!clear)
		curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
	if (login) {
		curl_easy_setopt(curl, CURLOPT_USERNAME, settings.smtpUser.c_str());
		curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.smtpPassword.c_str());
	}

	CURLcode code = CURLE_OK;
	long response = 0;
	bool refusedUtf8 = false;
	if (NeedsUtf8(from, recipients, message)) {
		// curl adds SMTPUTF8 to MAIL FROM only when offered, but sends the
		// address anyway when not: ask first (a NOOP on the same connection)
		// and send nothing a server without the extension cannot take.
		curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NOOP");
		code = curl_easy_perform(curl);
		curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
		refusedUtf8 = code == CURLE_OK && !session.utf8Offered;
	}
	if (code == CURLE_OK && !refusedUtf8) {
		curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.c_str());
		curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, to);
		curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
		curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
		curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
		curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
		code = curl_easy_perform(curl);
	}
	curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
	if (refusedUtf8) {
		fprintf(stderr, "Mail: %s does not offer SMTPUTF8, which an address of this "
			"message needs.\n", url.c_str());
	}
	if (code != CURLE_OK) {
		// curl's own words, which never hold the password.
		fprintf(stderr, "Mail: delivery to %s failed: %s\n", url.c_str(),
			curl_easy_strerror(code));
	}
	curl_slist_free_all(to);
	curl_easy_cleanup(curl);
	return refusedUtf8 ? B_MAIL_INVALID_MAIL : FromCurl(code, response);
}

}	// namespace smtp_delivery
