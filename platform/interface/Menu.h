#ifndef PLATFORM_INTERFACE_MENU_H
#define PLATFORM_INTERFACE_MENU_H

#include <interface/View.h>

#include <cmath>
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
// The layer may reach past the window's edges but stays on the screen; a
// menu taller than the screen scrolls with the arrows at its ends, the
// wheel and the arrow keys.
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
	void _TrackWheel(BPoint whereInWindow, float lines);
	// Opens at where; a submenu with no room on the screen to the right
	// ends at flipRight instead.
	void _OpenAsLayer(BWindow* window, BPoint whereInWindow, float flipRight = NAN);
	void _CloseTracking();
	BMenuItem* _FindShortcut(char key, bool shift) const;
	void _ItemChanged();
	void _ItemChosen(BMenuItem* item);
	BWindow* _OwnerWindow() const;

protected:
	// The item under a point of this menu's own drawing, or nullptr.
	virtual BMenuItem* _ItemAt(BPoint where) const;
	virtual void _LayoutItems();
	virtual void _OpenItem(BMenuItem* item);
	// Tells where this menu's items can be clicked now, or that they cannot.
	void _PublishItems(int32 window, BRect visibleInWindow);
	void _WithdrawItems();

	std::vector<BMenuItem*> fItems;
	BMenuItem* fSuperitem = nullptr;
	BMenuItem* fHighlighted = nullptr;
	BWindow* fLayerWindow = nullptr;  // while open as a layer
	BRect fLayerFrame;				  // window coordinates, maybe past its edges
	BRect fLayerScreen;				  // the screen, in the same coordinates
	// Of the menu that tracks: the chain of open layers, outermost first.
	std::vector<BMenu*> fOpen;
	bool fSticky = false;
	// Where the press that opened the menu was: its release chooses only
	// once the pointer has moved away (the menu may open under it).
	BPoint fPressedAt;
	bool fDragged = false;
	// The view a pop-up belongs to (its menu field).
	BView* fOwner = nullptr;

private:
	friend class BMenuBar;
	friend class BMenuField;
	friend class BMenuItem;

	void _Render();
	void _RenderItems(cairo_t* cr, float width, float height);
	void _RenderScrollers(cairo_t* cr, float width, float height);
	void _FitOnScreen();
	// Scrolling of a layer taller than the screen.
	float _ScrollerHeight() const;
	float _MaxScroll() const;
	BRect _ItemInLayer(const BMenuItem* item) const;
	int _ScrollerAt(BPoint inLayer) const;
	BMenuItem* _ItemInLayerAt(BPoint inLayer) const;
	void _ScrollBy(float dy);
	void _ScrollToItem(const BMenuItem* item);
	BMenu* _Root();
	BMenu* _LayerAt(BPoint whereInWindow);
	void _OpenSubmenu(BMenu* parent, BMenuItem* item);
	void _CloseFrom(size_t index);

	menu_layout fLayout;
	bool fEnabled = true;
	bool fRadioMode = false;
	bool fLabelFromMarked = false;
	int32 fLayerId = 0;
	bool fScrolls = false;	   // taller than the screen
	float fScroll = 0;		   // how far the items are scrolled up
	float fContentBottom = 0;  // the last item's bottom edge
};

#endif
