/*
 * Sends mail through BMailMessage and MailSender into a temporary outbox and to a small SMTP
 * server, then compares the file kept, the commands the server received and the data it was given.
 * Settings are written before a send, since they name the outbox and the server. A server has to
 * exist before its settings, because its port goes into them. Tests call Finish before reading
 * what the server recorded. MailSender works on its own thread and reports to a Listener, whose
 * fields are shared under a lock.
 */
#include "ServicesFixture.h"
#include <testing/TinySmtpServer.h>

#include <app/Looper.h>
#include <app/Message.h>
#include <mail/MailMessage.h>
#include <mail/MailSender.h>
#include <mail/MailSettings.h>
#include <testing/Automation.h>

#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sys/stat.h>

namespace {

// The second line begins with a dot, which SMTP doubles on the way and the receiver takes off
// again. A mistake on either side would change the text that arrives.
const char* kBody = "Name: Ann Buyer\n.leading dot\nTotal: 12.50\n";

class MailMessageTest : public ServicesTest {
protected:
	void SetUp() override
	{
		ServicesTest::SetUp();
		std::filesystem::create_directory(PathOf("config"));
		// Leads MailSettings to a file in the test's folder and not to the user's own. The
		// variable is held in an optional because it is set here, after the base fixture's SetUp,
		// and not when the fixture is constructed.
		fConfig.emplace("XDG_CONFIG_HOME", PathOf("config"));
	}

	// The outbox line comes first so that extra may open a section such as [account] without
	// drawing the outbox into it. The mode is set after writing, for the test in which others may
	// read the file.
	void WriteSettings(const std::string& extra, mode_t mode = 0600)
	{
		std::string path = MailSettings::Path();
		WriteFile(path, "outbox: " + PathOf("outbox") + "\n" + extra);
		chmod(path.c_str(), mode);
	}

	std::string ServerSettings(const TinySmtpServer& server)
	{
		return "smtp_server: 127.0.0.1\nsmtp_port: " + std::to_string(server.Port())
			+ "\nsmtp_security: none\n";
	}

	// The files of a folder of the outbox ("" for the outbox itself).
	std::vector<std::string> Files(const std::string& folder = "")
	{
		// A folder that doesn't exist yet counts as empty. Subfolders are left out, so "sent"
		// isn't taken for a queued message, but hidden files are counted.
		std::vector<std::string> files;
		std::string path = PathOf("outbox") + (folder.empty() ? "" : "/" + folder);
		if (!std::filesystem::is_directory(path))
			return files;
		for (const auto& entry : std::filesystem::directory_iterator(path)) {
			if (entry.is_regular_file())
				files.push_back(entry.path().string());
		}
		return files;
	}

	static BMailMessage Order(const char* from = "ann@example.com")
	{
		BMailMessage mail;
		mail.AddHeaderField(B_MAIL_TO, "orders@example.com");
		mail.AddHeaderField(B_MAIL_FROM, from);
		mail.AddHeaderField(B_MAIL_SUBJECT, "Software Registration");
		// The length leaves out the terminating zero, and flags of 0 ask for no conversion.
		mail.AddContent(kBody, int32(strlen(kBody)), 0);
		return mail;
	}

	std::optional<automation::ScopedEnvironment> fConfig;
};

// The sender and recipient commands in the order received; greeting, login and data are left out.
// rfind with position 0 matches only at the start of a command.
std::vector<std::string> EnvelopeOf(const TinySmtpServer& server)
{
	std::vector<std::string> envelope;
	for (const std::string& command : server.Commands()) {
		if (command.rfind("MAIL", 0) == 0 || command.rfind("RCPT", 0) == 0)
			envelope.push_back(command);
	}
	return envelope;
}

// A looper that keeps what a MailSender tells it.
class Listener : public BLooper {
public:
	void MessageReceived(BMessage* message) override
	{
		// This runs on the looper's thread while the test waits on another, so the fields are
		// written under fLock. A test must take the same lock to read them.
		std::lock_guard<std::mutex> lock(fLock);
		fWhats.push_back(message->what);
		if (message->what == MAIL_SEND_DONE) {
			message->FindInt32("status", &fStatus);
			message->FindInt32("sent", &fSent);
			message->FindInt32("waiting", &fWaiting);
			fDone.notify_all();
		}
	}

