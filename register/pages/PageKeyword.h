#pragma once

#include "order/ProductEntry.h"
#include "pages/ZelkPage.h"

class BScrollView;
class KeywordList;

// The keywords that chosen products need sent with the order.
class PageKeyword : public ZelkPage {
public:
	PageKeyword(BRect frame, ProductEntryList& entries);

	bool HasKeywordProducts() const;
	void Rebuild();

	bool Validate(bool quiet) override;

private:
	ProductEntryList& fEntries;
	KeywordList* fList;
	BScrollView* fScroll;
};
