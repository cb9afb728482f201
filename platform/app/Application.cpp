/*
 * Keeps the application object, the process-wide window list and the pulse thread. The constructor
 * claims be_app; Run then dispatches start-up, loops, closes its queue and quits the windows left
 * over. sWindowsLock guards the list, and code that talks to windows works from a copy of their
 * messengers, so no window is asked or quit with that lock held.
 */
#include <app/Application.h>

#include <app/LooperCore.h>
#include <app/Message.h>
#include <app/QuitSignals.h>
#include <storage/Entry.h>

#include <cstring>
#include <mutex>
#include <strings.h>
#include <unistd.h>
#include <vector>

BApplication* be_app = nullptr;
BMessenger be_app_messenger;

namespace {

// The messenger is made at registration, so a window can be reached later without touching a
// pointer that may be gone.
struct WindowRecord {
	BWindow* window;
	BMessenger messenger;
};

// Never destroyed: window threads may still end while the process exits.
std::mutex& sWindowsLock = *new std::mutex;
std::vector<WindowRecord>& sWindows = *new std::vector<WindowRecord>;
void (*sCursorHook)(bool visible, const void* cursor) = nullptr;

// Returns a copy because sWindowsLock is not recursive: a window unregistering while it is being
// asked or quit needs the same lock.
std::vector<BMessenger> window_messengers()
{
	std::lock_guard<std::mutex> guard(sWindowsLock);
	std::vector<BMessenger> messengers;
	for (const WindowRecord& record : sWindows)
		messengers.push_back(record.messenger);
	return messengers;
}

}  // namespace

app_info::app_info()
	: thread(-1),
	  team(-1),
	  port(-1),
	  flags(0)
{
	signature[0] = '\0';
}

BApplication::BApplication(const char* signature)
	: BApplication(signature, nullptr)
{}

BApplication::BApplication(const char* signature, status_t* error)
	: BLooper("application"),
	  fSignature(signature != nullptr ? signature : "")
{
	// The name must start with "application/", in any case, and have something after it: those 12
	// characters alone are refused, "application/x" passes. It must also be shorter than
	// B_MIME_TYPE_LENGTH, which leaves room for the ending NUL in app_info.
	if (fSignature.size() >= size_t(B_MIME_TYPE_LENGTH)
		|| strncasecmp(fSignature.c_str(), "application/", 12) != 0 || fSignature.size() == 12) {
		fInitStatus = B_BAD_VALUE;
	} else if (be_app != nullptr) {
		fInitStatus = B_ALREADY_RUNNING;
	} else {
		be_app = this;
		be_app_messenger = BMessenger(this);
		app_private::set_quit_signal_target(be_app_messenger);
	}
	if (error != nullptr)
		*error = fInitStatus;
}

BApplication::~BApplication()
{
	// The pulse thread reads this object, so it is stopped before anything else goes.
	SetPulseRate(0);
	_QuitRemainingWindows();
	// An object that failed to start because another was running must not clear that one's
	// globals.
	if (be_app == this) {
		app_private::set_quit_signal_target(BMessenger());
		be_app = nullptr;
		be_app_messenger = BMessenger();
	}
}

status_t BApplication::InitCheck() const
{
	return fInitStatus;
}

const char* BApplication::Signature() const
{
	return fSignature.c_str();
}

thread_id BApplication::Run()
{
	if (fInitStatus != B_OK)
		return fInitStatus;
	while (IsLocked())
		Unlock();
	_AdoptCallingThread();
	// Start-up comes before anything posted meanwhile.
	_DispatchNow(new BMessage(B_READY_TO_RUN));
	_RunLoop();
	// Nothing dispatches from now on: later senders learn it at once.
	_CloseQueue();
	// The application's lock is given back, however deeply nested, before windows are quit: a
	// window thread holding its own lock while waiting for this one could otherwise never be
	// locked.
	while (IsLocked())
		Unlock();
	SetPulseRate(0);
	_QuitRemainingWindows();
	return Thread();
}