	// Waits (bounded) for the end of the round after the last one waited for.
	bool WaitDone()
	{
		std::unique_lock<std::mutex> lock(fLock);
		// Counts the rounds waited for and compares them with all rounds ended so far. A round
		// that ended before this call therefore isn't missed: the condition already holds and the
		// wait returns at once. After 30 seconds it gives up with false.
		fAwaited++;
		return fDone.wait_for(lock, std::chrono::seconds(30),
			[&] { return Rounds() >= fAwaited; });
	}

	std::mutex fLock;
	std::condition_variable fDone;
	std::vector<uint32> fWhats;
	// Starting values that differ from the results expected below, so a report that never came
	// can't pass for a good one.
	status_t fStatus = 1;
	int32 fSent = -1;
	int32 fWaiting = -1;

private:
	size_t fAwaited = 0;

	// Call with fLock held, as it goes through fWhats.
	size_t Rounds() const { return size_t(std::count(fWhats.begin(), fWhats.end(),
		uint32(MAIL_SEND_DONE))); }
};

}  // namespace

TEST_F(MailMessageTest, QueuesAnRfc5322FileInTheOutbox)
{
	WriteSettings("");
	BMailMessage mail = Order();
	// Both fields would otherwise be made up at composing time. Given here, they let the whole
	// file be compared byte for byte.
	mail.AddHeaderField("Date", "Sun, 20 Dec 2026 20:03:06 +0000");
	mail.AddHeaderField("Message-ID", "<1@example.com>");
	ASSERT_EQ(mail.Send(true, false), B_OK);  // no server: queued only

	std::vector<std::string> files = Files();
	ASSERT_EQ(files.size(), 1u);
	EXPECT_EQ(ReadFile(files[0]),
		"To: orders@example.com\r\n"
		"From: ann@example.com\r\n"
		"Subject: Software Registration\r\n"
		"Date: Sun, 20 Dec 2026 20:03:06 +0000\r\n"
		"Message-ID: <1@example.com>\r\n"
		"MIME-Version: 1.0\r\n"
		"Content-Type: text/plain; charset=ISO-8859-1\r\n"
		"Content-Transfer-Encoding: 7bit\r\n"
		"\r\n"
		"Name: Ann Buyer\r\n"
		".leading dot\r\n"
		"Total: 12.50\r\n");
	struct stat info;
	ASSERT_EQ(stat(files[0].c_str(), &info), 0);
	// Only the owner may read or write a queued message.
	EXPECT_EQ(info.st_mode & 0777, 0600u);
	EXPECT_EQ(files[0].substr(files[0].size() - 4), ".eml");

	// A second message is a second file.
	ASSERT_EQ(Order().Send(false), B_OK);
	EXPECT_EQ(Files().size(), 2u);
}

