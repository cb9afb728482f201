/*
 * Builds a disabled menu item without a label.
 */
#include <interface/SeparatorItem.h>

BSeparatorItem::BSeparatorItem()
	: BMenuItem("", nullptr)
{
	// Qualified, since this class's own SetEnabled does nothing.
	BMenuItem::SetEnabled(false);
}
