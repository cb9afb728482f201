#ifndef PLATFORM_INTERFACE_MENUBAR_H
#define PLATFORM_INTERFACE_MENUBAR_H

#include <interface/Menu.h>

// The row of menus along the top of a window. Its items' shortcuts work
// from anywhere in the window (the window's key menu bar).
class BMenuBar : public BMenu {
public:
	BMenuBar(BRect frame, const char* name,
		uint32 resizingMode = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
		menu_layout layout = B_ITEMS_IN_ROW, bool resizeToFit = true);
	~BMenuBar() override;

	void AttachedToWindow() override;
	void DetachedFromWindow() override;
	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;

protected:
	BMenuItem* _ItemAt(BPoint where) const override;
	void _LayoutItems() override;
	void _OpenItem(BMenuItem* item) override;
};

#endif
