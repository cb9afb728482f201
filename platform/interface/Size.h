#ifndef PLATFORM_INTERFACE_SIZE_H
#define PLATFORM_INTERFACE_SIZE_H

// BSize lives in the graphics kit, below this kit and the display server.
#include <graphics/Size.h>

#endif
