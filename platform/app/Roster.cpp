/*
 * Answers questions about running applications from be_app alone and opens files by spawning
 * xdg-open. Launching by type first compares the type with this application's own signature,
 * ignoring case, and sends the message there on a match; otherwise each ref passes through the
 * single-ref Launch to OpenWithDesktop. There a detached thread reaps the child and reports its
 * exit status to the caller, which waits for a limited time.
 */
#include <app/Roster.h>

#include <app/AppDefs.h>
#include <app/Application.h>
#include <app/Message.h>
#include <app/Messenger.h>
#include <storage/Entry.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

const auto kLaunchWait = std::chrono::seconds(2);

// Held through a shared_ptr by both the waiting caller and the reaping thread, so it lives until
// the later of the two is finished. lock guards done and status.
struct Child {
	std::mutex lock;
	std::condition_variable ended;
	bool done = false;
	int status = 0;
};

// Runs "xdg-open <path>" and judges it by its exit when that comes soon.
status_t OpenWithDesktop(const std::string& path, team_id* team)
{
	// Absolute paths only: nothing a name holds can be taken as an option.
	if (path.empty() || path[0] != '/')
		return B_BAD_VALUE;
	BEntry entry(path.c_str());
	if (!entry.Exists())
		return B_ENTRY_NOT_FOUND;
	std::vector<char*> argv = {const_cast<char*>("xdg-open"), const_cast<char*>(path.c_str()),
		nullptr};
	pid_t pid;
	if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0)
		return B_LAUNCH_FAILED;
	// This is the process id of xdg-open itself, and it is set even if the exit status later turns
	// the result into B_LAUNCH_FAILED.
	if (team != nullptr)
		*team = team_id(pid);
	// The launcher is reaped on a thread of its own, however long it runs.
	auto child = std::make_shared<Child>();
	std::thread([child, pid] {
		int status = 0;
		// A signal can interrupt waitpid before the child has ended, so EINTR alone repeats the
		// call.
		while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
		}
		std::lock_guard<std::mutex> guard(child->lock);
		child->done = true;
		child->status = status;
		child->ended.notify_all();
	}).detach();
	std::unique_lock<std::mutex> guard(child->lock);
	// The predicate also covers a child that ended before this wait began, whose notification
	// would otherwise be missed.
	if (!child->ended.wait_for(guard, kLaunchWait, [&] { return child->done; }))
		return B_OK;
	// A launcher killed by a signal has no exit status and counts as failed.
	return WIFEXITED(child->status) && WEXITSTATUS(child->status) == 0 ? B_OK : B_LAUNCH_FAILED;
}

}	// namespace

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

}	// namespace

const BRoster* be_roster = &sRoster;
