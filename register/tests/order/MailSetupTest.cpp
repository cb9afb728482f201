/*
 * Checks how the typed mail fields are judged and taken over into the settings. Typed() supplies a
 * set of good fields, from which a case departs in one or two places. ApplyMailSetup() answers
 * with a problem text or an empty string, and the settings are looked at afterwards for what
 * changed and what had to stay.
 */
#include "order/MailSetup.h"

#include <gtest/gtest.h>

namespace {

// The blanks around the name and the password are deliberate: the name loses them and the password
// keeps them.
MailSetup Typed(const char* server, int32 security = 0)
{
	MailSetup setup;
	setup.name = " Ann Buyer ";
	setup.address = "ann@example.com";
	setup.server = server;
	setup.security = security;
	setup.user = "ann";
	setup.password = " pass word ";
	return setup;
}

TEST(MailSetupRules, WhatTheFieldsMayHold)
{
	// The security choice is an index; 0 and 1 are STARTTLS and TLS.
	const int32 none = 2;
	struct Case {
		const char* what;
		MailSetup setup;
		const char* problemStart;  // "" when the fields are taken
	};
	// Takes the setup by value and changes the copy, so a case names just the field in which it
	// differs.
	auto with = [](MailSetup setup, std::string MailSetup::*field, const char* value) {
		setup.*field = value;
		return setup;
	};
	const Case cases[] = {
		{"a server with STARTTLS", Typed("mail.example.com"), ""},
		{"no server at all", Typed(""), ""},
		{"no TLS to this machine", Typed("localhost", none), ""},
		{"no TLS to 127.0.0.1", Typed("127.0.0.1", none), ""},
		{"no TLS elsewhere", Typed("mail.example.com", none), "Without STARTTLS or TLS"},
		{"a port", with(Typed("mail.example.com"), &MailSetup::port, "2525"), ""},
		{"port 0", with(Typed("mail.example.com"), &MailSetup::port, "0"), "The port must"},
		{"port too high", with(Typed("mail.example.com"), &MailSetup::port, "65536"),
			"The port must"},
		{"a port with letters", with(Typed("mail.example.com"), &MailSetup::port, "25a"),
			"The port must"},
		{"an address that is not one", with(Typed("x"), &MailSetup::address, "ann@"),
			"\"ann@\" is not an E-Mail address"},
		{"a server with a blank", Typed("mail example.com"), "\"mail example.com\" is not"},
		{"a server written as a URL", Typed("smtp://mail.example.com"), "\"smtp://"},
		{"a CA file that is not there", with(Typed("mail.example.com"), &MailSetup::caFile, "/nonexistent/ca.pem"), "The CA file \"/nonexistent/ca.pem\" cannot be read"},
		{"a CA file by a relative path", with(Typed("mail.example.com"), &MailSetup::caFile, "ca.pem"), "The CA file"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		MailSettings settings;
		// A server from before, so that a refused setup which still wrote something would be
		// noticed.
		settings.smtpServer = "before.example.com";
		std::string problem = ApplyMailSetup(c.setup, &settings);
		// Finding the text at position 0 tests for a prefix. An empty prefix matches any problem,
		// hence the separate check for emptiness below.
		EXPECT_EQ(problem.rfind(c.problemStart, 0), 0u) << problem;
		EXPECT_EQ(problem.empty(), c.problemStart[0] == '\0');
		if (!problem.empty()) {
			EXPECT_EQ(settings.smtpServer, "before.example.com") << "nothing changed";
		}
	}
}

TEST(MailSetupRules, TheSenderIsTheFirstAccountAndThePasswordStaysAsTyped)
{
	MailSettings settings;
	settings.outbox = "/tmp/out";
	settings.passwordRefused = true;
	MailAccountSettings second{"Second", "second@example.com", "pop.example.com", "second"};
	ASSERT_EQ(ApplyMailSetup(Typed(" mail.example.com "), &settings), "");
	EXPECT_EQ(settings.smtpServer, "mail.example.com");
	EXPECT_EQ(settings.smtpPassword, " pass word ");
	EXPECT_FALSE(settings.passwordRefused) << "a password typed now is the user's own";
	EXPECT_EQ(settings.outbox, "/tmp/out");
	ASSERT_EQ(settings.accounts.size(), 1u);
	EXPECT_EQ(settings.accounts[0].realName, "Ann Buyer");

	settings.accounts.push_back(second);
	// An empty name and address blank the first account but do not remove it. Otherwise the second
	// would move up and become the sender.
	MailSetup nobody = Typed("mail.example.com");
	nobody.name.clear();
	nobody.address.clear();
	ASSERT_EQ(ApplyMailSetup(nobody, &settings), "");
	ASSERT_EQ(settings.accounts.size(), 2u);
	EXPECT_EQ(settings.accounts[0].replyTo, "");
	EXPECT_EQ(settings.accounts[1].popHost, "pop.example.com");
	EXPECT_EQ(MailSecurityIndex(settings.smtpSecurity), 0);
	EXPECT_EQ(MailSecurityIndex("tls"), 1);
	// An unknown security word falls back to the first choice.
	EXPECT_EQ(MailSecurityIndex("rot13"), 0);
}

}  // namespace
