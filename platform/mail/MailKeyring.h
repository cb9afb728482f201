#ifndef PLATFORM_MAIL_MAILKEYRING_H
#define PLATFORM_MAIL_MAILKEYRING_H

// Where the SMTP password is kept when not in the mail settings file: the
// desktop's keyring. Default() is the Secret Service, through libsecret;
// tests hand the settings a keyring of their own. Any thread may call it.
//
// The desktop keyring answers within a few seconds or not at all: without a
// session bus it fails at once, and a bus that does not answer (or a keyring
// waiting to be unlocked) is given up after kKeyringWait, so a window that
// asks is never held longer. The password is never written to a log.

#include <support/SupportDefs.h>

#include <string>

class MailKeyring {
public:
	virtual ~MailKeyring() = default;

	// B_OK once the keyring holds the password for this server and user.
	virtual status_t Store(const std::string& server, const std::string& user,
		const std::string& password)
		= 0;

	// B_OK and the password; B_ENTRY_NOT_FOUND when the keyring has none,
	// B_ERROR (or B_TIMED_OUT) when there is no keyring to ask.
	virtual status_t Lookup(const std::string& server, const std::string& user,
		std::string* password)
		= 0;

	// Forgets the password for this server and user; B_OK when none is left.
	virtual status_t Remove(const std::string& server, const std::string& user) = 0;

	// The desktop's keyring.
	static MailKeyring& Default();
};

#endif
