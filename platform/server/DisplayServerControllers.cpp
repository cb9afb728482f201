// Game controllers in the display server: the state of each one plugged in,
// folded together, and their presses handed to the active window.
#include <server/DisplayServer.h>

#include <kernel/OS.h>

namespace {

uint32 Folded(const std::map<int32, uint32>& controllers)
{
	uint32 buttons = 0;
	for (const auto& [id, held] : controllers)
		buttons |= held;
	return buttons;
}

}  // namespace

void DisplayServer::ControllerState(int32 controller, uint32 buttons)
{
	std::lock_guard<std::mutex> lock(fLock);
	const uint32 before = Folded(fControllers);
	fControllers[controller] = buttons;
	ControllersChanged(before);
}

void DisplayServer::ControllerRemoved(int32 controller)
{
	std::lock_guard<std::mutex> lock(fLock);
	fControllers.erase(controller);
}

// With the lock held: each button that went down goes to the active window.
void DisplayServer::ControllersChanged(uint32 before)
{
	const uint32 pressed = Folded(fControllers) & ~before;
	DisplayServerWindow* window = fWindows.Find(fWindows.Active());
	if (pressed == 0 || window == nullptr)
		return;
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

void DisplayServer::GetControllerInfo(uint32* buttons, int32* count) const
{
	std::lock_guard<std::mutex> lock(fLock);
	*buttons = fWindows.Active() != 0 ? Folded(fControllers) : 0;
	*count = int32(fControllers.size());
}
