#include <server/sdl/SdlXResources.h>

#include <SDL.h>

#include <cstring>

#ifdef PLATFORM_HAS_X11
#include <X11/Xlib.h>

std::string SdlReadXResources()
{
	const char* driver = SDL_GetCurrentVideoDriver();
	if (driver == nullptr || std::strcmp(driver, "x11") != 0)
		return "";
	// A connection of its own for one property: SDL's is not ours to use.
	Display* display = XOpenDisplay(nullptr);
	if (display == nullptr)
		return "";
	const char* resources = XResourceManagerString(display);
	std::string text = resources != nullptr ? resources : "";
	XCloseDisplay(display);
	return text;
}

#else

std::string SdlReadXResources()
{
	return "";
}

#endif
