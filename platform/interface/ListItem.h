#ifndef PLATFORM_INTERFACE_LISTITEM_H
#define PLATFORM_INTERFACE_LISTITEM_H

#include <interface/Rect.h>
#include <support/SupportDefs.h>

class BFont;
class BView;

// One row of a BListView; subclasses draw it.
class BListItem {
public:
	explicit BListItem(uint32 outlineLevel = 0, bool expanded = true);
	virtual ~BListItem();

	float Height() const;
	float Width() const;
	void SetHeight(float height);
	void SetWidth(float width);
	bool IsSelected() const;
	void Select();
	void Deselect();
	virtual void SetEnabled(bool enabled);
	bool IsEnabled() const;
	uint32 OutlineLevel() const;

	// Draws the row in frame of owner; complete asks for the background too.
	virtual void DrawItem(BView* owner, BRect frame, bool complete = false) = 0;
	// Called when the item joins a list: takes its size from the font.
	virtual void Update(BView* owner, const BFont* font);

private:
	float fHeight = 0;
	float fWidth = 0;
	uint32 fOutlineLevel;
	bool fSelected = false;
	bool fEnabled = true;
};

#endif
