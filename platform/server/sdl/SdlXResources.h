#ifndef PLATFORM_SERVER_SDL_SDLXRESOURCES_H
#define PLATFORM_SERVER_SDL_SDLXRESOURCES_H

#include <string>

// The X resources the desktop set on the screen (its RESOURCE_MANAGER
// property: "Xft.dpi:\t192" and the like), one a line; empty off X or when
// none are set. Call on the SDL thread once SDL's video is up.
std::string SdlReadXResources();

#endif