TEST_F(MailMessageTest, AddsWhatIsMissingAndEncodesWhatIsNotAscii)
{
	// No From field is added below, so the sender is put together from the account's name and
	// address.
	WriteSettings("[account]\nreal_name: Jürgen Käufer\nreply_to: j@example.com\n");
	BMailMessage mail;
	mail.AddHeaderField("To: ", "Orders <orders@example.com>");
	mail.AddHeaderField("To: ", "copy@example.com");  // adds to the list
	mail.AddHeaderField("Subject: ", "Bestellung für Jürgen");
	std::string body = "Grüße\n";
	// The text comes in as UTF-8 and leaves as ISO-8859-1, where each of the two special letters
	// is one byte: FC and DF.
	mail.AddContent(body.c_str(), int32(body.size()), B_ISO1_CONVERSION);
	std::string text;
	ASSERT_EQ(mail.Compose(&text), B_OK);
	EXPECT_NE(text.find("From: =?UTF-8?B?SsO8cmdlbiBLw6R1ZmVy?= <j@example.com>\r\n"),
		std::string::npos)
		<< text;
	EXPECT_NE(text.find("To: Orders <orders@example.com>, copy@example.com\r\n"),
		std::string::npos);
	EXPECT_NE(text.find("Subject: =?UTF-8?B?QmVzdGVsbHVuZyBmw7xyIErDvHJnZW4=?=\r\n"),
		std::string::npos);
	EXPECT_TRUE(std::regex_search(text, std::regex("\r\nDate: [A-Z][a-z]{2}, \\d{2} [A-Z][a-z]{2} "
												   "\\d{4} \\d{2}:\\d{2}:\\d{2} [+-]\\d{4}\r\n")));
	EXPECT_TRUE(std::regex_search(text, std::regex("\r\nMessage-ID: <[^<>@ ]+@[^<> ]+>\r\n")));
	// The string is broken before the "e" because C++ would read it as a further digit of the hex
	// escape.
	EXPECT_NE(text.find("charset=ISO-8859-1\r\nContent-Transfer-Encoding: 8bit\r\n\r\nGr\xFC\xDF"
						"e\r\n"),
		std::string::npos);

	// A character Latin-1 lacks keeps the body in UTF-8, unchanged.
	std::string euro = "12 \xE2\x82\xAC\n";
	// The last argument replaces the body instead of adding to it: the new text is expected right
	// after the header.
	mail.AddContent(euro.c_str(), int32(euro.size()), B_ISO1_CONVERSION, true);
	ASSERT_EQ(mail.Compose(&text), B_OK);
	EXPECT_NE(text.find("charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n12 \xE2\x82\xAC\r\n"),
		std::string::npos);

	// A line too long for mail makes the body quoted-printable.
	std::string longLine(1200, 'x');
	mail.AddContent(longLine.c_str(), int32(longLine.size()), 0, true);
	ASSERT_EQ(mail.Compose(&text), B_OK);
	EXPECT_NE(text.find("Content-Transfer-Encoding: quoted-printable\r\n"), std::string::npos);
	// Skips the header, which ends at the first empty line, so that only lines of the body are
	// measured. Quoted-printable allows 76 characters to a line, the "=" of a soft break included.
	std::string body64 = text.substr(text.find("\r\n\r\n") + 4);
	for (size_t start = 0, end; (end = body64.find("\r\n", start)) != std::string::npos;
		 start = end + 2)
		EXPECT_LE(end - start, 76u);
}

TEST_F(MailMessageTest, RefusesFieldsAndAddressesThatWouldChangeTheMessage)
{
	WriteSettings("");
	struct Case {
		const char* field;
		const char* value;
		status_t expected;
	};
	// A line break in a value would begin a new header field, so CR, LF and both together are
	// refused, even at the end. Names with a blank or a colon inside, or with nothing before the
	// colon, are refused as unknown fields.
	const Case cases[] = {
		{"Subject: ", "Hi\r\nBcc: victim@example.com", B_BAD_VALUE},
		{"Subject: ", "Hi\nBcc: victim@example.com", B_BAD_VALUE},
		{"To: ", "a@example.com\rX-Injected: 1", B_BAD_VALUE},
		{"From: ", "ann@example.com\n", B_BAD_VALUE},
		{"Bad Name: ", "x", B_MAIL_UNKNOWN_FIELD},
		{"Bad:Name", "x", B_MAIL_UNKNOWN_FIELD},
		{": ", "x", B_MAIL_UNKNOWN_FIELD},
		{"X-Order", "fine", B_OK},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.value);
		BMailMessage mail;
		EXPECT_EQ(mail.AddHeaderField(c.field, c.value), c.expected);
	}
	std::string tooLong(1000, 'a');
	BMailMessage longOne;
	EXPECT_EQ(longOne.AddHeaderField("Subject", tooLong.c_str()), B_BAD_VALUE);

	// Addresses go to the server as they are: only plain ones are taken.
	struct SendCase {
		const char* to;
		const char* from;
		status_t expected;
	};
	// These values hold no line break, so AddHeaderField takes them and Send has to refuse them.
	// The first would close the angle bracket early and add a parameter to the RCPT command.
	const SendCase sends[] = {
		{"a@example.com> SIZE=1", "ann@example.com", B_MAIL_INVALID_MAIL},
		{"not an address", "ann@example.com", B_MAIL_INVALID_MAIL},
		{"a@example.com", "Ann <ann@exa mple.com>", B_MAIL_INVALID_MAIL},
		{"a@example.com", "", B_MAIL_INVALID_MAIL},
		{nullptr, "ann@example.com", B_MAIL_NO_RECIPIENT},
	};
	for (const SendCase& c : sends) {
		SCOPED_TRACE(c.to != nullptr ? c.to : "(no To)");
		BMailMessage mail;
		if (c.to != nullptr) {
			ASSERT_EQ(mail.AddHeaderField(B_MAIL_TO, c.to), B_OK);
		}
		ASSERT_EQ(mail.AddHeaderField(B_MAIL_FROM, c.from), B_OK);
		EXPECT_EQ(mail.Send(true), c.expected);
	}
	// The addresses are checked before anything is queued, so a refused message leaves no file.
	EXPECT_TRUE(Files().empty());
}

