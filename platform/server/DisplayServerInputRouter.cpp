/*
 * Turns raw input into DisplayServerEvents and sends them to windows through the window stack. A
 * key first updates the shared key and modifier state, then becomes an event, then passes the
 * modal check in DeliverKey; composing text joins at that last step. Pointer events record the
 * buttons, settle raising and the press window, and end in SendMouse, which stores the position
 * that Wheel later reads. Controllers are folded into one set of buttons, and only bits new to
 * that set are sent. Key and controller state is kept even when no window receives an event.
 */
#include <server/DisplayServerInputRouter.h>

#include <graphics/InputDefs.h>
#include <kernel/OS.h>
#include <server/DisplayServerKeymap.h>

#include <cstring>

DisplayServerInputRouter::DisplayServerInputRouter(DisplayServerWindowStack& windows)
	: fWindows(windows)
{
}

void DisplayServerInputRouter::Key(int32 id, int32 key, bool down, bool repeat, const char* bytes,
	std::vector<int32>* changed)
{
	DisplayServerEvent event;
	if (MakeKeyEvent(key, down, repeat, bytes, &event))
		DeliverKey(id, event, changed);
}

void DisplayServerInputRouter::ComposingText(int32 id, const char* text, std::vector<int32>* changed)
{
	DisplayServerEvent event;
	event.kind = DisplayServerEvent::TEXT_COMPOSING;
	// Cut at a character's start, so the text stays valid UTF-8.
	size_t length = text != nullptr ? strnlen(text, sizeof(event.composing) - 1) : 0;
	// With 30 ASCII bytes and then a three-byte character, length starts at 31, where text holds a
	// continuation byte; one step back reaches the lead byte, and 30 bytes are copied. Text that
	// fits ends at its NUL and is not shortened.
	while (length > 0 && text[length] != '\0' && (uint8(text[length]) & 0xc0) == 0x80)
		length--;
	if (length > 0)
		std::memcpy(event.composing, text, length);
	DeliverKey(id, event, changed);
}

void DisplayServerInputRouter::DeliverKey(int32 id, const DisplayServerEvent& event,
	std::vector<int32>* changed)
{
	DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return;
	// Releases and composing text for a blocked window are dropped without raising anything. The
	// key state has already been updated by then.
	if (int32 modal = fWindows.ModalBlocking(id)) {
		// The keyboard is on a blocked window: the modal one comes forward.
		if (event.kind == DisplayServerEvent::KEY_DOWN)
			fWindows.Raise(modal, changed);
		return;
	}
	DisplayServerWindowStack::Send(*w, event);
}

// States are packed eight keys to a byte, highest bit first: key 0x3c (60) is bit 0x08 of byte 7.
// The key must lie in 0 to 127, or the index leaves the array.
void DisplayServerInputRouter::FollowKey(int32 key, bool down)
{
	// Key 0 is text that no key of the map typed: it has no state.
	const uint8 bit = uint8(0x80 >> (key % 8));
	if (key != 0 && down)
		fKeyStates[key / 8] |= bit;
	else if (key != 0)
		fKeyStates[key / 8] &= uint8(~bit);

	const uint32 modifier = DisplayServerKeymap::ModifierForKey(key);
	if (modifier == 0)
		return;
	if (down) {
		fModifiers |= modifier;
		return;
	}
	// This clears the general bit along with the side's own. With both shifts down, releasing the
	// left one leaves B_RIGHT_SHIFT_KEY set, and the loop below restores B_SHIFT_KEY from it.
	fModifiers &= ~modifier;
	// The general bit stays while the key on the other side is down.
	static constexpr uint32 kPairs[][3] = {
		{B_SHIFT_KEY, B_LEFT_SHIFT_KEY, B_RIGHT_SHIFT_KEY},
		{B_CONTROL_KEY, B_LEFT_CONTROL_KEY, B_RIGHT_CONTROL_KEY},
		{B_COMMAND_KEY, B_LEFT_COMMAND_KEY, B_RIGHT_COMMAND_KEY},
		{B_OPTION_KEY, B_LEFT_OPTION_KEY, B_RIGHT_OPTION_KEY}};
	for (const auto& pair : kPairs) {
		if ((fModifiers & (pair[1] | pair[2])) != 0)
			fModifiers |= pair[0];
	}
}

