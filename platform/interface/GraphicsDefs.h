#ifndef PLATFORM_INTERFACE_GRAPHICSDEFS_H
#define PLATFORM_INTERFACE_GRAPHICSDEFS_H

// Colours live in the graphics kit, below this kit and the display server.
#include <graphics/GraphicsDefs.h>

#endif