TEST_F(MailMessageTest, DeliversToTheConfiguredServer)
{
	TinySmtpServer server;
	WriteSettings(ServerSettings(server));
	BMailMessage mail = Order();
	// The Bcc address must reach the server as a recipient but appear nowhere in the text, neither
	// in the file nor in the data sent.
	mail.AddHeaderField(B_MAIL_BCC, "audit@example.com");
	ASSERT_EQ(mail.Send(true, false), B_OK);
	server.Finish();

	EXPECT_TRUE(Files().empty());
	// The second argument of Send was false, so the delivered message moves to the sent folder
	// instead of being removed.
	std::vector<std::string> sent = Files("sent");
	ASSERT_EQ(sent.size(), 1u);
	std::string text = ReadFile(sent[0]);
	EXPECT_EQ(server.Data(), text);	 // the dot-stuffed line arrived whole
	EXPECT_EQ(text.find("Bcc"), std::string::npos);
	std::vector<std::string> envelope;
	for (const std::string& command : server.Commands()) {
		if (command.rfind("MAIL", 0) == 0 || command.rfind("RCPT", 0) == 0)
			envelope.push_back(command);
	}
	EXPECT_EQ(envelope, (std::vector<std::string>{"MAIL FROM:<ann@example.com>", "RCPT TO:<orders@example.com>", "RCPT TO:<audit@example.com>"}));
}

TEST_F(MailMessageTest, RemovesWhenAskedAndKeepsWhatTheServerRefused)
{
	{
		TinySmtpServer server;
		// Written again for each server, since each has its own port.
		WriteSettings(ServerSettings(server));
		ASSERT_EQ(Order().Send(true, true), B_OK);
		server.Finish();
		EXPECT_FALSE(server.Data().empty());
		EXPECT_TRUE(Files().empty());
		EXPECT_TRUE(Files("sent").empty());
	}
	// The server answers RCPT with 550. Asking for removal applies to delivered mail only, so the
	// refused message must survive.
	TinySmtpServer refusing({.recipientAnswer = 550});
	WriteSettings(ServerSettings(refusing));
	EXPECT_EQ(Order().Send(true, true), B_MAIL_UNKNOWN_USER);
	refusing.Finish();
	EXPECT_EQ(Files().size(), 1u);	// still queued
}

TEST_F(MailMessageTest, UsesThePasswordOnlyFromAPrivateFile)
{
	const std::string login = "smtp_user: ann\nsmtp_password: s3cret\n";
	{
		TinySmtpServer server({.offerLogin = true});
		WriteSettings(ServerSettings(server) + login, 0600);
		ASSERT_EQ(Order().Send(true), B_OK);
		server.Finish();
		// AUTH PLAIN carries "\0ann\0s3cret" in base 64.
		EXPECT_EQ(server.Login(), "AGFubgBzM2NyZXQ=");
	}
	TinySmtpServer server({.offerLogin = true});
	// With 0644 others can read the file. The password is then not used at all: no connection is
	// made, and Send reports the permission while the message stays queued.
	WriteSettings(ServerSettings(server) + login, 0644);
	EXPECT_EQ(Order().Send(true), B_PERMISSION_DENIED);
	server.Finish();
	EXPECT_FALSE(server.Connected());
	EXPECT_EQ(Files().size(), 1u);	// queued, waiting for a usable password
}

