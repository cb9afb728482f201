/*
 * Follows mail from saved settings to a delivered message or a started mail program. Settings are
 * saved with a keyring passed in, loaded again from a private config folder, given their password
 * by FetchPassword, and then used by Probe or Deliver against a local TLS server that records what
 * it received. MemoryKeyring stands in for the desktop's keyring and can be told to refuse, which
 * sends the password to the file instead. The last fixture puts a recording command on PATH and
 * checks the mailto URI it was handed.
 */
#include "ServicesFixture.h"
#include <testing/TinySmtpServer.h>
#include <testing/Unescaped.h>

#include <mail/MailKeyring.h>
#include <mail/MailMessage.h>
#include <mail/MailProgram.h>
#include <mail/MailSettings.h>
#include <mail/SmtpDelivery.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sys/stat.h>

namespace {

// A keyring in memory that takes passwords or refuses them.
class MemoryKeyring : public MailKeyring {
public:
	explicit MemoryKeyring(bool answers = true)
		: fAnswers(answers)
	{}

	status_t Store(const std::string& server, const std::string& user,
		const std::string& password) override
	{
		if (!fAnswers)
			return B_ERROR;
		// The key is server and user joined by a blank, such as "mail.example.com ann"; the tests
		// compare the map against keys of this form.
		fPasswords[server + " " + user] = password;
		return B_OK;
	}

	status_t Lookup(const std::string& server, const std::string& user,
		std::string* password) override
	{
		if (!fAnswers)
			return B_ERROR;
		auto found = fPasswords.find(server + " " + user);
		if (found == fPasswords.end())
			return B_ENTRY_NOT_FOUND;
		*password = found->second;
		return B_OK;
	}

	status_t Remove(const std::string& server, const std::string& user) override
	{
		// The entry goes even when the keyring is set to refuse; just the returned status differs.
		fPasswords.erase(server + " " + user);
		return fAnswers ? B_OK : B_ERROR;
	}

	std::map<std::string, std::string> fPasswords;

private:
	bool fAnswers;
};

// A fresh settings folder, and a desktop without a session bus: the real
// keyring is never reached from here.
class MailSetupTest : public ServicesTest {
protected:
	// The folders must exist before the variables point at them, since saving and loading settings
	// goes through the config folder.
	void SetUp() override
	{
		ServicesTest::SetUp();
		std::filesystem::create_directory(PathOf("config"));
		std::filesystem::create_directory(PathOf("runtime"));
		fConfig.emplace("XDG_CONFIG_HOME", PathOf("config"));
		fRuntime.emplace("XDG_RUNTIME_DIR", PathOf("runtime"));
	}

	// Masks off the file type, leaving the permission bits. The struct starts zeroed, so a path
	// that cannot be read gives 0 and fails a comparison with 0600.
	static mode_t ModeOf(const std::string& path)
	{
		struct stat info {};
		stat(path.c_str(), &info);
		return info.st_mode & 0777;
	}

	// The server's own certificate serves as the CA file, which is what lets the TLS check
	// succeed. A test that wants the check to fail swaps in another one.
	MailSettings ServerSettings(const TinySmtpServer& server)
	{
		MailSettings settings;
		settings.outbox = PathOf("outbox");
		settings.smtpServer = "localhost";
		settings.smtpPort = server.Port();
		settings.smtpSecurity = "starttls";
		settings.smtpUser = "ann";
		settings.smtpPassword = "s3cret";
		settings.smtpCaFile = server.CertificateFile();
		return settings;
	}

