#ifndef PLATFORM_SERVER_SDL_SDLXERRORS_H
#define PLATFORM_SERVER_SDL_SDLXERRORS_H

// On an X display, makes X errors a line on standard error instead of the
// end of the program (Xlib's own handler exits). Call on the SDL thread once
// SDL's video is up; elsewhere it does nothing.
void SdlInstallXErrorHandler();

#endif