bool DisplayServerInputRouter::MakeKeyEvent(int32 key, bool down, bool repeat, const char* bytes,
	DisplayServerEvent* made)
{
	// The state comes first, so that the event carries the modifiers and key states after this
	// key, and so that keys which make no event are still followed.
	FollowKey(key, down);
	if (DisplayServerKeymap::ModifierForKey(key) != 0)
		bytes = nullptr;

	DisplayServerEvent& event = *made;
	event.kind = down ? DisplayServerEvent::KEY_DOWN : DisplayServerEvent::KEY_UP;
	FillKeyEvent(event);
	event.key = key;
	event.repeat = repeat;
	const bool shifted = (fModifiers & B_SHIFT_KEY) != 0;
	event.rawChar = uint8(DisplayServerKeymap::CharForKey(key, false));
	// Given bytes are taken as they are, without the control mapping below. At most 7 are copied,
	// so the zeroed last byte of a fresh event stays the terminator.
	if (bytes != nullptr) {
		std::strncpy(event.bytes, bytes, sizeof(event.bytes) - 1);
	} else if (char c = DisplayServerKeymap::CharForKey(key, shifted)) {
		// Control with a letter gives the control character, as a terminal would.
		if ((fModifiers & B_CONTROL_KEY) != 0 && c >= 'a' && c <= 'z')
			c = char(c - 'a' + 1);
		else if ((fModifiers & B_CONTROL_KEY) != 0 && c >= 'A' && c <= 'Z')
			c = char(c - 'A' + 1);
		// Control with c gives 'c' - 'a' + 1 = 3, and with shift held as well 'C' gives the same
		// 3.
		event.bytes[0] = c;
	}
	if (event.bytes[0] == '\0' && DisplayServerKeymap::ModifierForKey(key) != 0) {
		// Modifier keys alone make no key messages, only state.
		return false;
	}
	// These keys have no character in the keymap. They all share B_FUNCTION_KEY as their byte, and
	// event.key tells them apart.
	if (event.bytes[0] == '\0' && key >= 0x02 && key <= 0x10)
		event.bytes[0] = B_FUNCTION_KEY;
	return event.bytes[0] != '\0';
}

void DisplayServerInputRouter::FillKeyEvent(DisplayServerEvent& event) const
{
	event.when = system_time();
	event.modifiers = fModifiers;
	std::memcpy(event.states, fKeyStates, sizeof(fKeyStates));
}

void DisplayServerInputRouter::Mouse(int32 id, DisplayServerEvent::Kind kind, BPoint where,
	uint32 buttons, int32 clicks, std::vector<int32>* changed)
{
	DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return;
	// Recorded before the modal check, so Buttons() stays current even when the event itself is
	// dropped.
	fButtons = buttons;
	const bool press = kind == DisplayServerEvent::MOUSE_DOWN;
	const bool release = kind == DisplayServerEvent::MOUSE_UP;
	// A press that began before the modal window showed still ends.
	const int32 modal = fWindows.ModalBlocking(id);
	if (modal != 0 && !(release && fPressWindow == id)) {
		if (press)
			fWindows.Raise(modal, changed);
		return;
	}
	if (press && (fWindows.Active() != id || !fWindows.Focused()) && w->visible)
		fWindows.Raise(id, changed);
	if (press)
		fPressWindow = id;
	else if (release)
		fPressWindow = 0;
	SendMouse(*w, kind, where, buttons, clicks);
}