	// Optional because the paths are filled in by SetUp, after the fixture is constructed; as
	// members they last through the whole test body.
	std::optional<automation::ScopedEnvironment> fConfig;
	std::optional<automation::ScopedEnvironment> fRuntime;
	const automation::ScopedEnvironment fNoSessionBus{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
};

bool AllSevenBit(const std::string& text)
{
	for (char c : text) {
		// The cast matters where char is signed: 0xC3 would otherwise be negative and pass as
		// seven bit.
		if (uint8_t(c) >= 0x80)
			return false;
	}
	return true;
}

}  // namespace

TEST_F(MailSetupTest, SavedSettingsKeepThePasswordInTheKeyringWhenOneTakesIt)
{
	struct Case {
		const char* name;
		bool keyringAnswers;
	};
	for (const Case& c : {Case{"a keyring", true}, Case{"no keyring", false}}) {
		SCOPED_TRACE(c.name);
		// An older file others could read: saving makes it private first.
		WriteFile(MailSettings::Path(), "smtp_server: old.example.com\n");
		chmod(MailSettings::Path().c_str(), 0644);
		MemoryKeyring keyring(c.keyringAnswers);
		MailSettings settings;
		settings.smtpServer = "mail.example.com";
		settings.smtpUser = "ann";
		settings.smtpPassword = "s3cret";
		settings.smtpCaFile = "/etc/ssl/company.pem";
		settings.accounts.push_back({"Ann Buyer", "ann@example.com", "", ""});
		// The second argument is what the file held before, which lets Save compare the old state
		// with the new.
		ASSERT_EQ(settings.Save(keyring, MailSettings::Load()), B_OK);

		std::string text = ReadFile(MailSettings::Path());
		EXPECT_EQ(ModeOf(MailSettings::Path()), 0600u);
		EXPECT_EQ(settings.passwordInKeyring, c.keyringAnswers);
		// Compares two truths: the password is missing from the file exactly when the keyring took
		// it. The check below does the same for the line that says where to look.
		EXPECT_EQ(text.find("s3cret") == std::string::npos, c.keyringAnswers) << text;
		EXPECT_EQ(text.find("smtp_password_store: keyring\n") != std::string::npos,
			c.keyringAnswers)
			<< text;

		MailSettings loaded = MailSettings::Load();
		// This must succeed in both rounds. Without a working keyring the password was already
		// loaded from the file, so a refusing Lookup does no harm.
		EXPECT_EQ(loaded.FetchPassword(keyring), B_OK);
		EXPECT_EQ(loaded.smtpPassword, "s3cret");
		EXPECT_EQ(loaded.smtpServer, "mail.example.com");
		EXPECT_EQ(loaded.smtpCaFile, "/etc/ssl/company.pem");
		ASSERT_EQ(loaded.accounts.size(), 1u);
		EXPECT_EQ(loaded.accounts[0].replyTo, "ann@example.com");
	}
}

// Entries are filed under server and user, so a changed user name would leave the old password
// behind unless Save removes it.
TEST_F(MailSetupTest, APasswordLeavingTheKeyringIsForgottenThere)
{
	MemoryKeyring keyring;
	MailSettings settings;
	settings.smtpServer = "mail.example.com";
	settings.smtpUser = "ann";
	settings.smtpPassword = "s3cret";
	ASSERT_EQ(settings.Save(keyring, MailSettings()), B_OK);
	ASSERT_EQ(keyring.fPasswords.size(), 1u);

	MailSettings renamed = MailSettings::Load();
	renamed.smtpUser = "ann.buyer";
	renamed.smtpPassword = "n3w";
	// The settings on disk still name "ann", so Save can drop "mail.example.com ann" while storing
	// "mail.example.com ann.buyer". The map must end with that single entry.
	ASSERT_EQ(renamed.Save(keyring, MailSettings::Load()), B_OK);
	EXPECT_EQ(keyring.fPasswords, (std::map<std::string, std::string>{{"mail.example.com ann.buyer", "n3w"}}));

	MailSettings cleared = MailSettings::Load();
	cleared.smtpPassword.clear();
	ASSERT_EQ(cleared.Save(keyring, MailSettings::Load()), B_OK);
	EXPECT_TRUE(keyring.fPasswords.empty());
	// The search text is also the start of "smtp_password_store", so neither the password line nor
	// the keyring marker may remain.
	EXPECT_EQ(ReadFile(MailSettings::Path()).find("smtp_password"), std::string::npos);
}

// Whether a password is acceptable depends on where it would end up: blanks at its ends are lost
// in the file but kept by a keyring. A line break in the user name is refused even with a keyring,
// because the user name is written to the file.
TEST_F(MailSetupTest, WhatTheFileCannotKeepIsRefusedAndTheFileStays)
{
	struct Case {
		const char* what;
		const char* user;
		const char* password;
		bool keyringAnswers;
		status_t expected;
	};
	const Case cases[] = {
		{"a line break that would add a key", "ann\nsmtp_server: evil.example.com", "pw",
			true, B_BAD_VALUE},
		{"a blank the file would trim", "ann", " s3cret", false, B_BAD_VALUE},
		{"a blank at the end", "ann", "s3cret\t", false, B_BAD_VALUE},
		{"a blank the keyring keeps", "ann", " s3cret ", true, B_OK},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		WriteFile(MailSettings::Path(), "smtp_server: mail.example.com\n");
		MemoryKeyring keyring(c.keyringAnswers);
		MailSettings settings = MailSettings::Load();
		settings.smtpUser = c.user;
		settings.smtpPassword = c.password;
		EXPECT_EQ(settings.Save(keyring, MailSettings::Load()), c.expected);
		if (c.expected != B_OK) {
			// A refused save must leave the old file byte for byte, not truncated or half written.
			EXPECT_EQ(ReadFile(MailSettings::Path()), "smtp_server: mail.example.com\n");
			continue;
		}
		MailSettings loaded = MailSettings::Load();
		ASSERT_EQ(loaded.FetchPassword(keyring), B_OK);
		EXPECT_EQ(loaded.smtpPassword, c.password);
	}
}

TEST_F(MailSetupTest, WithoutASessionBusTheDesktopKeyringFailsAtOnceAndTheFileIsUsed)
{
	// The empty string stands for no address at all, as the fixture arranged; the other names a
	// socket that does not exist. Both must end in an error and not in a wait.
	for (const char* bus : {"", "unix:path=/nonexistent/bus"}) {
		SCOPED_TRACE(bus);
		std::optional<automation::ScopedEnvironment> address;
		if (bus[0] != '\0')
			address.emplace("DBUS_SESSION_BUS_ADDRESS", bus);
		MailKeyring& desktop = MailKeyring::Default();
		std::string password = "unchanged";
		EXPECT_NE(desktop.Lookup("mail.example.com", "ann", &password), B_OK);
		// A failed lookup must not touch the caller's string.
		EXPECT_EQ(password, "unchanged");
		EXPECT_NE(desktop.Store("mail.example.com", "ann", "s3cret"), B_OK);

		MailSettings settings;
		settings.smtpServer = "mail.example.com";
		settings.smtpUser = "ann";
		settings.smtpPassword = "s3cret";
		// Save still returns B_OK when the keyring fails: the password goes into the file in plain
		// text, and the file's 0600 mode is what keeps it private.
		ASSERT_EQ(settings.Save(desktop, MailSettings()), B_OK);
		EXPECT_FALSE(settings.passwordInKeyring);
		EXPECT_NE(ReadFile(MailSettings::Path()).find("smtp_password: s3cret\n"),
			std::string::npos);
		EXPECT_EQ(ModeOf(MailSettings::Path()), 0600u);
	}
}

// One message is sent to two servers that differ in whether they announce 8BITMIME. The body has
// to be encoded to suit: the two UTF-8 bytes C3 B6 travel as "=C3=B6" in quoted-printable, or
// unchanged as 8bit.
TEST_F(MailSetupTest, StartTlsLoginAndSevenBitBodiesForAServerWithout8BitMime)
{
	struct Case {
		bool eightBitServer;
		const char* encoding;
		const char* name;  // as the body carries it
	};
	const Case cases[] = {
		{false, "Content-Transfer-Encoding: quoted-printable\r\n", "Name: J=C3=B6rg M=C3=BCller"},
		{true, "Content-Transfer-Encoding: 8bit\r\n", "Name: J\xC3\xB6rg M\xC3\xBCller"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.encoding);
		TinySmtpServer server({.offerLogin = true, .offer8BitMime = c.eightBitServer, .startTls = true});
		MemoryKeyring keyring;
		MailSettings settings = ServerSettings(server);
		ASSERT_EQ(settings.Save(keyring, MailSettings()), B_OK);
		ASSERT_TRUE(settings.passwordInKeyring);

		// The default keyring does not answer here: the message is sent
		// through the settings as Send() reads them, with the password.
		MailSettings sending = MailSettings::Load();
		ASSERT_EQ(sending.FetchPassword(keyring), B_OK);
		BMailMessage mail;
		mail.AddHeaderField(B_MAIL_TO, "orders@example.com");
		mail.AddHeaderField(B_MAIL_FROM, "Ann <ann@buyer.example.org>");
		mail.AddHeaderField(B_MAIL_SUBJECT, "Software Registration");
		const std::string body = "Name: J\xC3\xB6rg M\xC3\xBCller\nTotal: 12.50\n";
		// The length is in bytes, not characters, so each two-byte letter counts twice.
		mail.AddContent(body.c_str(), int32(body.size()), B_MAIL_UTF8_CONVERSION);
		std::string text;
		ASSERT_EQ(mail.Compose(&text), B_OK);
		EXPECT_EQ(smtp_delivery::Deliver(sending, "ann@buyer.example.org",
					  {"orders@example.com"}, text),
			B_OK);
		// The server is finished before its records are read, here and in the tests below.
		server.Finish();

		EXPECT_TRUE(server.DataOverTls());
		// AUTH PLAIN carries "\0ann\0s3cret" in base 64.
		EXPECT_EQ(server.Login(), "AGFubgBzM2NyZXQ=");
		const std::string& data = server.Data();
		EXPECT_NE(data.find(c.encoding), std::string::npos) << data;
		EXPECT_NE(data.find("Content-Type: text/plain; charset=UTF-8\r\n"), std::string::npos);
		EXPECT_NE(data.find(c.name), std::string::npos) << data;
		// The body was given with a bare line feed; on the wire lines end in CR LF.
		EXPECT_NE(data.find("Total: 12.50\r\n"), std::string::npos);
		EXPECT_EQ(AllSevenBit(data), !c.eightBitServer);
		std::smatch id;
		ASSERT_TRUE(std::regex_search(data, id, std::regex("Message-ID: <[0-9.]+@([^>]+)>")));
		// The domain of the Message-ID comes from the sender's address, not from the name of this
		// machine.
		EXPECT_EQ(id[1], "buyer.example.org");
	}
}

TEST_F(MailSetupTest, ServerCertificatesAreCheckedAgainstTheCaFile)
{
	TinySmtpServer server({.offerLogin = true, .startTls = true});
	TinySmtpServer other({.startTls = true});  // another certificate
	MailSettings settings = ServerSettings(server);
	// The client now trusts a certificate that this server does not present, so the handshake has
	// to fail in both Probe and Deliver.
	settings.smtpCaFile = other.CertificateFile();
	std::string answers;
	EXPECT_NE(smtp_delivery::Probe(settings, &answers), B_OK);
	EXPECT_NE(smtp_delivery::Deliver(settings, "ann@example.com", {"orders@example.com"},
				  "Subject: x\r\n\r\nbody\r\n"),
		B_OK);
	server.Finish();
	// A failed check must stop the exchange before anything private is sent: neither the message
	// nor the login may have reached the server.
	EXPECT_TRUE(server.Data().empty());
	EXPECT_TRUE(server.Login().empty()) << "no password before the server is trusted";
}

TEST_F(MailSetupTest, ATestShowsWhatTheServerAnsweredButNeverThePassword)
{
	TinySmtpServer server({.offerLogin = true, .startTls = true});
	MailSettings settings = ServerSettings(server);
	std::string answers;
	EXPECT_EQ(smtp_delivery::Probe(settings, &answers), B_OK);
	server.Finish();
	// Searching backwards from position 0 can match at the start alone, so this asks whether the
	// transcript begins with the greeting.
	EXPECT_EQ(answers.rfind("220 tiny ESMTP\r\n", 0), 0u) << answers;
	EXPECT_NE(answers.find("250-STARTTLS\r\n"), std::string::npos);
	EXPECT_NE(answers.find("250-AUTH PLAIN LOGIN\r\n"), std::string::npos);
	EXPECT_NE(answers.find("235 welcome\r\n"), std::string::npos);
	EXPECT_EQ(answers.find("s3cret"), std::string::npos);
	// The login in base 64 is as telling as the plain password, so it must be missing from the
	// transcript too.
	EXPECT_EQ(answers.find("AGFubgBzM2NyZXQ="), std::string::npos);
	// Proves that a login took place; without it the two checks above would pass for a probe that
	// never sent a password.
	EXPECT_FALSE(server.Login().empty());
	EXPECT_TRUE(server.Data().empty()) << "a test sends no message";
}

// A fake xdg-email first on PATH writes each argument it was given on a
// line of a log, after their count, and exits as asked.
class MailProgramTest : public MailSetupTest {
protected:
	// The default command exits with 0, meaning success; a test that needs a failure installs it
	// again with another status.
	void SetUp() override
	{
		MailSetupTest::SetUp();
		PutCommandsFirstOnPath();
		InstallMailProgram(0);
	}

