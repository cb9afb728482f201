#ifndef PLATFORM_MAIL_MAILSETTINGS_H
#define PLATFORM_MAIL_MAILSETTINGS_H

// The platform's mail settings: the file "Mail Settings" in the program's
// settings folder (B_APP_SETTINGS_DIRECTORY), plain text, one "key: value"
// a line, "#" starts a comment.
//
//   outbox: /home/ann/mail/outbox       where queued messages are written;
//                                       "outbox" in the program's data
//                                       folder when unset
//   smtp_server: mail.example.com       optional; messages are then delivered
//   smtp_port: 587                      default 587 (465 with smtp_security: tls)
//   smtp_security: starttls             starttls (default), tls or none
//   smtp_user: ann
//   smtp_password: ...                  read only while the file is private
//                                       to its owner (mode 0600 or stricter)
//   smtp_password_store: keyring        the password is in the desktop's
//                                       keyring instead (MailKeyring.h)
//   smtp_ca_file: /etc/ssl/company.pem  certificates to trust besides the
//                                       system's, for a company's own server
//   smtp_connect_timeout: 20            seconds to reach the server
//   smtp_timeout: 120                   seconds for a whole delivery
//   [account]                           starts one mail account
//   real_name: Ann Buyer
//   reply_to: ann@example.com
//   pop_host: pop.example.com
//   pop_user: ann
//
// Keys before the first "[account]" belong to the whole system; unknown keys
// are ignored, so the file may grow without breaking older readers.

#include <support/SupportDefs.h>

class MailKeyring;

#include <string>
#include <vector>

struct MailAccountSettings {
	std::string realName;
	std::string replyTo;
	std::string popHost;
	std::string popUser;
};

struct MailSettings {
	static constexpr const char* kFileName = "Mail Settings";

	std::string outbox;
	std::string smtpServer;
	int32 smtpPort = 0;
	std::string smtpSecurity = "starttls";
	std::string smtpUser;
	std::string smtpPassword;
	bool passwordRefused = false;
	bool passwordInKeyring = false;	 // smtpPassword comes from FetchPassword
	std::string smtpCaFile;			 // PEM certificates to trust; empty: the system's
	int32 smtpConnectTimeout = 20;	 // seconds
	int32 smtpTimeout = 120;		 // seconds, the whole delivery
	std::vector<MailAccountSettings> accounts;

	// Parses the text of a settings file; the password is kept only when
	// the file it came from is private.
	static MailSettings Parse(const std::string& text, bool filePrivate);

	// The settings of this user; defaults when there is no file. A password
	// kept in the keyring is fetched only by FetchPassword.
	static MailSettings Load();

	// Fills smtpPassword from the keyring when it is kept there; B_OK, or
	// the keyring's answer (the password stays empty then).
	status_t FetchPassword(MailKeyring& keyring);

	// Writes these settings as the file of Path(), private to its owner
	// (0600), replacing it whole. The password goes to the keyring when it
	// takes it, else into the file; a password this user kept in the
	// keyring before (previous: what Load gave) is forgotten there when it
	// is no longer kept there. passwordInKeyring tells where it went.
	// B_BAD_VALUE (and nothing written) for a value with a line break, or a
	// password for the file that begins or ends with a blank.
	status_t Save(MailKeyring& keyring, const MailSettings& previous);

	// The text of a settings file holding these settings, the password
	// included only when passwordInKeyring is false.
	std::string Text() const;

	// The path of the settings file: the one place that says where it is.
	static std::string Path();

	// Whether the server is this machine, which alone may be reached
	// without TLS when a password is sent.
	bool ServerIsThisMachine() const;

	// The port to deliver to when none is set.
	int32 EffectivePort() const;

	// The outbox folder, the default one when none is set.
	std::string EffectiveOutbox() const;
};

#endif
