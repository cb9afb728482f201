#ifndef PLATFORM_INTERFACE_RECT_H
#define PLATFORM_INTERFACE_RECT_H

// BRect lives in the graphics kit, below this kit and the display server.
#include <graphics/Rect.h>

#endif