	void InstallMailProgram(int exitStatus) { InstallRecordingCommand("xdg-email", exitStatus); }
};

TEST_F(MailProgramTest, TheMessageGoesAsOneMailtoUriThatDecodesToItself)
{
	// What a shell, echo or a URI would take apart.
	const std::string body =
		"Name: J\xC3\xB6rg \"Jo\" M\xC3\xBCller\n"
		"Note: 50% off & more? a\\cb $(touch pwned) #1\r\nTotal: 12.50\n";
	ASSERT_EQ(mail_program::Compose("orders@example.com", "Software Registration", body),
		B_OK);
	std::string log = ReadFile(PathOf("log"));
	ASSERT_EQ(log.rfind("1\n", 0), 0u) << log;
	// Cuts the leading "1\n" and the final newline, three characters in all: "1\nabc\n" has six
	// and leaves "abc". The count of 1 shows that the URI arrived as a single argument.
	std::string uri = log.substr(2, log.size() - 3);
	const std::string start = "mailto:orders@example.com?subject=Software%20Registration&body=";
	ASSERT_EQ(uri.rfind(start, 0), 0u) << uri;
	std::string encoded = uri.substr(start.size());
	// The percent sign is not in this list, since it introduces the escapes themselves.
	EXPECT_EQ(encoded.find_first_of(" \"&?#$\\\n"), std::string::npos) << encoded;
	// Decoding gives the body back except for its line ends: a bare line feed becomes CR LF, and
	// an existing CR LF is not doubled.
	EXPECT_EQ(automation::Unescaped(encoded),
		"Name: J\xC3\xB6rg \"Jo\" M\xC3\xBCller\r\n"
		"Note: 50% off & more? a\\cb $(touch pwned) #1\r\nTotal: 12.50\r\n");
	// If a shell had expanded the body, its touch command would have left this file in the current
	// folder.
	EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(MailProgramTest, WhatCannotBeHandedOverIsRefused)
{
	// The address goes in front of the "?", so one that brings its own query could add fields such
	// as cc. A display name with angle brackets is refused as well.
	EXPECT_EQ(mail_program::Compose("orders@example.com?cc=x@example.com", "s", "b"),
		B_BAD_VALUE);
	EXPECT_EQ(mail_program::Compose("Orders <orders@example.com>", "s", "b"), B_BAD_VALUE);
	// Each percent sign is escaped to three characters, so a third of the limit plus one is enough
	// to exceed it. For a limit of 3000 that would be 1001 signs and 3003 characters.
	std::string longBody(mail_program::kMaxUriLength / 3 + 1, '%');
	EXPECT_EQ(mail_program::Compose("orders@example.com", "s", longBody), B_NAME_TOO_LONG);
	EXPECT_FALSE(std::filesystem::exists(PathOf("log"))) << "nothing was run";

	InstallMailProgram(3);	// no mail program on this desktop
	EXPECT_EQ(mail_program::Compose("orders@example.com", "s", "b"), B_LAUNCH_FAILED);
	std::filesystem::remove(PathOf("bin/xdg-email"));
	// With PATH reduced to this one folder, an xdg-email installed on the machine cannot be found
	// in place of the removed one.
	const automation::ScopedEnvironment noMailProgram("PATH", PathOf("bin"));
	EXPECT_EQ(mail_program::Compose("orders@example.com", "s", "b"), B_LAUNCH_FAILED);
}