void DisplayServerInputRouter::SendMouse(DisplayServerWindow& w, DisplayServerEvent::Kind kind,
	BPoint where, uint32 buttons, int32 clicks)
{
	// Leaving keeps the last position: the pointer is nowhere in the window.
	if (kind == DisplayServerEvent::MOUSE_EXITED)
		where = w.mouse;
	// Wheel events arrive without a position and use this one.
	w.mouse = where;
	DisplayServerEvent event;
	event.kind = kind;
	event.when = system_time();
	event.modifiers = fModifiers;
	event.where = where;
	event.buttons = buttons;
	event.clicks = clicks;
	DisplayServerWindowStack::Send(w, event);
}

void DisplayServerInputRouter::Wheel(int32 id, float lines)
{
	DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr || fWindows.ModalBlocking(id) != 0)
		return;
	DisplayServerEvent event;
	event.kind = DisplayServerEvent::MOUSE_WHEEL;
	event.when = system_time();
	event.modifiers = fModifiers;
	event.where = w->mouse;
	event.wheel = lines;
	DisplayServerWindowStack::Send(*w, event);
}

void DisplayServerInputRouter::RequestClose(int32 id, std::vector<int32>* changed)
{
	DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return;
	// A blocked window is still asked (a window waiting on its alert
	// hears it once the alert is answered); its modal window comes forward.
	if (int32 modal = fWindows.ModalBlocking(id))
		fWindows.Raise(modal, changed);
	DisplayServerEvent event;
	event.kind = DisplayServerEvent::CLOSE_REQUESTED;
	event.when = system_time();
	DisplayServerWindowStack::Send(*w, event);
}

void DisplayServerInputRouter::WindowRemoved(int32 id)
{
	if (fPressWindow == id)
		fPressWindow = 0;
}

// Only the state is cleared: no KEY_UP events are sent, and mouse buttons and controllers stay as
// they were.
void DisplayServerInputRouter::ReleaseAllKeys()
{
	std::memset(fKeyStates, 0, sizeof(fKeyStates));
	fModifiers = 0;
}

void DisplayServerInputRouter::GetKeyInfo(uint32* modifiers, uint8 states[16]) const
{
	if (modifiers != nullptr)
		*modifiers = fModifiers;
	if (states != nullptr)
		std::memcpy(states, fKeyStates, sizeof(fKeyStates));
}

namespace {

// A button held on several controllers counts once: 0x1 and 0x3 fold to 0x3.
uint32 Folded(const std::map<int32, uint32>& controllers)
{
	uint32 buttons = 0;
	for (const auto& [id, held] : controllers)
		buttons |= held;
	return buttons;
}

}  // namespace

void DisplayServerInputRouter::ControllerState(int32 controller, uint32 buttons)
{
	// Must be taken before the new state is stored, or no press would show as a difference. A
	// button already held on another controller makes no new press.
	const uint32 before = Folded(fControllers);
	fControllers[controller] = buttons;
	ControllersChanged(before);
}

void DisplayServerInputRouter::ControllerRemoved(int32 controller)
{
	// Removing a controller can only take bits away, so there is no press to send.
	fControllers.erase(controller);
}

// Each button that went down goes to the active window.
void DisplayServerInputRouter::ControllersChanged(uint32 before)
{
	// With 0x1 held before and 0x5 now, pressed is 0x4. Releases leave it 0 and send nothing.
	const uint32 pressed = Folded(fControllers) & ~before;
	DisplayServerWindow* window = fWindows.Find(fWindows.Active());
	if (pressed == 0 || window == nullptr)
		return;
	// The test for 0 ends the loop after the top bit: shifting it out gives 0, which would
	// otherwise stay at or below pressed forever.
	for (uint32 button = 1; button != 0 && button <= pressed; button <<= 1) {
		if ((pressed & button) == 0)
			continue;
		DisplayServerEvent event;
		event.kind = DisplayServerEvent::CONTROLLER_DOWN;
		event.when = system_time();
		event.controllerButton = button;
		DisplayServerWindowStack::Send(*window, event);
	}
}

void DisplayServerInputRouter::GetControllerInfo(uint32* buttons, int32* count) const
{
	*buttons = fWindows.Active() != 0 ? Folded(fControllers) : 0;
	*count = int32(fControllers.size());
}
