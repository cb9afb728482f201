/*
 * Declares a list view that keeps pointers to its rows and reports selection and invocation
 * through two separate messages. Rows can be reached by index, by pointer or by point, and the
 * lookups answer -1 or nullptr when nothing fits. The view inherits its target and invocation
 * message from BInvoker and adds the selection message itself.
 */
#ifndef PLATFORM_INTERFACE_LISTVIEW_H
#define PLATFORM_INTERFACE_LISTVIEW_H

#include <app/Invoker.h>
#include <interface/View.h>

#include <vector>

class BListItem;

enum list_view_type {
	B_SINGLE_SELECTION_LIST,
	B_MULTIPLE_SELECTION_LIST
};

// A column of items, one selected at a time (or several). A change of the
// selection sends the selection message; a double click or Enter sends the
// invocation message. Both carry "index".
class BListView : public BView, public BInvoker {
public:
	BListView(BRect frame, const char* name, list_view_type type = B_SINGLE_SELECTION_LIST,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE | B_FRAME_EVENTS);
	~BListView() override;

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void MakeFocus(bool focus = true) override;
	void WindowActivated(bool active) override;
	void FrameResized(float width, float height) override;
	void SetFont(const BFont* font, uint32 mask = B_FONT_ALL) override;

	virtual bool AddItem(BListItem* item);
	// Fails on a null item or an index outside 0 to CountItems(); the item then stays out of the
	// list.
	virtual bool AddItem(BListItem* item, int32 index);
	virtual bool RemoveItem(BListItem* item);
	// Hands the item back without deleting it, or nullptr for a bad index.
	virtual BListItem* RemoveItem(int32 index);
	int32 CountItems() const;
	BListItem* ItemAt(int32 index) const;
	BListItem* FirstItem() const;
	BListItem* LastItem() const;
	int32 IndexOf(const BListItem* item) const;
	int32 IndexOf(BPoint point) const;
	bool HasItem(const BListItem* item) const;
	bool IsEmpty() const;
	void MakeEmpty();

	void Select(int32 index, bool extend = false);
	void Deselect(int32 index);
	void DeselectAll();
	// Call it with 0, 1, 2 and so on until it returns -1 to visit the selected rows in order.
	int32 CurrentSelection(int32 index = 0) const;
	bool IsItemSelected(int32 index) const;
	// Hook for subclasses, called before the selection message is sent.
	virtual void SelectionChanged();
	void ScrollToSelection();
	BRect ItemFrame(int32 index) const;
	void InvalidateItem(int32 index);

	virtual void SetSelectionMessage(BMessage* message);
	BMessage* SelectionMessage() const;
	virtual void SetInvocationMessage(BMessage* message);
	BMessage* InvocationMessage() const;
	// Sends a copy with "when", "source" and "index" (every selected item).
	status_t Invoke(BMessage* message = nullptr) override;
	list_view_type ListType() const;

private:
	void _UpdateItems();
	void _FixScrollBar();
	void _SelectionChanged();

	// In display order from the top; the items are not owned.
	std::vector<BListItem*> fItems;
	list_view_type fType;
	// Owned; null means that selection changes send no message.
	BMessage* fSelectionMessage = nullptr;
	int32 fAnchor = -1;
};

#endif
