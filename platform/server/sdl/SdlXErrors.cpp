#include <server/sdl/SdlXErrors.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>

#ifdef PLATFORM_HAS_X11
#include <X11/Xlib.h>

namespace {

// A request about a window the desktop has just destroyed (its frame
// around ours, a window being closed) fails without harm: say so, go on.
int LogXError(Display* display, XErrorEvent* error)
{
	char text[160] = {};
	XGetErrorText(display, error->error_code, text, sizeof(text) - 1);
	std::fprintf(stderr, "X error ignored: %s (request %d.%d, resource 0x%lx)\n", text,
		int(error->request_code), int(error->minor_code), error->resourceid);
	return 0;
}

}  // namespace

void SdlInstallXErrorHandler()
{
	const char* driver = SDL_GetCurrentVideoDriver();
	if (driver != nullptr && std::strcmp(driver, "x11") == 0)
		XSetErrorHandler(LogXError);
}

#else

void SdlInstallXErrorHandler()
{
}

#endif
