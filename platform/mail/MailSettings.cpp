#include <mail/MailSettings.h>

#include <storage/FindDirectory.h>
#include <storage/Path.h>
#include <storage/ReadFile.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* kFileName = "Mail Settings";
const size_t kMaxFileSize = 64 * 1024;

std::string Trimmed(const std::string& text)
{
	size_t start = text.find_first_not_of(" \t\r");
	if (start == std::string::npos)
		return std::string();
	size_t end = text.find_last_not_of(" \t\r");
	return text.substr(start, end - start + 1);
}

void SetAccountKey(MailAccountSettings& account, const std::string& key,
	const std::string& value)
{
	if (key == "real_name")
		account.realName = value;
	else if (key == "reply_to")
		account.replyTo = value;
	else if (key == "pop_host")
		account.popHost = value;
	else if (key == "pop_user")
		account.popUser = value;
}

void SetSystemKey(MailSettings& settings, const std::string& key,
	const std::string& value, bool filePrivate)
{
	if (key == "outbox")
		settings.outbox = value;
	else if (key == "smtp_server")
		settings.smtpServer = value;
	else if (key == "smtp_port")
		settings.smtpPort = std::max(0, atoi(value.c_str()));
	else if (key == "smtp_security")
		settings.smtpSecurity = value;
	else if (key == "smtp_connect_timeout" && atoi(value.c_str()) > 0)
		settings.smtpConnectTimeout = atoi(value.c_str());
	else if (key == "smtp_timeout" && atoi(value.c_str()) > 0)
		settings.smtpTimeout = atoi(value.c_str());
	else if (key == "smtp_user")
		settings.smtpUser = value;
	else if (key == "smtp_password") {
		if (filePrivate)
			settings.smtpPassword = value;
		else
			settings.passwordRefused = true;
	}
}

// The file's text, and whether only its owner (this user) may read it.
bool ReadPrivately(const std::string& path, std::string& text, bool& filePrivate)
{
	// Opened without waiting: a fifo in the file's place is refused, as is
	// anything but a regular file and a file too large for settings.
	int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
	if (fd < 0)
		return false;
	struct stat info;
	status_t refusal = fstat(fd, &info) != 0 ? B_IO_ERROR
		: S_ISDIR(info.st_mode) ? B_IS_A_DIRECTORY
		: !S_ISREG(info.st_mode) ? B_BAD_TYPE
		: size_t(info.st_size) > kMaxFileSize ? B_FILE_TOO_LARGE
		: B_OK;
	if (refusal != B_OK || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
		fprintf(stderr, "The mail settings file '%s' %s: it is not used.\n", path.c_str(),
			file_problem(refusal).c_str());
		close(fd);
		return false;
	}
	filePrivate = info.st_uid == getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
	char buffer[4096];
	ssize_t count;
	while (text.size() < kMaxFileSize && (count = read(fd, buffer, sizeof(buffer))) > 0)
		text.append(buffer, (size_t)count);
	close(fd);
	return true;
}

}	// namespace

MailSettings MailSettings::Parse(const std::string& text, bool filePrivate)
{
	MailSettings settings;
	size_t start = 0;
	while (start < text.size()) {
		size_t end = text.find('\n', start);
		if (end == std::string::npos)
			end = text.size();
		std::string line = Trimmed(text.substr(start, end - start));
		start = end + 1;
		if (line.empty() || line[0] == '#')
			continue;
		if (line == "[account]") {
			settings.accounts.emplace_back();
			continue;
		}
		size_t colon = line.find(':');
		if (colon == std::string::npos)
			continue;
		std::string key = Trimmed(line.substr(0, colon));
		std::string value = Trimmed(line.substr(colon + 1));
		if (settings.accounts.empty())
			SetSystemKey(settings, key, value, filePrivate);
		else
			SetAccountKey(settings.accounts.back(), key, value);
	}
	return settings;
}

std::string MailSettings::Path()
{
	BPath path;
	if (find_directory(B_USER_SETTINGS_DIRECTORY, &path) != B_OK)
		return std::string();
	path.Append(kFileName);
	return path.Path();
}

MailSettings MailSettings::Load()
{
	std::string text;
	bool filePrivate = false;
	std::string path = Path();
	if (path.empty() || !ReadPrivately(path, text, filePrivate))
		return MailSettings();
	return Parse(text, filePrivate);
}

int32 MailSettings::EffectivePort() const
{
	if (smtpPort > 0)
		return smtpPort;
	return smtpSecurity == "tls" ? 465 : 587;
}

std::string MailSettings::EffectiveOutbox() const
{
	if (!outbox.empty())
		return outbox;
	BPath path;
	if (find_directory(B_USER_DIRECTORY, &path) != B_OK)
		return std::string();
	path.Append("mail/outbox");
	return path.Path();
}
