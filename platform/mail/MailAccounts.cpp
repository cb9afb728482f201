/*
 * Answers mail account queries from the stored settings, which each call loads afresh, and copies
 * the chosen account's strings into the caller's fixed-size fields.
 */
#include <mail/MailAccounts.h>

#include <mail/MailSettings.h>

#include <cstring>
#include <string>

namespace {

template <size_t N>
void CopyField(char (&field)[N], const std::string& value)
{
	// Longer values are cut to leave room for the terminator: a field of 8 takes 7 bytes.
	size_t length = std::min(value.size(), N - 1);
	memcpy(field, value.data(), length);
	field[length] = '\0';
}

}  // namespace

int32 count_pop_accounts()
{
	return (int32)MailSettings::Load().accounts.size();
}

status_t get_pop_account(mail_pop_account* account, int32 index)
{
	MailSettings settings = MailSettings::Load();
	if (account == nullptr)
		return B_BAD_VALUE;
	if (index < 0 || index >= (int32)settings.accounts.size())
		return B_BAD_INDEX;
	const MailAccountSettings& source = settings.accounts[index];
	CopyField(account->pop_name, source.popUser);
	CopyField(account->pop_host, source.popHost);
	CopyField(account->real_name, source.realName);
	CopyField(account->reply_to, source.replyTo);
	return B_OK;
}
