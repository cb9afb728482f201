/*
 * Draws one product row, with its name, author and chosen licences, from an entry it points to but
 * does not delete. Quantities of zero leave their column blank.
 */
#include "windows/ProductListItem.h"

#include "order/ProductEntry.h"

#include <interface/View.h>
#include <support/Autolock.h>

#include <string>

namespace {

const rgb_color kSelectedColor = {0, 221, 221, 255};
const rgb_color kBlack = {0, 0, 0, 255};

}  // namespace

ProductListItem::ProductListItem(ProductEntry* entry)
	: fEntry(entry)
{
	SetHeight(kHeight);
	SetWidth(100);
}

void ProductListItem::DrawItem(BView* owner, BRect frame, bool complete)
{
	// The owner draws the other rows too, so its low colour is put back at the end.
	rgb_color low = owner->LowColor();
	if (IsSelected()) {
		owner->SetLowColor(kSelectedColor);
		owner->FillRect(frame, B_SOLID_LOW);
	} else if (complete) {
		owner->FillRect(frame, B_SOLID_LOW);
	}
	owner->SetHighColor(kBlack);

	// Held to the end, so the texts and quantities drawn belong together.
	BAutolock locker(fEntry->lock);
	owner->MovePenTo(frame.left + 4, frame.bottom - 2);
	owner->DrawString(fEntry->name.c_str());
	owner->DrawString(" by ");
	owner->DrawString(fEntry->author.c_str());
	if (fEntry->userQuantity > 0) {
		owner->MovePenTo(frame.right - 90, frame.bottom - 2);
		owner->DrawString(std::to_string(fEntry->userQuantity).c_str());
	}
	if (fEntry->siteQuantity > 0) {
		owner->MovePenTo(frame.right - 56, frame.bottom - 2);
		owner->DrawString("x");
	}
	if (fEntry->worldQuantity > 0) {
		owner->MovePenTo(frame.right - 24, frame.bottom - 2);
		owner->DrawString("x");
	}
	owner->SetLowColor(low);
}

// Replaces the inherited sizing by font; the height must equal kHeight, from which ProductList
// works out its scroll range.
void ProductListItem::Update(BView*, const BFont*)
{
	SetHeight(16);
	SetWidth(100);
}
