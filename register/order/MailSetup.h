#pragma once

#include <mail/MailSettings.h>
#include <support/SupportDefs.h>

#include <string>

// The rules of the Mail Settings window: what its fields may hold, how they
// become the mail settings, and what it tells of a test or a save.

struct MailSecurity {
	const char* label;	// as the menu shows it
	const char* value;	// as the settings file writes it
};

const int32 kMailSecurityCount = 3;
extern const MailSecurity kMailSecurities[kMailSecurityCount];

// The index of a settings value in kMailSecurities; STARTTLS for any other.
int32 MailSecurityIndex(const std::string& value);

// The window's fields as typed.
struct MailSetup {
	std::string name;	  // the sender's name
	std::string address;  // the sender's address
	std::string server;
	std::string port;	 // digits, or empty for the usual port
	int32 security = 0;	 // index in kMailSecurities
	std::string user;
	std::string password;
	std::string caFile;	 // a PEM file to trust, or empty
};

// Puts the fields into settings (the first mail account holds the sender);
// an empty text, or the reason they cannot be used (nothing is changed then).
std::string ApplyMailSetup(const MailSetup& setup, MailSettings* settings);

// What the window shows before anything was done, and the warning for a
// test without a server.
extern const char* const kMailSetupHint;
extern const char* const kMailSetupNoServer;

// The report of a test: what the server answered, then how it went.
std::string MailTestReport(status_t status, const std::string& answers);

// Where saved settings and their password went.
std::string MailSettingsSavedReport(const MailSettings& saved, const std::string& path);

// The alert for settings that could not be written.
std::string MailSettingsNotSavedMessage(status_t status);
