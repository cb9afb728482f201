/*
 * Keeps a user's mail settings in memory and in a plain text file, with the SMTP password either
 * in that file or in the keyring. Load reads the file through a size and type check and hands
 * Parse the text together with whether the file is private. Text writes the lines that Parse reads
 * back, and Save puts them in place of the old file. After Load a password kept in the keyring is
 * still missing: FetchPassword has to run before Save, which takes an empty smtpPassword to mean
 * there is none and removes the previous keyring entry.
 */
#include <mail/MailSettings.h>

#include <mail/MailKeyring.h>
#include <storage/Directory.h>
#include <storage/FindDirectory.h>
#include <storage/Path.h>
#include <storage/ReadFile.h>
#include <storage/ReplaceFile.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const size_t kMaxFileSize = 64 * 1024;
// Text compares the timeouts with these, so a change of a default in the header needs no change
// here.
const MailSettings kDefaults;

// An empty value writes no line, and Parse then leaves that member at its default.
void AddLine(std::string& text, const char* key, const std::string& value)
{
	if (!value.empty())
		text += std::string(key) + ": " + value + "\n";
}

// A value ends at its line's end: a line break would start another key.
bool FitsOneLine(const std::string& value)
{
	return value.find_first_of("\r\n") == std::string::npos;
}

// The carriage return counts as a blank, so a file with CRLF line ends reads the same.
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

// A port that is negative or not a number becomes 0, which EffectivePort takes as unset. A timeout
// that is not above 0 matches no branch, so the default stays: "smtp_timeout: 0" still gives 120.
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
	else if (key == "smtp_ca_file")
		settings.smtpCaFile = value;
	else if (key == "smtp_password_store")
		settings.passwordInKeyring = value == "keyring";
	else if (key == "smtp_password") {
		// The refusal is recorded rather than dropped, so that a login can be turned down with the
		// reason instead of being tried with an empty password.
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
	// The open descriptor is examined, not the path, so the answers hold for the very file that is
	// read below even if the path is replaced meanwhile.
	status_t refusal = fstat(fd, &info) != 0  ? B_IO_ERROR
		: S_ISDIR(info.st_mode)				  ? B_IS_A_DIRECTORY
		: !S_ISREG(info.st_mode)			  ? B_BAD_TYPE
		: size_t(info.st_size) > kMaxFileSize ? B_FILE_TOO_LARGE
											  : B_OK;
	// O_NONBLOCK was only needed for the open; the reads below are ordinary blocking ones.
	if (refusal != B_OK || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
		fprintf(stderr, "The mail settings file '%s' %s: it is not used.\n", path.c_str(),
			file_problem(refusal).c_str());
		close(fd);
		return false;
	}
	// Any permission bit for group or others makes the file not private: 0600 and 0400 pass, 0640
	// does not.
	filePrivate = info.st_uid == getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
	char buffer[4096];
	ssize_t count;
	// The size is bounded here too, since the file may grow after fstat.
	while (text.size() < kMaxFileSize && (count = read(fd, buffer, sizeof(buffer))) > 0)
		text.append(buffer, (size_t)count);
	close(fd);
	return true;
}

}  // namespace

MailSettings MailSettings::Parse(const std::string& text, bool filePrivate)
{
	MailSettings settings;
	size_t start = 0;
	while (start < text.size()) {
		size_t end = text.find('\n', start);
		// A last line without a line break counts too; start then passes the end of the text and
		// the loop stops.
		if (end == std::string::npos)
			end = text.size();
		std::string line = Trimmed(text.substr(start, end - start));
		start = end + 1;
		// Only a "#" at the start of a line makes a comment; within a value, such as a password,
		// it is kept.
		if (line.empty() || line[0] == '#')
			continue;
		if (line == "[account]") {
			settings.accounts.emplace_back();
			continue;
		}
		// The first colon ends the key and later ones belong to the value: "smtp_server: ::1"
		// gives "::1".
		size_t colon = line.find(':');
		if (colon == std::string::npos)
			continue;
		std::string key = Trimmed(line.substr(0, colon));
		std::string value = Trimmed(line.substr(colon + 1));
		// The first "[account]" switches the meaning of keys for the rest of the file; from then
		// on each key goes to the account started last.
		if (settings.accounts.empty())
			SetSystemKey(settings, key, value, filePrivate);
		else
			SetAccountKey(settings.accounts.back(), key, value);
	}
	return settings;
}

