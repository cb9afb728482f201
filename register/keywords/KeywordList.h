#pragma once

#include "keywords/KeywordMemory.h"
#include "order/ProductEntry.h"

#include <app/Invoker.h>
#include <interface/View.h>

#include <vector>

class EditText;

// One row per chosen product that needs a keyword: its name and a field for
// the keyword. What was typed comes back when the rows are rebuilt.
class KeywordList : public BView, public BInvoker {
public:
	KeywordList(BRect frame, ProductEntryList& entries);

	void Draw(BRect updateRect) override;

	// Rows for the selected products that need a keyword, in list order.
	void Rebuild();

	// Copies every field into its product's keyword and remembers it.
	void StoreKeywords();

	// The height the rows need.
	float ContentHeight() const;

private:
	struct Row {
		ProductEntry* entry;
		EditText* field;
	};

	ProductEntryList& fEntries;
	std::vector<Row> fRows;
	KeywordMemory fMemory;
};
