#ifndef PLATFORM_INTERFACE_MENUFIELD_H
#define PLATFORM_INTERFACE_MENUFIELD_H

#include <interface/View.h>

#include <string>

class BMenu;
class BMenuItem;

// A label and, from the divider on, a button that opens a pop-up menu and
// shows its marked item.
class BMenuField : public BView {
public:
	BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
	~BMenuField() override;

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void MakeFocus(bool focus = true) override;

	BMenu* Menu() const;
	BMenuItem* MenuItem() const;
	virtual void SetLabel(const char* label);
	const char* Label() const;
	virtual void SetEnabled(bool enabled);
	bool IsEnabled() const;
	virtual void SetDivider(float divider);
	float Divider() const;
	virtual void SetAlignment(alignment label);
	alignment Alignment() const;

	// The box that opens the menu, in the field's coordinates.
	BRect _MenuFrame() const;

private:
	void _Open(const BPoint* pressed);

	std::string fLabel;
	BMenu* fMenu;
	float fDivider;
	bool fEnabled = true;
	alignment fAlignment = B_ALIGN_LEFT;
};

#endif
