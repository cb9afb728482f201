#include "windows/ProductList.h"

#include "base/Messages.h"
#include "widgets/GrayColor.h"
#include "windows/ProductListItem.h"

#include <app/Message.h>
#include <interface/Font.h>
#include <interface/ScrollBar.h>

ProductList::ProductList(BRect frame, ProductEntryList& entries)
	: BListView(frame, "products", B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL,
		B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE),
	  fClicked(MSG_PRODUCT_CLICKED)
{
	SetFont(be_plain_font);
	SetViewColor(kGrayColor);
	SetLowColor(kGrayColor);
	for (auto& entry : entries)
		AddItem(new ProductListItem(entry.get()));
}

// A list view does not own its items.
ProductList::~ProductList()
{
	// Taken from the end until the list is empty; index -1 then yields null and ends the loop.
	while (BListItem* item = RemoveItem(CountItems() - 1))
		delete item;
}

void ProductList::AttachedToWindow()
{
	BListView::AttachedToWindow();
	SetScrolling();
}

void ProductList::FrameResized(float width, float height)
{
	BListView::FrameResized(width, height);
	SetScrolling();
}

void ProductList::SetScrolling()
{
	BScrollBar* bar = ScrollBar(B_VERTICAL);
	if (bar == nullptr)
		return;
	bar->SetRange(0, CountItems() * ProductListItem::kHeight);
	bar->SetSteps(2, ProductListItem::kHeight);
}

void ProductList::MouseDown(BPoint where)
{
	int32 index = IndexOf(where);
	if (index < 0)
		return;
	if (index != CurrentSelection())
		BListView::MouseDown(where);
	else if (!IsFocus())
		MakeFocus(true);
	Invoke(&fClicked);
}

// The arrows only move the selection, so that the buyer can look along the
// list; Space asks for the selected product's licence window as a click does.
// Enter stays the window's (Continue).
void ProductList::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes == 1 && bytes[0] == B_SPACE) {
		if (CurrentSelection() >= 0)
			Invoke(&fClicked);
		return;
	}
	BListView::KeyDown(bytes, numBytes);
}

ProductEntry* ProductList::SelectedEntry() const
{
	// With no selection the index is -1, ItemAt gives null and the cast passes it on.
	ProductListItem* item = dynamic_cast<ProductListItem*>(ItemAt(CurrentSelection()));
	return item != nullptr ? item->Entry() : nullptr;
}