// Empty when the settings folder cannot be found; Load then gives defaults and Save fails.
std::string MailSettings::Path()
{
	BPath path;
	if (find_directory(B_APP_SETTINGS_DIRECTORY, &path) != B_OK)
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

// Compares the spelling only and resolves nothing, so another name for this machine does not
// count.
bool MailSettings::ServerIsThisMachine() const
{
	return smtpServer == "localhost" || smtpServer == "127.0.0.1" || smtpServer == "::1"
		|| smtpServer == "[::1]";
}

// Only "tls", which encrypts from the first byte, takes 465; "starttls" and "none" both give 587.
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
	if (find_directory(B_APP_DATA_DIRECTORY, &path) != B_OK)
		return std::string();
	path.Append("outbox");
	return path.Path();
}

// The order matters: the system keys must all come before the first "[account]", or Parse would
// give them to an account and ignore them.
std::string MailSettings::Text() const
{
	std::string text = "# The mail settings; the Mail Settings window writes this file.\n";
	AddLine(text, "outbox", outbox);
	AddLine(text, "smtp_server", smtpServer);
	AddLine(text, "smtp_port", smtpPort > 0 ? std::to_string(smtpPort) : "");
	AddLine(text, "smtp_security", smtpSecurity);
	AddLine(text, "smtp_user", smtpUser);
	// One or the other is written, so the file does not hold a password that the keyring has
	// taken.
	if (passwordInKeyring)
		AddLine(text, "smtp_password_store", "keyring");
	else
		AddLine(text, "smtp_password", smtpPassword);
	AddLine(text, "smtp_ca_file", smtpCaFile);
	// A timeout equal to the default is left out: 20 writes nothing, 30 writes
	// "smtp_connect_timeout: 30".
	if (smtpConnectTimeout != kDefaults.smtpConnectTimeout)
		AddLine(text, "smtp_connect_timeout", std::to_string(smtpConnectTimeout));
	if (smtpTimeout != kDefaults.smtpTimeout)
		AddLine(text, "smtp_timeout", std::to_string(smtpTimeout));
	for (const MailAccountSettings& account : accounts) {
		text += "[account]\n";
		AddLine(text, "real_name", account.realName);
		AddLine(text, "reply_to", account.replyTo);
		AddLine(text, "pop_host", account.popHost);
		AddLine(text, "pop_user", account.popUser);
	}
	return text;
}

// The keyring entry is found by server and user, so call this before either of them is changed.
status_t MailSettings::FetchPassword(MailKeyring& keyring)
{
	if (!passwordInKeyring || smtpUser.empty())
		return B_OK;
	return keyring.Lookup(smtpServer, smtpUser, &smtpPassword);
}

status_t MailSettings::Save(MailKeyring& keyring, const MailSettings& previous)
{
	// Checked before the keyring or the file is touched, so a refused value leaves both as they
	// were.
	for (const std::string* value : {&outbox, &smtpServer, &smtpSecurity, &smtpUser,
			 &smtpPassword, &smtpCaFile}) {
		if (!FitsOneLine(*value))
			return B_BAD_VALUE;
	}
	for (const MailAccountSettings& account : accounts) {
		if (!FitsOneLine(account.realName) || !FitsOneLine(account.replyTo))
			return B_BAD_VALUE;
	}
	std::string path = Path();
	if (path.empty())
		return B_ENTRY_NOT_FOUND;
	std::string folder = path.substr(0, path.rfind('/'));
	if (!folder.empty())
		create_directory(folder.c_str(), 0700);
	// This must be settled before Text is called, which goes by it. Without a user, or when the
	// keyring does not take the password, the file gets it.
	passwordInKeyring = !smtpPassword.empty() && !smtpUser.empty()
		&& keyring.Store(smtpServer, smtpUser, smtpPassword) == B_OK;
	// The file keeps no blanks at a value's ends: such a password would
	// come back as another.
	const std::string blanks = " \t";
	if (!passwordInKeyring && !smtpPassword.empty()
		&& (blanks.find(smtpPassword.front()) != std::string::npos
			|| blanks.find(smtpPassword.back()) != std::string::npos))
		return B_BAD_VALUE;
	std::string text = Text();
	// The file may hold the password: it is private before anything is
	// written, an older file too (its mode would be kept).
	chmod(path.c_str(), S_IRUSR | S_IWUSR);
	status_t status = replace_file(path.c_str(), text.data(), text.size(), S_IRUSR | S_IWUSR);
	if (status != B_OK)
		return status;
	// The old entry goes only after the new file is in place, so a failed write leaves the old
	// file with the entry it relies on. If the user changes from "ann" to "bob", the entry for
	// "ann" is removed; with server and user unchanged, the entry is the one just stored and must
	// stay.
	bool sameEntry = previous.smtpServer == smtpServer && previous.smtpUser == smtpUser;
	if (previous.passwordInKeyring && !(passwordInKeyring && sameEntry))
		keyring.Remove(previous.smtpServer, previous.smtpUser);
	return B_OK;
}