TEST_F(MailMessageTest, SendsFromEachFormOfSenderAddress)
{
	struct Case {
		const char* from;
		bool utf8Server;
		status_t expected;
		const char* envelope;  // MAIL FROM as the server gets it
		const char* header;	   // the From line written
	};
	// A name in a trailing comment is moved in front of the address. The dot in "Ann B. Buyer"
	// makes quotes necessary, and a name outside ASCII is encoded. An address outside ASCII can't
	// be encoded that way, so it goes out as it is and needs SMTPUTF8.
	const Case cases[] = {
		{"ann@example.com", false, B_OK, "MAIL FROM:<ann@example.com>",
			"From: ann@example.com\r\n"},
		{"Ann Buyer <ann@example.com>", false, B_OK, "MAIL FROM:<ann@example.com>",
			"From: Ann Buyer <ann@example.com>\r\n"},
		{"ann@example.com (Ann Buyer)", false, B_OK, "MAIL FROM:<ann@example.com>",
			"From: Ann Buyer <ann@example.com>\r\n"},
		{"\"Buyer, Ann\" <ann@example.com>", false, B_OK, "MAIL FROM:<ann@example.com>",
			"From: \"Buyer, Ann\" <ann@example.com>\r\n"},
		{"ann@example.com (Ann B. Buyer)", false, B_OK, "MAIL FROM:<ann@example.com>",
			"From: \"Ann B. Buyer\" <ann@example.com>\r\n"},
		{"J\xC3\xB6rg <j@example.de>", false, B_OK, "MAIL FROM:<j@example.de>",
			"From: =?UTF-8?B?SsO2cmc=?= <j@example.de>\r\n"},
		{"j\xC3\xB6rg@example.de", true, B_OK, "MAIL FROM:<j\xC3\xB6rg@example.de> SMTPUTF8",
			"From: j\xC3\xB6rg@example.de\r\n"},
		// A server without SMTPUTF8 cannot take the address: nothing is sent.
		{"j\xC3\xB6rg@example.de", false, B_MAIL_INVALID_MAIL, nullptr,
			"From: j\xC3\xB6rg@example.de\r\n"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.from);
		// Clears the files of the case before, so that exactly one is found below.
		std::filesystem::remove_all(PathOf("outbox"));
		TinySmtpServer server({.offerUtf8 = c.utf8Server});
		WriteSettings(ServerSettings(server));
		EXPECT_EQ(Order(c.from).Send(true, false), c.expected);
		server.Finish();
		// What was delivered lies in "sent"; what was refused still waits in the outbox itself.
		std::vector<std::string> files = Files(c.expected == B_OK ? "sent" : "");
		ASSERT_EQ(files.size(), 1u);
		std::string text = ReadFile(files[0]);
		EXPECT_NE(text.find(c.header), std::string::npos) << text;
		std::vector<std::string> envelope = EnvelopeOf(server);
		if (c.envelope == nullptr) {
			// The refusal comes before MAIL FROM, so the server has seen no envelope.
			EXPECT_TRUE(envelope.empty());
			continue;
		}
		// One sender and one recipient.
		ASSERT_EQ(envelope.size(), 2u);
		EXPECT_EQ(envelope[0], c.envelope);
		EXPECT_EQ(server.Data(), text);
	}
}

TEST_F(MailMessageTest, RefusesALineBreakFromTheMailAccount)
{
	// The settings file is read by lines: a bare CR stays in the value.
	WriteSettings(
		"[account]\nreal_name: Ann\rBcc: victim@example.com\n"
		"reply_to: ann@example.com\n");
	BMailMessage mail;
	mail.AddHeaderField(B_MAIL_TO, "orders@example.com");
	std::string text;
	// The From line is composed from the account here, so values from the settings must pass the
	// same check as added fields. Queueing without sending is refused as well, and no file is
	// left.
	EXPECT_EQ(mail.Compose(&text), B_BAD_VALUE);
	EXPECT_EQ(mail.Send(false), B_BAD_VALUE);
	EXPECT_TRUE(Files().empty());
}

