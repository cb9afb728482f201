#ifndef PLATFORM_SERVER_SDL_SDLGAMECONTROLLERS_H
#define PLATFORM_SERVER_SDL_SDLGAMECONTROLLERS_H

#include <support/SupportDefs.h>

#include <map>

#include <SDL.h>

// The game controllers SDL knows, opened as they are plugged in and closed
// as they go; each change of one's buttons, d-pad or left stick is reported
// to the display server as that controller's controller_button bits.
// SDL thread only.
class SdlGameControllers {
public:
	void Start();
	void Stop();
	// Handles a controller event; false for any other event.
	bool HandleEvent(const SDL_Event& event);

	// SDL reads controllers only when its events are pumped: every few
	// milliseconds while one is open, and a few times after the device
	// folder changed, until SDL has seen a controller come or go. The
	// milliseconds until the next pump SDL needs, -1 for none.
	int NextPumpIn();
	// Readable when the device folder changed (-1 without one to watch);
	// Changed() is called then.
	int ChangeFd() const { return fChangeFd; }
	void Changed();

	// The directions a stick at (x, y) points to, outside the dead zone
	// around its centre (SDL axis values, y down).
	static uint32 StickDirections(int32 x, int32 y);

private:
	void Open(int deviceIndex);
	void Report(SDL_JoystickID id);

	bool fStarted = false;
	std::map<SDL_JoystickID, SDL_GameController*> fOpen;
	int fChangeFd = -1;		// inotify on the input device folder
	uint32 fChangedAt = 0;	// SDL ticks of the last change, 0 for none
	int fLookedAgain = 0;	// of the pumps after that change
};

#endif
