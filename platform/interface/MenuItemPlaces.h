#ifndef PLATFORM_INTERFACE_MENUITEMPLACES_H
#define PLATFORM_INTERFACE_MENUITEMPLACES_H

#include <interface/Rect.h>

class BMenuItem;

// Where each menu item that is on screen can be clicked, in its window's
// coordinates: the part a user can reach (inside the screen, not scrolled
// away, not cut by the window). Menus keep it on their window's thread as
// they open, scroll and close; test automation reads it from any thread
// without the window's lock. Items are only compared, never dereferenced.
class MenuItemPlaces {
public:
	static void Set(const BMenuItem* item, int32 window, BRect frame);
	static void Remove(const BMenuItem* item);
	static bool Find(const BMenuItem* item, int32* window, BRect* frame);
};

#endif
