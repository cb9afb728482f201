#ifndef PLATFORM_SERVER_SDL_SDLEVENTWAIT_H
#define PLATFORM_SERVER_SDL_SDLEVENTWAIT_H

#include <support/SupportDefs.h>

#include <atomic>
#include <thread>

#include <SDL.h>

// How the SDL thread sleeps until something happens: on X it polls the
// connection to the X server and a wake-up descriptor of its own that other
// threads write to, for no longer than the next deadline its owner asked
// for; elsewhere it waits in SDL for an event, and a wake-up is an event
// pushed to SDL's queue. Events that SDL takes from another thread (a
// controller plugged in, a sound device found) wake it too.
// Start, Watch and Wait on the SDL thread; Wake from any thread.
class SdlEventWait {
public:
	SdlEventWait() = default;
	~SdlEventWait();

	SdlEventWait(const SdlEventWait&) = delete;
	SdlEventWait& operator=(const SdlEventWait&) = delete;

	// After SDL's video is up, on the thread that pumps its events.
	void Start();
	// The X connection is found through SDL's first window.
	void Watch(SDL_Window* window);
	// Sleeps until a wake-up, input from the desktop, `alsoFd` (when not
	// negative) has something to read, or `timeoutMs` passed (never when
	// negative); returns at once when something is waiting. SDL's events are
	// pumped by the caller afterwards. True when `alsoFd` is readable.
	bool Wait(int timeoutMs, int alsoFd = -1);
	void Wake();
	// The desktop sent something since the last Wait: SDL may hold some of
	// it back for a while (a focus change settling) and must look again.
	bool DesktopSpoke() const { return fDesktopSpoke; }
	// Leaves SDL's event watch; after it no other thread wakes this one.
	void Stop();

private:
	static int WatchEvent(void* userData, SDL_Event* event);
	bool SomethingWaits();
	bool WaitForDescriptors(int timeoutMs, int alsoFd);
	void DrainWakeUps();

	int fWakeFd = -1;
	// SDL's own wake-up event, for video drivers other than X; 0 until Start.
	std::atomic<uint32> fWakeEvent{0};
	bool fOnX = false;
	bool fWatching = false;
	void* fXDisplay = nullptr;	// the X connection, once a window showed it
	int fXFd = -1;
	std::thread::id fOwner;
	bool fDesktopSpoke = false;
};

#endif
