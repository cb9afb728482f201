// Delivery failures told by their cause, against a local server that
// misbehaves on purpose.

#include <mail/MailMessage.h>
#include <mail/SmtpDelivery.h>
#include <testing/TinySmtpServer.h>

#include <gtest/gtest.h>

namespace {

// Short timeouts keep a server that stops answering from holding up the test. The default of
// "none" leaves TLS out, so a case sees the failure it is about.
MailSettings SettingsFor(const TinySmtpServer& server, const char* security = "none")
{
	MailSettings settings;
	settings.smtpServer = "127.0.0.1";
	settings.smtpPort = server.Port();
	settings.smtpSecurity = security;
	settings.smtpConnectTimeout = 5;
	settings.smtpTimeout = 10;
	return settings;
}

std::string Message(size_t bodyLines)
{
	// The empty line ends the headers; the lines added after it form the body.
	std::string text =
		"From: ann@example.com\r\nTo: orders@example.com\r\n"
		"Subject: Order\r\n\r\n";
	for (size_t i = 0; i < bodyLines; i++)
		text += "A line of the order, long enough to fill the socket soon enough.\r\n";
	return text;
}

TEST(SmtpDelivery, EachFailureIsToldByItsCause)
{
	// Each row pairs one fault of the server with the status and reply that Deliver must give. A
	// drop during the data and a drop after it are kept apart, because after the data the sender
	// cannot tell whether the message was taken. The large case sends 200000 lines of 66 bytes,
	// about 13 MB.
	struct Case {
		const char* what;
		TinySmtpServer::Options options;
		const char* security;
		bool login;
		size_t bodyLines;
		status_t status;
		const char* reply;
	} cases[] = {
		{"accepted", {}, "none", false, 1, B_OK, ""},
		{"a recipient refused", {.recipientAnswer = 550}, "none", false, 1,
			B_MAIL_UNKNOWN_USER, "550 recipient"},
		{"refused for now at the end", {.dataAnswer = 451}, "none", false, 1,
			B_MAIL_ACCESS_ERROR, "451 try again later"},
		{"refused at the end", {.dataAnswer = 554}, "none", false, 1, B_MAIL_ACCESS_ERROR,
			"554 try again later"},
		// Far more than the sockets hold: the sending itself fails.
		{"dropped in the middle of the data", {.dropInData = true}, "none", false, 200000,
			B_MAIL_DROPPED, ""},
		{"dropped after the data", {.dropAfterData = true}, "none", false, 1,
			B_MAIL_DROPPED_AFTER_DATA, ""},
		{"no secure connection", {}, "starttls", false, 1, B_MAIL_TLS_FAILED, ""},
		{"a login refused", {.offerLogin = true, .loginAnswer = 535}, "none", true, 1,
			B_MAIL_WRONG_PASSWORD, "535 no such login"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		TinySmtpServer server(c.options);
		MailSettings settings = SettingsFor(server, c.security);
		if (c.login) {
			settings.smtpUser = "ann";
			settings.smtpPassword = "wrong";
		}
		// A value that is no server reply shows that Deliver clears the string even when it has
		// nothing to report.
		std::string reply = "before";
		EXPECT_EQ(smtp_delivery::Deliver(settings, "ann@example.com",
					  {"orders@example.com"}, Message(c.bodyLines), nullptr, &reply),
			c.status);
		EXPECT_EQ(reply, c.reply);
		server.Finish();
	}
}

TEST(SmtpDelivery, NoServerIsAnUnknownHost)
{
	int port;
	{
		// The server is destroyed at the end of this block, which leaves a port number that was
		// just free and on which it no longer listens.
		TinySmtpServer gone;
		port = gone.Port();
	}
	MailSettings settings;
	settings.smtpServer = "127.0.0.1";
	settings.smtpPort = port;
	settings.smtpSecurity = "none";
	EXPECT_EQ(smtp_delivery::Deliver(settings, "ann@example.com", {"orders@example.com"},
				  Message(1)),
		B_MAIL_UNKNOWN_HOST);
}

}  // namespace
