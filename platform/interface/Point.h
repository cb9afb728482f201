#ifndef PLATFORM_INTERFACE_POINT_H
#define PLATFORM_INTERFACE_POINT_H

// BPoint lives in the graphics kit, below this kit and the display server.
#include <graphics/Point.h>

#endif
