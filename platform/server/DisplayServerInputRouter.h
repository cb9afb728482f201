#ifndef PLATFORM_SERVER_DISPLAYSERVERINPUTROUTER_H
#define PLATFORM_SERVER_DISPLAYSERVERINPUTROUTER_H

#include <server/DisplayServerWindowStack.h>

#include <map>
#include <vector>

// The display server's input: the key, modifier, button and controller
// state, and the delivery of keys, the pointer, the wheel, text and
// controller presses to the window they are meant for, unless a shown modal
// window blocks it (then a press brings the modal window forward). Under the
// server's lock policy (DisplayServer.h): called only with that lock held.
// Events go to the windows' sinks as they happen; the windows whose look
// changed are added to changed, for the backend to hear of once the lock
// is released.
class DisplayServerInputRouter {
public:
	explicit DisplayServerInputRouter(DisplayServerWindowStack& windows);

	// key: 0 to 127; 0 is text that no key typed (bytes).
	void Key(int32 id, int32 key, bool down, bool repeat, const char* bytes,
		std::vector<int32>* changed);
	void ComposingText(int32 id, const char* text, std::vector<int32>* changed);
	void Mouse(int32 id, DisplayServerEvent::Kind kind, BPoint where, uint32 buttons,
		int32 clicks, std::vector<int32>* changed);
	void Wheel(int32 id, float lines);
	void RequestClose(int32 id, std::vector<int32>* changed);
	// Window id is gone: a press it held ends nowhere.
	void WindowRemoved(int32 id);
	void ReleaseAllKeys();

	void ControllerState(int32 controller, uint32 buttons);
	void ControllerRemoved(int32 controller);
	void GetControllerInfo(uint32* buttons, int32* count) const;

	void GetKeyInfo(uint32* modifiers, uint8 states[16]) const;
	uint32 Modifiers() const { return fModifiers; }
	uint32 Buttons() const { return fButtons; }

private:
	bool MakeKeyEvent(int32 key, bool down, bool repeat, const char* bytes,
		DisplayServerEvent* event);
	void FollowKey(int32 key, bool down);
	void DeliverKey(int32 id, const DisplayServerEvent& event, std::vector<int32>* changed);
	void SendMouse(DisplayServerWindow& w, DisplayServerEvent::Kind kind, BPoint where,
		uint32 buttons, int32 clicks);
	void FillKeyEvent(DisplayServerEvent& event) const;
	void ControllersChanged(uint32 before);

	DisplayServerWindowStack& fWindows;
	int32 fPressWindow = 0;	 // the window holding a mouse press
	uint8 fKeyStates[16] = {};
	uint32 fModifiers = 0;
	uint32 fButtons = 0;
	std::map<int32, uint32> fControllers;  // controller_button bits, by controller
};

#endif
