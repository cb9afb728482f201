#ifndef PLATFORM_INTERFACE_MENUITEM_H
#define PLATFORM_INTERFACE_MENUITEM_H

#include <app/Invoker.h>
#include <interface/Rect.h>

#include <string>

class BMenu;

// One entry of a menu: a command with an optional shortcut, or a submenu.
// Invoking it sends its message with "when", "source" and "index" (its
// place in its menu) to its target, or to the menu's window.
class BMenuItem : public BInvoker {
public:
	BMenuItem(const char* label, BMessage* message, char shortcut = 0, uint32 modifiers = 0);
	explicit BMenuItem(BMenu* submenu, BMessage* message = nullptr);
	~BMenuItem() override;

	virtual void SetLabel(const char* label);
	const char* Label() const;
	virtual void SetEnabled(bool enabled);
	bool IsEnabled() const;
	virtual void SetMarked(bool marked);
	bool IsMarked() const;
	virtual void SetShortcut(char shortcut, uint32 modifiers);
	char Shortcut(uint32* modifiers = nullptr) const;
	BMenu* Submenu() const;
	BMenu* Menu() const;
	BRect Frame() const;
	virtual bool IsSeparator() const { return false; }

	status_t Invoke(BMessage* message = nullptr) override;

	// Platform-internal: chosen by the user (mouse, keys or shortcut).
	void _InvokeFromMenu();

private:
	friend class BMenu;
	friend class BMenuBar;

	std::string fLabel;
	BMenu* fSubmenu = nullptr;
	BMenu* fMenu = nullptr;
	char fShortcut = 0;
	uint32 fModifiers = 0;
	bool fEnabled = true;
	bool fMarked = false;
	BRect fFrame;
};

#endif
