#ifndef PLATFORM_SERVER_SDL_SDLSUBSYSTEMS_H
#define PLATFORM_SERVER_SDL_SDLSUBSYSTEMS_H

#include <SDL.h>

// SDL's subsystems are started and stopped from more than one thread (the
// SDL thread its video and controllers, the audio opener its sound): SDL
// counts them without a lock of its own, so every start and stop goes
// through these, one at a time.
bool SdlStartSubsystem(Uint32 flags);
void SdlStopSubsystem(Uint32 flags);

#endif
