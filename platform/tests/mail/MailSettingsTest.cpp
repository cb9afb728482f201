/*
 * Checks how settings text becomes a MailSettings object and how the account calls read the same
 * data from disk. Two tests hand text straight to Parse, whose flag decides whether a password in
 * it may be used. The others write the file at MailSettings::Path() with a chosen mode, then go
 * through Load, count_pop_accounts and get_pop_account. That file is shared state, so the fixture
 * removes it after each test.
 */
#include <mail/MailAccounts.h>
#include <mail/MailSettings.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace {

// The blanks around the reply_to value must be trimmed, and the smtp_server under the second
// [account] must not replace the system value above it.
const char* kTwoAccounts =
	"# system\n"
	"outbox: /tmp/out\n"
	"smtp_server: mail.example.com\n"
	"smtp_user: ann\n"
	"smtp_password: s3cret\n"
	"[account]\n"
	"real_name: Ann Buyer\n"
	"reply_to:  ann@example.com  \n"
	"[account]\n"
	"real_name: Second\n"
	"smtp_server: ignored.example.com\n";

TEST(MailSettings, SystemKeysThenAccounts)
{
	MailSettings settings = MailSettings::Parse(kTwoAccounts, true);
	EXPECT_EQ(settings.outbox, "/tmp/out");
	EXPECT_EQ(settings.smtpServer, "mail.example.com");
	EXPECT_EQ(settings.smtpUser, "ann");
	EXPECT_EQ(settings.smtpPassword, "s3cret");
	// The text has no port line, so 587 is the fallback.
	EXPECT_EQ(settings.EffectivePort(), 587);
	ASSERT_EQ(settings.accounts.size(), 2u);
	EXPECT_EQ(settings.accounts[0].realName, "Ann Buyer");
	EXPECT_EQ(settings.accounts[0].replyTo, "ann@example.com");
	EXPECT_EQ(settings.accounts[1].realName, "Second");
	EXPECT_EQ(settings.accounts[1].replyTo, "");
}

TEST(MailSettings, PasswordOfASharedFileIsRefused)
{
	// With false the password is dropped and the refusal is flagged, while the other keys are
	// still read.
	MailSettings settings = MailSettings::Parse(kTwoAccounts, false);
	EXPECT_EQ(settings.smtpPassword, "");
	EXPECT_TRUE(settings.passwordRefused);
	EXPECT_EQ(settings.smtpUser, "ann");
}

class MailAccountsFile : public testing::Test {
protected:
	// The stream is a temporary and closes at the end of its statement, so chmod then sets the
	// exact mode on a finished file, whatever the umask was. An existing folder just makes mkdir
	// fail, which does not matter here.
	void Write(const std::string& text, mode_t mode)
	{
		std::string path = MailSettings::Path();
		ASSERT_FALSE(path.empty());
		std::string folder = path.substr(0, path.rfind('/'));
		mkdir(folder.c_str(), 0700);
		std::ofstream(path) << text;
		chmod(path.c_str(), mode);
	}

	void TearDown() override { remove(MailSettings::Path().c_str()); }
};

TEST_F(MailAccountsFile, AccountsComeFromTheSettingsFile)
{
	Write(kTwoAccounts, 0600);
	EXPECT_EQ(count_pop_accounts(), 2);
	mail_pop_account account;
	ASSERT_EQ(get_pop_account(&account, 0), B_OK);
	EXPECT_STREQ(account.real_name, "Ann Buyer");
	EXPECT_STREQ(account.reply_to, "ann@example.com");
	// Two accounts have the indexes 0 and 1, so 2 is the first one past the end.
	EXPECT_EQ(get_pop_account(&account, 2), B_BAD_INDEX);
	EXPECT_EQ(get_pop_account(&account, -1), B_BAD_INDEX);
	EXPECT_EQ(MailSettings::Load().smtpPassword, "s3cret");
}

TEST_F(MailAccountsFile, ReadableByOthersMeansNoPassword)
{
	Write(kTwoAccounts, 0644);
	EXPECT_EQ(MailSettings::Load().smtpPassword, "");
}

TEST_F(MailAccountsFile, LongNamesAreCutAndTerminated)
{
	Write("[account]\nreal_name: " + std::string(500, 'r') + "\n", 0600);
	mail_pop_account account;
	// Filling the struct with 'x' makes a missing terminator show up: strlen would otherwise stop
	// at a zero byte that happened to be there.
	memset(&account, 'x', sizeof(account));
	ASSERT_EQ(get_pop_account(&account), B_OK);
	EXPECT_EQ(strlen(account.real_name), sizeof(account.real_name) - 1);
	EXPECT_STREQ(account.reply_to, "");
}

TEST_F(MailAccountsFile, NoFileMeansNoAccounts)
{
	remove(MailSettings::Path().c_str());
	EXPECT_EQ(count_pop_accounts(), 0);
	mail_pop_account account;
	EXPECT_EQ(get_pop_account(&account), B_BAD_INDEX);
}

}  // namespace
