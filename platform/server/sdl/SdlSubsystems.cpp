/*
 * Puts SDL's subsystem start and stop calls behind one shared mutex, with SDL's zero for success
 * returned as true.
 */
#include <server/sdl/SdlSubsystems.h>

#include <mutex>

namespace {

std::mutex& SubsystemLock()
{
	static std::mutex lock;
	return lock;
}

}  // namespace

bool SdlStartSubsystem(Uint32 flags)
{
	std::lock_guard<std::mutex> guard(SubsystemLock());
	return SDL_InitSubSystem(flags) == 0;
}

void SdlStopSubsystem(Uint32 flags)
{
	std::lock_guard<std::mutex> guard(SubsystemLock());
	SDL_QuitSubSystem(flags);
}
