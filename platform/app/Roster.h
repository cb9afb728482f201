#ifndef PLATFORM_APP_ROSTER_H
#define PLATFORM_APP_ROSTER_H

// The running applications and the launching of others (be_roster).
// The only application this process can see running is its own be_app.
// Documents are opened in the desktop's preferred application for their
// type through xdg-open, each file's path handed over as one argument,
// never through a shell:
//
//   #include <app/Roster.h>
//
//   BMessage refs(B_REFS_RECEIVED);
//   refs.AddRef("refs", &fileRef);
//   if (be_roster->IsRunning("application/x-vnd.Be-STEE"))
//       BMessenger("application/x-vnd.Be-STEE").SendMessage(&refs);
//   else
//       be_roster->Launch("text/plain", &refs);
//
// Launch waits up to two seconds for xdg-open: when it has ended by then its
// exit status decides (B_LAUNCH_FAILED unless 0); a launcher still running
// then has started the application and is left to finish on its own.

#include <app/AppInfo.h>
#include <support/SupportDefs.h>

class BMessage;

class BRoster {
public:
	BRoster();

	bool IsRunning(const char* signature) const;
	team_id TeamFor(const char* signature) const;
	status_t GetAppInfo(const char* signature, app_info* info) const;

	// Starts the preferred application for mimeType on the files under
	// "refs" of message. When mimeType is the signature of this running
	// application, message goes to it instead (B_ALREADY_RUNNING).
	// B_BAD_VALUE without a type or without files to open.
	status_t Launch(const char* mimeType, BMessage* message = nullptr,
		team_id* team = nullptr) const;
	// Opens the file ref names in its preferred application.
	status_t Launch(const entry_ref* ref, const BMessage* message = nullptr,
		team_id* team = nullptr) const;
};

extern const BRoster* be_roster;

#endif
