/*
 * Turns the typed fields of a mail setup into mail settings and words the reports of a test or a
 * save. ApplyMailSetup trims the fields except the password, checks them one after another and
 * returns the reason for the first that fails. It fills a copy of the settings and assigns it back
 * only at the end, so a refused setup changes nothing. The report functions just build text from a
 * status and what they are given.
 */
#include "order/MailSetup.h"

#include "order/OrderMail.h"

#include <mail/MailText.h>

#include <unistd.h>
#include <vector>

// MailSetup::security is a position in this table, so the order matters. Entry 0 is also the
// fallback for an unknown value or an index out of range.
const MailSecurity kMailSecurities[kMailSecurityCount] = {
	{"STARTTLS", "starttls"},
	{"TLS", "tls"},
	{"None (this machine only)", "none"},
};

const char* const kMailSetupHint =
	"Set a mail server to have Connect send the order "
	"itself; leave the server empty to hand the order to your mail program instead. Test "
	"shows what the server answers.";

const char* const kMailSetupNoServer =
	"Please enter the name of your mail server first, "
	"as your provider gives it (such as smtp.example.com).";

namespace {

std::string Trimmed(const std::string& text)
{
	size_t start = text.find_first_not_of(" \t");
	if (start == std::string::npos)
		return std::string();
	// For "  ab " start is 2 and the last other character is at 3, so the length is 3 - 2 + 1 = 2.
	return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

bool IsPlainAddress(const std::string& address)
{
	std::vector<std::string> addresses;
	// The parsed address must equal the input, so a list of two, or a form the parser gives back
	// changed, is refused.
	return mail_text::ParseAddressList(address, &addresses) && addresses.size() == 1
		&& addresses[0] == address;
}

bool IsHostName(const std::string& host)
{
	// An empty name passes, because leaving the server empty is a valid choice. The cast keeps
	// bytes above 127 from counting as negative, and so as blanks, where char is signed.
	for (char c : host) {
		if ((unsigned char)c <= ' ' || c == '/' || c == '@' || c == '?' || c == '#')
			return false;
	}
	return true;
}

// 0 for an empty port, -1 for one that is not a port.
int32 PortNumber(const std::string& port)
{
	if (port.empty())
		return 0;
	// Five digits at most keep the value within 99999, so std::stoi below cannot throw. "70000"
	// passes here and fails the range check; "0" fails there too, unlike an empty port.
	if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
		return -1;
	int32 number = std::stoi(port);
	return number >= 1 && number <= 65535 ? number : -1;
}

// The answers without their CRs and the last line end.
std::string AnswerLines(const std::string& answers)
{
	std::string lines;
	for (char c : answers) {
		if (c != '\r')
			lines += c;
	}
	// Drops every trailing line end, so that MailTestReport can add exactly one, and answers of
	// nothing but line ends count as none.
	while (!lines.empty() && lines.back() == '\n')
		lines.pop_back();
	return lines;
}

}  // namespace

int32 MailSecurityIndex(const std::string& value)
{
	for (int32 index = 0; index < kMailSecurityCount; index++) {
		if (value == kMailSecurities[index].value)
			return index;
	}
	return 0;
}

std::string ApplyMailSetup(const MailSetup& setup, MailSettings* settings)
{
	const std::string address = Trimmed(setup.address);
	const std::string server = Trimmed(setup.server);
	const std::string caFile = Trimmed(setup.caFile);
	const int32 port = PortNumber(Trimmed(setup.port));
	const int32 security = setup.security >= 0 && setup.security < kMailSecurityCount
		? setup.security
		: 0;
	if (!address.empty() && !IsPlainAddress(address))
		return "\"" + address +
			"\" is not an E-Mail address. Please enter your address "
			"as name@example.com.";
	if (!IsHostName(server))
		return "\"" + server +
			"\" is not the name of a mail server. Please enter it as "
			"your provider gives it, such as smtp.example.com.";
	if (port < 0)
		return "The port must be a number from 1 to 65535, or empty for the usual one "
			   "(587, or 465 with TLS).";
	// Only a full path to a file this process can read is accepted; what the file holds is not
	// looked at here.
	if (!caFile.empty() && (caFile[0] != '/' || access(caFile.c_str(), R_OK) != 0))
		return "The CA file \"" + caFile +
			"\" cannot be read. Please enter the full path "
			"of a certificate file (PEM), or leave it empty.";

	MailSettings changed = *settings;
	changed.smtpServer = server;
	changed.smtpPort = port;
	changed.smtpSecurity = kMailSecurities[security].value;
	changed.smtpUser = Trimmed(setup.user);
	// Taken as typed: a blank at either end may belong to the password.
	changed.smtpPassword = setup.password;
	changed.passwordRefused = false;
	changed.smtpCaFile = caFile;
	// Asked of the copy, since ServerIsThisMachine() has to judge the new server and not the one
	// still in *settings.
	if (!server.empty() && changed.smtpSecurity == "none" && !changed.ServerIsThisMachine())
		return "Without STARTTLS or TLS, mail may only go to a server on this machine "
			   "(localhost): anyone on the way could read it. Please choose STARTTLS or TLS.";
	const std::string name = Trimmed(setup.name);
	// A first account is made only when there is a name or address to hold. One that exists is
	// overwritten even with empty texts, which is how a sender is cleared.
	if (changed.accounts.empty() && (!name.empty() || !address.empty()))
		changed.accounts.emplace_back();
	if (!changed.accounts.empty()) {
		changed.accounts[0].realName = name;
		changed.accounts[0].replyTo = address;
	}
	*settings = changed;
	return std::string();
}

std::string MailTestReport(status_t status, const std::string& answers)
{
	std::string lines = AnswerLines(answers);
	std::string report = lines.empty() ? "The server did not answer.\n"
									   : "The server answered:\n" + lines + "\n";
	if (status == B_OK)
		return report + "All went well: the order can be sent through this server.";
	// Reached for failures only: MailDeliveryReason has no case for B_OK and would word it as a
	// refusal.
	return report + "The test failed, because " + MailDeliveryReason(status) + ".";
}

std::string MailSettingsSavedReport(const MailSettings& saved, const std::string& path)
{
	std::string report = "Saved in \"" + path + "\".";
	if (saved.smtpPassword.empty())
		return report;
	return report + (saved.passwordInKeyring ? " The password is in the desktop keyring." : " No desktop keyring answered, so the password is in that file, which only you "
																							"may read.");
}

std::string MailSettingsNotSavedMessage(status_t status)
{
	std::string reason = status == B_DEVICE_FULL ? "the disk is full"
		: status == B_PERMISSION_DENIED			 ? "the settings folder may not be written"
		: status == B_BAD_VALUE					 ? "the password begins or ends with a blank, which only a "
												   "desktop keyring can keep (the settings file cannot)"
												 : "the settings file could not be written";
	return "The mail settings could not be saved, because " + reason + ".";
}
