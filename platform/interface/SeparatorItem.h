#ifndef PLATFORM_INTERFACE_SEPARATORITEM_H
#define PLATFORM_INTERFACE_SEPARATORITEM_H

#include <interface/MenuItem.h>

// A line between groups of menu items; never chosen.
class BSeparatorItem : public BMenuItem {
public:
	BSeparatorItem();
	void SetEnabled(bool) override {}
	bool IsSeparator() const override { return true; }
};

#endif
