#include <app/Roster.h>

#include <app/AppDefs.h>
#include <app/Application.h>
#include <app/DesktopCommand.h>
#include <app/Message.h>
#include <app/Messenger.h>
#include <storage/Entry.h>

#include <string>
#include <strings.h>

namespace {

// Runs "xdg-open <path>".
status_t OpenWithDesktop(const std::string& path, team_id* team)
{
	// Absolute paths only: nothing a name holds can be taken as an option.
	if (path.empty() || path[0] != '/')
		return B_BAD_VALUE;
	BEntry entry(path.c_str());
	if (!entry.Exists())
		return B_ENTRY_NOT_FOUND;
	return run_desktop_command({"xdg-open", path}, team);
}

}  // namespace

BRoster::BRoster() = default;

bool BRoster::IsRunning(const char* signature) const
{
	return signature != nullptr && be_app != nullptr
		&& strcasecmp(signature, be_app->Signature()) == 0;
}

team_id BRoster::TeamFor(const char* signature) const
{
	return IsRunning(signature) ? current_team() : B_ERROR;
}

status_t BRoster::GetAppInfo(const char* signature, app_info* info) const
{
	if (info == nullptr)
		return B_BAD_VALUE;
	if (!IsRunning(signature))
		return B_ERROR;
	return be_app->GetAppInfo(info);
}

status_t BRoster::Launch(const char* mimeType, BMessage* message, team_id* team) const
{
	if (mimeType == nullptr)
		return B_BAD_VALUE;
	if (IsRunning(mimeType)) {
		if (team != nullptr)
			*team = current_team();
		if (message != nullptr)
			BMessenger(mimeType).SendMessage(message);
		return B_ALREADY_RUNNING;
	}
	entry_ref ref;
	if (message == nullptr || message->FindRef("refs", &ref) != B_OK)
		return B_BAD_VALUE;
	// Starts again at index 0, as the lookup above only proved that a first ref exists. The first
	// failure ends the loop with earlier files already opened; team is left with the last launcher
	// started.
	for (int32 i = 0; message->FindRef("refs", i, &ref) == B_OK; i++) {
		status_t status = Launch(&ref, nullptr, team);
		if (status != B_OK)
			return status;
	}
	return B_OK;
}

status_t BRoster::Launch(const entry_ref* ref, const BMessage*, team_id* team) const
{
	if (ref == nullptr)
		return B_BAD_VALUE;
	return OpenWithDesktop(ref->Path(), team);
}

namespace {

const BRoster sRoster;

}  // namespace

const BRoster* be_roster = &sRoster;
