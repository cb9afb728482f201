#pragma once

#include "order/ProductEntry.h"

#include <app/Message.h>
#include <interface/ListView.h>

// The products on the Selection page, one row each in resource order.
// Clicking a row, even the one already selected, asks for its licence window
// (MSG_PRODUCT_CLICKED to the target); so does Space on the selected row.
class ProductList : public BListView {
public:
	ProductList(BRect frame, ProductEntryList& entries);
	~ProductList() override;

	void AttachedToWindow() override;
	void FrameResized(float width, float height) override;
	void MouseDown(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;

	// The entry of the selected row, or nothing.
	ProductEntry* SelectedEntry() const;

private:
	// The bar scrolls as far as the rows are high, two points or a row a
	// step; set again after each time the list view sets its own.
	void SetScrolling();

	BMessage fClicked;
};
