#pragma once

#include <interface/ListItem.h>

class ProductEntry;

// One row of the Selection page: the product and the licences chosen of it,
// under the columns "Single", "Site" and "World".
class ProductListItem : public BListItem {
public:
	static constexpr float kHeight = 16;

	explicit ProductListItem(ProductEntry* entry);

	ProductEntry* Entry() const { return fEntry; }

	void DrawItem(BView* owner, BRect frame, bool complete) override;
	void Update(BView* owner, const BFont* font) override;

private:
	ProductEntry* fEntry;
};
