#pragma once

#include "order/ProductEntry.h"
#include "pages/ZelkPage.h"

class BStringView;
class ProductList;
class WrapText;

// The Selection page: the products on sale and what is chosen of them.
class PageProgram : public ZelkPage {
public:
	PageProgram(BRect frame, ProductEntryList& entries);

	// What the chosen licences cost, in US dollars.
	int32 Total() const;

	// Closes every open licence window without taking its choice.
	void DiscardLicenseWindows();

	void AttachedToWindow() override;
	void MessageReceived(BMessage* message) override;
	bool Validate(bool quiet) override;

private:
	void OpenLicenseWindow();
	void LicenseClosed();

	ProductEntryList& fEntries;
	WrapText* fPrompt;
	ProductList* fList;
	BStringView* fTotal;
};
