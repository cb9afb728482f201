#ifndef PLATFORM_INTERFACE_POPUPMENU_H
#define PLATFORM_INTERFACE_POPUPMENU_H

#include <interface/Menu.h>

// A menu that opens where it is asked to, usually from a BMenuField. It
// keeps one item marked and shows that item's label.
class BPopUpMenu : public BMenu {
public:
	explicit BPopUpMenu(const char* name, bool radioMode = true, bool labelFromMarked = true,
		menu_layout layout = B_ITEMS_IN_COLUMN);
	~BPopUpMenu() override;
};

#endif
