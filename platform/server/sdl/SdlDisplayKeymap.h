#ifndef PLATFORM_SERVER_SDL_SDLDISPLAYKEYMAP_H
#define PLATFORM_SERVER_SDL_SDLDISPLAYKEYMAP_H

#include <support/SupportDefs.h>

#include <SDL.h>

// The raw key number of an SDL scancode, or 0 for keys the map lacks.
int32 SdlDisplayRawKey(SDL_Scancode scancode);

#endif
