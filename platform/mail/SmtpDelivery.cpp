#include <mail/SmtpDelivery.h>

#include <mail/MailMessage.h>

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace smtp_delivery {

namespace {

const long kConnectTimeout = 20;
const long kTransferTimeout = 120;

struct Upload {
	const std::string* text;
	size_t done = 0;
};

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
	const std::vector<std::string>& recipients, const std::string& message)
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

	curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
	curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
	curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
	curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeout);
	curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTransferTimeout);
	if (!clear)
		curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
	if (login) {
		curl_easy_setopt(curl, CURLOPT_USERNAME, settings.smtpUser.c_str());
		curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.smtpPassword.c_str());
	}
	curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mailFrom.c_str());
	curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, to);
	curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
	curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
	curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
	curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));

	CURLcode code = curl_easy_perform(curl);
	long response = 0;
	curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
	if (code != CURLE_OK) {
		// curl's own words, which never hold the password.
		fprintf(stderr, "Mail: delivery to %s failed: %s\n", url.c_str(),
			curl_easy_strerror(code));
	}
	curl_slist_free_all(to);
	curl_easy_cleanup(curl);
	return FromCurl(code, response);
}

}	// namespace smtp_delivery
