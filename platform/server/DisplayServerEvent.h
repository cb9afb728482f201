#ifndef PLATFORM_SERVER_DISPLAYSERVEREVENT_H
#define PLATFORM_SERVER_DISPLAYSERVEREVENT_H

#include <support/SupportDefs.h>
#include <graphics/Point.h>

// What the display server tells a window. The window turns it into the
// message the interface kit promises and posts that to its own queue.
struct DisplayServerEvent {
	enum Kind {
		KEY_DOWN,
		KEY_UP,
		MOUSE_DOWN,
		MOUSE_UP,
		MOUSE_MOVED,
		MOUSE_EXITED,  // the pointer left the window
		MOUSE_WHEEL,
		ACTIVATED,
		CLOSE_REQUESTED,
		SCREEN_CHANGED,
		CONTROLLER_DOWN,
		TEXT_COMPOSING	// the input method's pre-edit text changed
	};

	Kind kind = KEY_DOWN;
	bigtime_t when = 0;
	int32 key = 0;	// raw key number
	uint32 modifiers = 0;
	char bytes[8] = {};		// UTF-8 of the key, NUL-terminated
	int32 rawChar = 0;		// the key's character without modifiers
	uint8 states[16] = {};	// key state after the event
	bool repeat = false;
	BPoint where;  // window coordinates
	uint32 buttons = 0;
	int32 clicks = 0;
	float wheel = 0;  // lines down (negative: up)
	bool active = false;
	uint32 controllerButton = 0;  // CONTROLLER_DOWN: the controller_button
	char composing[32] = {};	  // TEXT_COMPOSING: UTF-8, empty once it ends
};

// Receives the server's events for one window. Called on the server's or a
// test's thread with the server's lock held: implementations only queue.
class DisplayServerEventSink {
public:
	virtual ~DisplayServerEventSink() = default;
	virtual void DisplayEventArrived(const DisplayServerEvent& event) = 0;
};

#endif
