#ifndef PLATFORM_INTERFACE_MENU_H
#define PLATFORM_INTERFACE_MENU_H

#include <interface/View.h>

#include <vector>

class BMenuItem;

enum menu_layout {
	B_ITEMS_IN_ROW = 0,
	B_ITEMS_IN_COLUMN,
	B_ITEMS_IN_MATRIX
};

// A list of items. A menu of a menu bar or a pop-up opens as a layer the
// display server shows above the window, so an open menu never disturbs
// what the window draws; while it is open it takes the mouse and the keys.
class BMenu : public BView {
public:
	explicit BMenu(const char* name, menu_layout layout = B_ITEMS_IN_COLUMN);
	~BMenu() override;

	bool AddItem(BMenuItem* item);
	bool AddItem(BMenuItem* item, int32 index);
	bool AddItem(BMenu* submenu);
	bool AddItem(BMenu* submenu, int32 index);
	bool AddSeparatorItem();
	BMenuItem* RemoveItem(int32 index);
	bool RemoveItem(BMenuItem* item);
	bool RemoveItems(int32 index, int32 count, bool deleteItems = false);
	int32 CountItems() const;
	BMenuItem* ItemAt(int32 index) const;
	BMenu* SubmenuAt(int32 index) const;
	int32 IndexOf(BMenuItem* item) const;
	int32 IndexOf(BMenu* submenu) const;
	BMenuItem* FindItem(const char* label) const;
	BMenuItem* FindItem(uint32 command) const;
	BMenuItem* FindMarked() const;
	BMenuItem* Superitem() const;
	BMenu* Supermenu() const;

	virtual status_t SetTargetForItems(BHandler* target);
	virtual void SetEnabled(bool enabled);
	bool IsEnabled() const;
	virtual void SetRadioMode(bool on);
	bool IsRadioMode() const;
	virtual void SetLabelFromMarked(bool on);
	bool IsLabelFromMarked() const;
	menu_layout Layout() const;

	// Platform-internal: menu tracking, driven by the window while open.
	void _TrackMouse(uint32 what, BPoint whereInWindow, uint32 buttons);
	void _TrackKey(char byte);
	void _OpenAsLayer(BWindow* window, BPoint whereInWindow);
	void _CloseTracking();
	BMenuItem* _FindShortcut(char key, bool shift) const;
	void _ItemChanged();
	void _ItemChosen(BMenuItem* item);
	BWindow* _OwnerWindow() const;
	// Where an item is in its window now (bar items, or items of an open
	// menu); false when it is not on screen.
	bool _ItemFrameInWindow(const BMenuItem* item, BRect* frame) const;

protected:
	// The item under a point of this menu's own drawing, or nullptr.
	virtual BMenuItem* _ItemAt(BPoint where) const;
	virtual void _LayoutItems();
	virtual void _OpenItem(BMenuItem* item);

	std::vector<BMenuItem*> fItems;
	BMenuItem* fSuperitem = nullptr;
	BMenuItem* fHighlighted = nullptr;
	BWindow* fLayerWindow = nullptr;	// while open as a layer
	BRect fLayerFrame;					// window coordinates
	// Of the menu that tracks: the chain of open layers, outermost first.
	std::vector<BMenu*> fOpen;
	bool fSticky = false;
	// The view a pop-up belongs to (its menu field).
	BView* fOwner = nullptr;

private:
	friend class BMenuBar;
	friend class BMenuField;
	friend class BMenuItem;

	void _Render();
	BMenu* _Root();
	BMenu* _LayerAt(BPoint whereInWindow);
	void _OpenSubmenu(BMenu* parent, BMenuItem* item);
	void _CloseFrom(size_t index);

	menu_layout fLayout;
	bool fEnabled = true;
	bool fRadioMode = false;
	bool fLabelFromMarked = false;
	int32 fLayerId = 0;
};

#endif
