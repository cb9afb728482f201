#pragma once

#include "order/ProductEntry.h"

// What the chosen products ask of the rest of the order. Every rule looks at
// selected entries only, each read under its own lock.

// Some selected product needs a keyword sent with the order.
bool HasKeywordProducts(ProductEntryList& entries);

// Some selected product needs an e-mail address.
bool EMailRequired(ProductEntryList& entries);

// The postcard receipt cannot be declined: a selected product must answer the
// buyer and there is no e-mail address to answer to.
bool ReceiptForced(ProductEntryList& entries, bool eMailEmpty);

// A postal address must be given.
bool PostalRequired(ProductEntryList& entries, bool receiptChecked, bool eMailEmpty);

// The sum of every entry's cost, in US dollars.
int32 SelectionTotal(ProductEntryList& entries);
