#ifndef PLATFORM_APP_APPINFO_H
#define PLATFORM_APP_APPINFO_H

// What the system knows about a running application.

#include <storage/EntryRef.h>
#include <storage/StorageDefs.h>
#include <support/SupportDefs.h>

enum {
	B_SINGLE_LAUNCH = 0x0,
	B_MULTIPLE_LAUNCH = 0x1,
	B_EXCLUSIVE_LAUNCH = 0x2,
	B_BACKGROUND_APP = 0x4,
	B_ARGV_ONLY = 0x8
};

struct app_info {
	app_info();

	thread_id thread;
	team_id team;
	port_id port;
	uint32 flags;
	entry_ref ref;	// the executable
	char signature[B_MIME_TYPE_LENGTH];
};

#endif
