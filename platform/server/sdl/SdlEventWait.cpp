#include <server/sdl/SdlEventWait.h>

#include <cstdint>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#ifdef PLATFORM_HAS_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

SdlEventWait::~SdlEventWait()
{
	Stop();
	if (fWakeFd >= 0)
		close(fWakeFd);
}

void SdlEventWait::Start()
{
	fOwner = std::this_thread::get_id();
	fWakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
#ifdef PLATFORM_HAS_X11
	const char* driver = SDL_GetCurrentVideoDriver();
	fOnX = fWakeFd >= 0 && driver != nullptr && std::strcmp(driver, "x11") == 0;
#endif
	if (!fOnX)
		fWakeEvent = SDL_RegisterEvents(1);
	fWatching = true;
	SDL_AddEventWatch(&SdlEventWait::WatchEvent, this);
}

void SdlEventWait::Stop()
{
	if (fWatching)
		SDL_DelEventWatch(&SdlEventWait::WatchEvent, this);
	fWatching = false;
}

void SdlEventWait::Watch(SDL_Window* window)
{
#ifdef PLATFORM_HAS_X11
	if (!fOnX || fXDisplay != nullptr || window == nullptr)
		return;
	SDL_SysWMinfo info;
	SDL_VERSION(&info.version);
	if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
		fXDisplay = info.info.x11.display;
		fXFd = XConnectionNumber(info.info.x11.display);
	}
#else
	(void)window;
#endif
}

// SDL calls this for every event that enters its queue, on the thread that
// puts it there: those from elsewhere than the SDL thread must wake it.
int SdlEventWait::WatchEvent(void* userData, SDL_Event* event)
{
	SdlEventWait* wait = static_cast<SdlEventWait*>(userData);
	if (event->type != wait->fWakeEvent.load(std::memory_order_relaxed)
		&& std::this_thread::get_id() != wait->fOwner)
		wait->Wake();
	return 0;
}

void SdlEventWait::Wake()
{
	if (fWakeFd >= 0) {
		const uint64_t one = 1;
		ssize_t written = write(fWakeFd, &one, sizeof(one));
		(void)written;	// a full counter wakes the thread as well
	}
	const uint32 event = fWakeEvent.load(std::memory_order_relaxed);
	if (event != 0 && event != uint32(-1)) {
		SDL_Event wake{};
		wake.type = event;
		SDL_PushEvent(&wake);
	}
}

// Events SDL queued while the thread worked (a window shown, resized), and
// those the X library read from the connection meanwhile (while waiting for
// a reply), are no longer on the descriptor. Asking the library sends what
// it holds and takes in what arrived.
bool SdlEventWait::SomethingWaits()
{
	if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
		return true;
#ifdef PLATFORM_HAS_X11
	if (fXDisplay != nullptr && XPending(static_cast<Display*>(fXDisplay)) > 0) {
		fDesktopSpoke = true;
		return true;
	}
#endif
	return false;
}

bool SdlEventWait::Wait(int timeoutMs, int alsoFd)
{
	fDesktopSpoke = false;
	if (fOnX)
		return WaitForDescriptors(SomethingWaits() ? 0 : timeoutMs, alsoFd);
	if (!SomethingWaits())
		SDL_WaitEventTimeout(nullptr, timeoutMs < 0 ? -1 : timeoutMs);
	DrainWakeUps();
	return false;
}

bool SdlEventWait::WaitForDescriptors(int timeoutMs, int alsoFd)
{
	// A negative descriptor is left out by poll itself. With something
	// waiting already, the poll only looks.
	pollfd fds[3] = {{fWakeFd, POLLIN, 0}, {alsoFd, POLLIN, 0}, {fXFd, POLLIN, 0}};
	if (poll(fds, 3, timeoutMs) <= 0)
		return false;
	if (fds[0].revents != 0)
		DrainWakeUps();
	fDesktopSpoke = fDesktopSpoke || fds[2].revents != 0;
	return fds[1].revents != 0;
}

void SdlEventWait::DrainWakeUps()
{
	uint64_t count = 0;
	if (fWakeFd >= 0) {
		ssize_t got = read(fWakeFd, &count, sizeof(count));
		(void)got;	// nothing to read: nobody woke us
	}
}
