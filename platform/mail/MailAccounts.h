#ifndef PLATFORM_MAIL_MAILACCOUNTS_H
#define PLATFORM_MAIL_MAILACCOUNTS_H

// The mail accounts of the system, as the mail settings file lists them.

#include <support/SupportDefs.h>

struct mail_pop_account {
	char pop_name[64];
	char pop_host[64];
	char real_name[128];
	char reply_to[128];
};

// The number of accounts in the mail settings.
int32 count_pop_accounts();

// Fills account with the account at index (0 is the first); its texts are
// always NUL-terminated, cut when longer than their field. B_OK, or
// B_BAD_INDEX when there is no such account.
status_t get_pop_account(mail_pop_account* account, int32 index = 0);

#endif
