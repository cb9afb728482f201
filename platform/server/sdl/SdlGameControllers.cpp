/*
 * Turns SDL controller events into button masks for the display server and works out when SDL must
 * next be pumped. Plug and unplug events fill and empty fOpen, keyed by SDL's instance id, while
 * button and axis events make Report send that controller's whole state. Changed begins a short
 * series of further looks, which NextPumpIn times while no controller is open.
 */
#include <server/sdl/SdlGameControllers.h>

#include <graphics/InputDefs.h>
#include <server/DisplayServer.h>
#include <server/sdl/SdlSubsystems.h>

#include <algorithm>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// About a quarter of the stick's travel: a stick at rest never steers.
const int32 kDeadZone = 8000;

// How often an open controller is read: about a frame at 100 Hz.
const int kReadEveryMs = 10;
// After the device folder changed, when SDL looks again (ms after the
// change): the desktop's device manager may announce a device a while
// after its file appeared.
const uint32 kLookAgainAfter[] = {50, 250, 1000, 3000};

const struct {
	SDL_GameControllerButton button;
	uint32 bit;
} kButtons[] = {
	{SDL_CONTROLLER_BUTTON_DPAD_LEFT, B_CONTROLLER_LEFT},
	{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, B_CONTROLLER_RIGHT},
	{SDL_CONTROLLER_BUTTON_DPAD_UP, B_CONTROLLER_UP},
	{SDL_CONTROLLER_BUTTON_DPAD_DOWN, B_CONTROLLER_DOWN},
	{SDL_CONTROLLER_BUTTON_A, B_CONTROLLER_A},
	{SDL_CONTROLLER_BUTTON_B, B_CONTROLLER_B},
	{SDL_CONTROLLER_BUTTON_X, B_CONTROLLER_X},
	{SDL_CONTROLLER_BUTTON_Y, B_CONTROLLER_Y},
	{SDL_CONTROLLER_BUTTON_BACK, B_CONTROLLER_BACK},
	{SDL_CONTROLLER_BUTTON_START, B_CONTROLLER_START},
};

}  // namespace

void SdlGameControllers::Start()
{
	// Without controller support the program simply has no controllers.
	fStarted = SdlStartSubsystem(SDL_INIT_GAMECONTROLLER);
	// Those plugged in already arrive as SDL_CONTROLLERDEVICEADDED events.
	if (!fStarted)
		return;
	fChangeFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
	// IN_ATTRIB also catches a later change of permissions, which can be what makes a new device
	// file readable.
	if (fChangeFd >= 0
		&& inotify_add_watch(fChangeFd, "/dev/input", IN_CREATE | IN_DELETE | IN_ATTRIB) < 0) {
		close(fChangeFd);
		fChangeFd = -1;
	}
}

void SdlGameControllers::Changed()
{
	char events[1024];
	// What the events say does not matter, but they must be read until none is left, or the
	// descriptor stays readable and the wait returns at once.
	while (read(fChangeFd, events, sizeof(events)) > 0) {
	}
	// Zero stands for no change, so a tick count of zero is stored as 1.
	fChangedAt = std::max<uint32>(1, SDL_GetTicks());
	fLookedAgain = 0;
}

int SdlGameControllers::NextPumpIn()
{
	if (!fOpen.empty())
		return kReadEveryMs;
	const int looks = int(sizeof(kLookAgainAfter) / sizeof(kLookAgainAfter[0]));
	if (fChangedAt == 0)
		return -1;
	const uint32 since = SDL_GetTicks() - fChangedAt;
	// Looks whose time has passed are skipped together: 60 ms after a change the 50 ms look is
	// behind, the next is at 250, and the result is 190.
	while (fLookedAgain < looks && since >= kLookAgainAfter[fLookedAgain])
		fLookedAgain++;
	if (fLookedAgain == looks) {
		fChangedAt = 0;
		return -1;
	}
	return int(kLookAgainAfter[fLookedAgain] - since);
}

void SdlGameControllers::Stop()
{
	for (auto& [id, controller] : fOpen) {
		// Each removal is reported and each controller closed before the subsystem stops, as the
		// handles belong to it.
		DisplayServer::Get().ControllerRemoved(id);
		SDL_GameControllerClose(controller);
	}
	fOpen.clear();
	if (fChangeFd >= 0)
		close(fChangeFd);
	fChangeFd = -1;
	if (fStarted)
		SdlStopSubsystem(SDL_INIT_GAMECONTROLLER);
	fStarted = false;
}

bool SdlGameControllers::HandleEvent(const SDL_Event& event)
{
	switch (event.type) {
		case SDL_CONTROLLERDEVICEADDED:
			// Here `which` is a device index; in the other controller events it is the instance id
			// that keys fOpen.
			Open(event.cdevice.which);
			return true;
		case SDL_CONTROLLERDEVICEREMOVED: {
			auto found = fOpen.find(event.cdevice.which);
			if (found != fOpen.end()) {
				SDL_GameControllerClose(found->second);
				fOpen.erase(found);
				DisplayServer::Get().ControllerRemoved(event.cdevice.which);
			}
			return true;
		}
		case SDL_CONTROLLERBUTTONDOWN:
		case SDL_CONTROLLERBUTTONUP:
			Report(event.cbutton.which);
			return true;
		case SDL_CONTROLLERAXISMOTION:
			Report(event.caxis.which);
			return true;
		default:
			return false;
	}
}

uint32 SdlGameControllers::StickDirections(int32 x, int32 y)
{
	uint32 directions = 0;
	// The limits themselves are still at rest: (-12000, 8000) gives left alone.
	if (x < -kDeadZone)
		directions |= B_CONTROLLER_LEFT;
	else if (x > kDeadZone)
		directions |= B_CONTROLLER_RIGHT;
	if (y < -kDeadZone)
		directions |= B_CONTROLLER_UP;
	else if (y > kDeadZone)
		directions |= B_CONTROLLER_DOWN;
	return directions;
}

void SdlGameControllers::Open(int deviceIndex)
{
	SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
	if (controller == nullptr)
		return;
	const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
	if (fOpen.count(id) != 0) {
		// SDL counts opens of one device, so closing here gives back only the extra one.
		SDL_GameControllerClose(controller);
		return;
	}
	fOpen[id] = controller;
	Report(id);
}

void SdlGameControllers::Report(SDL_JoystickID id)
{
	auto found = fOpen.find(id);
	if (found == fOpen.end())
		return;
	SDL_GameController* controller = found->second;
	// Stick and d-pad share the direction bits, so letting go of one keeps a direction the other
	// still holds.
	uint32 buttons = StickDirections(
		SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX),
		SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
	for (const auto& mapping : kButtons) {
		if (SDL_GameControllerGetButton(controller, mapping.button))
			buttons |= mapping.bit;
	}
	DisplayServer::Get().ControllerState(id, buttons);
}