TEST_F(MailMessageTest, QueueingClearsWhatKilledWritersLeftInTheOutbox)
{
	WriteSettings("");
	std::filesystem::create_directories(PathOf("outbox"));
	// The first two are hidden names of messages cut off while being written, with the endings
	// .part and .tmp- after .eml. The third is hidden too but belongs to someone else, so it has
	// to stay.
	for (const char* name : {".20261229-101500-77-0.eml.part", ".20261229-101501-78-0.eml.tmp-Ab12Yz",
			 ".notes"})
		WriteFile(PathOf("outbox") + "/" + name, "cut");
	ASSERT_EQ(Order().Send(false), B_OK);
	std::vector<std::string> hidden;
	for (const auto& entry : std::filesystem::directory_iterator(PathOf("outbox"))) {
		if (entry.path().filename().string()[0] == '.')
			hidden.push_back(entry.path().filename());
	}
	EXPECT_EQ(hidden, std::vector<std::string>{".notes"});
}

TEST_F(MailMessageTest, SenderDeliversTheOutboxOnItsOwnThread)
{
	// Made with new because a looper deletes itself in Quit. One listener serves all the rounds
	// below, and one message goes through them: refused, unanswered, interrupted and at last
	// delivered.
	Listener* listener = new Listener;
	listener->Run();
	{
		// Refused: the message stays queued and the round says why.
		TinySmtpServer refusing({.recipientAnswer = 550});
		WriteSettings(ServerSettings(refusing));
		ASSERT_EQ(Order().Send(false), B_OK);
		MailSender sender{BMessenger(listener)};
		sender.SendQueued();
		ASSERT_TRUE(listener->WaitDone());
		refusing.Finish();
		// Declared after the sender, so it is released before the sender is destroyed and doesn't
		// block the listener meanwhile.
		std::lock_guard<std::mutex> lock(listener->fLock);
		EXPECT_EQ(listener->fStatus, B_MAIL_UNKNOWN_USER);
		EXPECT_EQ(listener->fSent, 0);
		EXPECT_EQ(listener->fWaiting, 1);
		EXPECT_EQ(listener->fWhats.front(), uint32(MAIL_SENDING));
	}
	{
		// Silent: the round ends with the configured time limit.
		TinySmtpServer silent({.silent = true});
		// One second, so the round ends well within the 30 that WaitDone allows.
		WriteSettings(ServerSettings(silent) + "smtp_timeout: 1\n");
		MailSender sender{BMessenger(listener)};
		sender.SendQueued();
		ASSERT_TRUE(listener->WaitDone());
		silent.Finish();
		std::lock_guard<std::mutex> lock(listener->fLock);
		EXPECT_EQ(listener->fStatus, B_MAIL_NO_DAEMON);
		EXPECT_EQ(listener->fWaiting, 1);
	}
	{
		// Deleting the sender ends a delivery in progress.
		TinySmtpServer silent({.silent = true});
		WriteSettings(ServerSettings(silent));
		auto sender = std::make_unique<MailSender>(BMessenger(listener));
		sender->SendQueued();
		// Makes sure that the delivery has really begun; otherwise the sender might be deleted
		// before it had anything to end.
		EXPECT_TRUE(automation::WaitUntil([&] { return silent.Connected(); }));
		// No WaitDone here. The next block waits for the third MAIL_SEND_DONE, so a report from
		// this deleted sender would be mistaken for that round's.
		sender.reset();
		silent.Finish();
		EXPECT_EQ(Files().size(), 1u);
	}
	{
		// A server that takes it: sent, and nothing left waiting.
		TinySmtpServer server;
		WriteSettings(ServerSettings(server));
		// The message queued at the start is still there after three failed rounds.
		EXPECT_EQ(MailSender::CountWaiting(), 1);
		MailSender sender{BMessenger(listener)};
		sender.SendQueued();
		ASSERT_TRUE(listener->WaitDone());
		server.Finish();
		std::lock_guard<std::mutex> lock(listener->fLock);
		EXPECT_EQ(listener->fStatus, B_OK);
		EXPECT_EQ(listener->fSent, 1);
		EXPECT_EQ(listener->fWaiting, 0);
		EXPECT_EQ(EnvelopeOf(server), (std::vector<std::string>{"MAIL FROM:<ann@example.com>", "RCPT TO:<orders@example.com>"}));
	}
	EXPECT_TRUE(Files().empty());
	EXPECT_EQ(Files("sent").size(), 1u);
	// Quit must be called with the looper locked, and the pointer is no longer valid afterwards.
	listener->Lock();
	listener->Quit();
}
