#pragma once

#include "order/ProductEntry.h"

#include <interface/ListView.h>

// The products on the Selection page, one row each in resource order.
// Clicking a row, even the one already selected, asks for its licence window.
class ProductList : public BListView {
public:
	ProductList(BRect frame, ProductEntryList& entries);
	~ProductList() override;

	void MouseDown(BPoint where) override;

	// The entry of the selected row, or nothing.
	ProductEntry* SelectedEntry() const;
};
