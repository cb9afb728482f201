/*
 * Holds the state of one menu entry and turns a choice into a message. Changes to the label, the
 * enabled state, the mark or the shortcut are reported to the menu the item is in, if there is
 * one. A user's choice goes through _InvokeFromMenu, which checks that the item can be chosen and
 * updates a radio mark, then through Invoke, which picks a target and sends a filled-in copy of
 * the message.
 */
#include <interface/MenuItem.h>

#include <app/Message.h>
#include <interface/Menu.h>
#include <interface/MenuItemPlaces.h>
#include <interface/Window.h>
#include <kernel/OS.h>

// A shortcut gets B_COMMAND_KEY added to its modifiers; without a shortcut the modifiers passed
// are dropped and 0 is stored.
BMenuItem::BMenuItem(const char* label, BMessage* message, char shortcut, uint32 modifiers)
	: BInvoker(message, nullptr),
	  fLabel(label != nullptr ? label : ""),
	  fShortcut(shortcut),
	  fModifiers(shortcut != 0 ? (modifiers | B_COMMAND_KEY) : 0)
{
}

// The label is copied from the submenu's name here, so renaming the submenu later does not change
// it.
BMenuItem::BMenuItem(BMenu* submenu, BMessage* message)
	: BInvoker(message, nullptr),
	  fLabel(submenu != nullptr && submenu->Name() != nullptr ? submenu->Name() : ""),
	  fSubmenu(submenu)
{
	if (submenu != nullptr)
		submenu->fSuperitem = this;
}

BMenuItem::~BMenuItem()
{
	// Places are keyed by address, so the entry must go before another item can be allocated at
	// the same one.
	MenuItemPlaces::Remove(this);
	delete fSubmenu;
}

void BMenuItem::SetLabel(const char* label)
{
	fLabel = label != nullptr ? label : "";
	if (fMenu != nullptr)
		fMenu->_ItemChanged();
}

const char* BMenuItem::Label() const
{
	return fLabel.c_str();
}

void BMenuItem::SetEnabled(bool enabled)
{
	fEnabled = enabled;
	if (fMenu != nullptr)
		fMenu->_ItemChanged();
}

bool BMenuItem::IsEnabled() const
{
	if (!fEnabled)
		return false;
	if (fSubmenu != nullptr && !fSubmenu->IsEnabled())
		return false;
	return fMenu == nullptr || fMenu->IsEnabled();
}

void BMenuItem::SetMarked(bool marked)
{
	if (marked == fMarked)
		return;
	fMarked = marked;
	// An item marked before it joins a menu gets only its own flag; the radio and label steps
	// below are skipped.
	if (fMenu == nullptr)
		return;
	if (marked && fMenu->IsRadioMode()) {
		for (int32 i = 0; i < fMenu->CountItems(); i++) {
			BMenuItem* other = fMenu->ItemAt(i);
			// Written directly rather than through SetMarked, so the menu is told once, at the
			// end, and not for each item cleared.
			if (other != this)
				other->fMarked = false;
		}
	}
	if (marked && fMenu->IsLabelFromMarked() && fMenu->Superitem() != nullptr)
		fMenu->Superitem()->SetLabel(fLabel.c_str());
	fMenu->_ItemChanged();
}

bool BMenuItem::IsMarked() const
{
	return fMarked;
}

void BMenuItem::SetShortcut(char shortcut, uint32 modifiers)
{
	fShortcut = shortcut;
	fModifiers = shortcut != 0 ? (modifiers | B_COMMAND_KEY) : 0;
	if (fMenu != nullptr)
		fMenu->_ItemChanged();
}

char BMenuItem::Shortcut(uint32* modifiers) const
{
	if (modifiers != nullptr)
		*modifiers = fModifiers;
	return fShortcut;
}

BMenu* BMenuItem::Submenu() const
{
	return fSubmenu;
}

BMenu* BMenuItem::Menu() const
{
	return fMenu;
}

BRect BMenuItem::Frame() const
{
	return fFrame;
}

status_t BMenuItem::Invoke(BMessage* message)
{
	if (message == nullptr)
		message = Message();
	if (message == nullptr)
		return B_BAD_VALUE;
	// The window becomes the item's target from here on, not just for this one message.
	if (!Messenger().IsValid() && fMenu != nullptr && fMenu->_OwnerWindow() != nullptr)
		SetTarget(fMenu->_OwnerWindow());
	// The fields go into a copy; added to the item's own message, they would pile up with each
	// invocation.
	BMessage copy(*message);
	copy.AddInt64("when", system_time());
	copy.AddPointer("source", this);
	copy.AddInt32("index", fMenu != nullptr ? fMenu->IndexOf(this) : -1);
	return BInvoker::Invoke(&copy);
}

void BMenuItem::_InvokeFromMenu()
{
	if (!IsEnabled() || IsSeparator())
		return;
	// Marked before the message is sent, so its receiver finds the new choice. Choosing the marked
	// item again still sends the message.
	if (fMenu != nullptr && fMenu->IsRadioMode())
		SetMarked(true);
	Invoke();
}
