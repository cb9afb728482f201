// Automation of game controllers: plugged in, held and unplugged as SDL's
// controller support reports real ones.
#include <testing/Automation.h>

#include <server/DisplayServer.h>

namespace automation {

void SetController(int32 controller, uint32 buttons)
{
	Drive();
	DisplayServer::Get().ControllerState(controller, buttons);
}

void UnplugController(int32 controller)
{
	Drive();
	DisplayServer::Get().ControllerRemoved(controller);
}

}  // namespace automation