void BApplication::Quit()
{
	_RequestStop();
}

// Stops at the first refusal, so windows later in the list are not asked.
bool BApplication::QuitRequested()
{
	for (const BMessenger& window : window_messengers()) {
		// A window that never showed has no thread to answer: it keeps
		// nothing and is quit with the rest.
		std::shared_ptr<app_private::LooperCore> core
			= app_private::find_looper(window._LooperToken());
		if (core == nullptr || core->thread < 0)
			continue;
		BMessage query(app_private::kQuitQuery);
		BMessage reply;
		// A window that is gone, or drops the question, has nothing to keep.
		if (window.SendMessage(&query, &reply) != B_OK || reply.what != B_REPLY)
			continue;
		bool agreed = true;
		reply.FindBool("result", &agreed);
		if (!agreed)
			return false;
	}
	return true;
}

void BApplication::_QuitRemainingWindows()
{
	for (const BMessenger& window : window_messengers()) {
		BLooper* looper = nullptr;
		// Fails for a window that has gone since the list was copied. Success leaves the looper
		// locked, as BLooper::Quit requires of its caller.
		if (!window.LockTarget())
			continue;
		window.Target(&looper);
		if (looper != nullptr)
			looper->Quit();
	}
}

void BApplication::ReadyToRun() {}
void BApplication::AboutRequested() {}
void BApplication::Pulse() {}
void BApplication::ArgvReceived(int32, char**) {}
void BApplication::RefsReceived(BMessage*) {}
void BApplication::AppActivated(bool) {}

void BApplication::DispatchMessage(BMessage* message, BHandler* handler)
{
	if (handler != this) {
		BLooper::DispatchMessage(message, handler);
		return;
	}
	switch (message->what) {
		case B_READY_TO_RUN:
			// Start-up runs once, however often the message arrives. The flag is set first, so
			// IsLaunching is already false inside ReadyToRun.
			if (!fReadyToRunDone) {
				fReadyToRunDone = true;
				ReadyToRun();
			}
			break;
		case B_ABOUT_REQUESTED:
			AboutRequested();
			break;
		case B_PULSE:
			Pulse();
			break;
		case B_REFS_RECEIVED:
			RefsReceived(message);
			break;
		case B_APP_ACTIVATED: {
			bool active = true;
			message->FindBool("active", &active);
			AppActivated(active);
			break;
		}
		case B_ARGV_RECEIVED: {
			int32 argc = 0;
			message->FindInt32("argc", &argc);
			std::vector<char*> argv;
			const char* arg;
			// Stops at the first missing string, whatever argc claims: with argc 3 and two
			// strings, ArgvReceived gets 2 and a null-terminated array. The pointers belong to the
			// message, so a hook must copy what it keeps.
			for (int32 i = 0; i < argc && message->FindString("argv", i, &arg) == B_OK; i++)
				argv.push_back(const_cast<char*>(arg));
			argv.push_back(nullptr);
			ArgvReceived(int32(argv.size()) - 1, argv.data());
			break;
		}
		default:
			BLooper::DispatchMessage(message, handler);
	}
}

status_t BApplication::GetAppInfo(app_info* info) const
{
	if (info == nullptr)
		return B_BAD_VALUE;
	char path[4096];
	// readlink adds no NUL, so one byte is held back for it.
	ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
	if (length <= 0)
		return B_ENTRY_NOT_FOUND;
	path[length] = '\0';
	entry_ref ref;
	status_t status = get_ref_for_path(path, &ref);
	if (status != B_OK)
		return status;
	// Filled in only after every check has passed, so a failed call leaves the caller's structure
	// as it was.
	info->thread = Thread();
	info->team = current_team();
	info->port = _LooperToken();
	info->flags = B_MULTIPLE_LAUNCH;
	info->ref = ref;
	strncpy(info->signature, fSignature.c_str(), sizeof(info->signature) - 1);
	info->signature[sizeof(info->signature) - 1] = '\0';
	return B_OK;
}

bool BApplication::IsLaunching() const
{
	return !fReadyToRunDone;
}

