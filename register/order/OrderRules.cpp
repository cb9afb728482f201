/*
 * Derives what an order must contain from its selected products. The yes-or-no rules share one
 * search that stops at the first selected entry meeting a condition, so an empty list or selection
 * meets none.
 */
#include "order/OrderRules.h"

#include <support/Autolock.h>

namespace {

template <typename Predicate>
bool AnySelected(ProductEntryList& entries, Predicate predicate)
{
	for (auto& entry : entries) {
		// Held for one turn of the loop, so the selection and the condition are read under the
		// same lock.
		BAutolock locker(entry->lock);
		if (entry->IsSelected() && predicate(*entry))
			return true;
	}
	return false;
}

bool AnswersBuyer(const ProductEntry& entry)
{
	return entry.codeRequired != 0 || entry.keywordRequired != 0;
}

}  // namespace

bool HasKeywordProducts(ProductEntryList& entries)
{
	return AnySelected(entries, [](const ProductEntry& entry) {
		return entry.keywordRequired != 0;
	});
}

bool EMailRequired(ProductEntryList& entries)
{
	return AnySelected(entries, [](const ProductEntry& entry) {
		return entry.eMailRequired != 0;
	});
}

bool ReceiptForced(ProductEntryList& entries, bool eMailEmpty)
{
	return eMailEmpty && AnySelected(entries, AnswersBuyer);
}

bool PostalRequired(ProductEntryList& entries, bool receiptChecked, bool eMailEmpty)
{
	return receiptChecked
		|| AnySelected(entries, [eMailEmpty](const ProductEntry& entry) {
			   // Without e-mail, a required response calls for a postal address, though it does
			   // not force the receipt.
			   return entry.postalRequired != 0
				   || (eMailEmpty && (AnswersBuyer(entry) || entry.responseRequired != 0));
		   });
}

int32 SelectionTotal(ProductEntryList& entries)
{
	int32 total = 0;
	for (auto& entry : entries)
		total += entry->Cost();
	return total;
}
