#pragma once

#include "order/Currency.h"

#include <support/SupportDefs.h>

#include <string>

// What the order's total is worked out from: the products' total in US
// dollars, the postcard receipt, the method, and for cash the chosen currency.
struct TotalInputs {
	int32 selectionTotal = 0;
	bool receipt = false;
	int32 method = 0;
	Currency cash;	// starts as US dollars, 1 to 1
};

// The amount the buyer pays and its currency code. Cash is converted at the
// chosen rate, a little over rather than under, then rounded up to a sum
// the currency's notes can make; every other way is paid in US dollars.
int32 OrderTotal(const TotalInputs& inputs, std::string* currency);

// A US dollar amount in cash of this currency.
int32 CashAmount(int32 dollars, const Currency& currency);