int32 BApplication::CountWindows() const
{
	std::lock_guard<std::mutex> guard(sWindowsLock);
	return int32(sWindows.size());
}

// Indexes follow registration order and close up when a window leaves: after index 0 goes, the old
// 1 is the new 0.
BWindow* BApplication::WindowAt(int32 index) const
{
	std::lock_guard<std::mutex> guard(sWindowsLock);
	if (index < 0 || size_t(index) >= sWindows.size())
		return nullptr;
	return sWindows[size_t(index)].window;
}

void BApplication::_RegisterWindow(BWindow* window, BLooper* looper)
{
	if (window == nullptr || looper == nullptr)
		return;
	std::lock_guard<std::mutex> guard(sWindowsLock);
	sWindows.push_back(WindowRecord{window, BMessenger(looper)});
}

void BApplication::_UnregisterWindow(BWindow* window)
{
	std::lock_guard<std::mutex> guard(sWindowsLock);
	for (auto it = sWindows.begin(); it != sWindows.end(); ++it) {
		if (it->window == window) {
			sWindows.erase(it);
			return;
		}
	}
}

void BApplication::SetPulseRate(bigtime_t rate)
{
	// The old thread is waited for before fPulseRate changes, because the task reads the rate
	// without a lock.
	if (fPulseThread >= 0) {
		fPulseStop = true;
		wait_for_thread(fPulseThread, nullptr);
		fPulseThread = -1;
	}
	fPulseRate = rate;
	if (rate <= 0)
		return;
	fPulseStop = false;
	fPulseThread = spawn_thread(_PulseTask, "pulse", B_NORMAL_PRIORITY, this);
	if (fPulseThread >= 0)
		resume_thread(fPulseThread);
}

// Posts B_PULSE at the rate; the wait is cut into short steps so that
// stopping never waits a whole period.
int32 BApplication::_PulseTask(void* data)
{
	auto* app = static_cast<BApplication*>(data);
	BMessenger target(app);
	bigtime_t next = system_time() + app->fPulseRate;
	while (!app->fPulseStop) {
		bigtime_t now = system_time();
		if (now < next) {
			snooze(std::min<bigtime_t>(next - now, 10000));
			continue;
		}
		// Counting from the due time keeps pulses from drifting. A late thread drops missed pulses
		// instead of sending a burst: at rate 100000, due at 500000 but woken at 750000, next
		// becomes 600000, which is past, so it is set to 850000.
		next += app->fPulseRate;
		if (next < now)
			next = now + app->fPulseRate;
		target.SendMessage(B_PULSE);
	}
	return 0;
}

// The desktop draws the standard cursors itself; their data (size 16,
// depth 1, hot spot) only names them.
const unsigned char B_HAND_CURSOR[] = {16, 1, 2, 2};
const unsigned char B_CURSOR_SYSTEM_DEFAULT[] = {16, 1, 0, 0};
const unsigned char B_FOLLOW_LINK_CURSOR[] = {16, 1, 5, 0};

void BApplication::ShowCursor()
{
	fCursorHidden = false;
	if (sCursorHook != nullptr)
		sCursorHook(true, fCursor);
}

void BApplication::HideCursor()
{
	fCursorHidden = true;
	if (sCursorHook != nullptr)
		sCursorHook(false, fCursor);
}

void BApplication::SetCursor(const void* cursor)
{
	// Only the pointer is kept, so the data must outlive its use as the cursor. Setting one while
	// hidden does not show it.
	fCursor = cursor;
	if (sCursorHook != nullptr)
		sCursorHook(!fCursorHidden, fCursor);
}

bool BApplication::IsCursorHidden() const
{
	return fCursorHidden;
}

void BApplication::_SetCursorHook(void (*hook)(bool visible, const void* cursor))
{
	sCursorHook = hook;
	// A new hook hears the present state at once, so a cursor set before it was installed is not
	// lost.
	if (hook != nullptr && be_app != nullptr)
		hook(!be_app->fCursorHidden, be_app->fCursor);
}
