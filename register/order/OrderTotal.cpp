#include "order/OrderTotal.h"

#include "order/PaymentMethods.h"

#include <algorithm>

namespace {

bool IsMultiple(int32 value, int32 unit)
{
	return value % std::max(unit, (int32)1) == 0;
}

}  // namespace

int32 CashAmount(int32 dollars, const Currency& currency)
{
	// Single precision, as the rate is stored: 0.99 makes sure a converted
	// amount is never less than its worth.
	float converted = 0.99f + currency.rate * (float)dollars;
	int32 amount = (int32)converted;
	while (!IsMultiple(amount, currency.unit1) && !IsMultiple(amount, currency.unit2))
		amount++;
	return amount;
}

int32 OrderTotal(const TotalInputs& inputs, std::string* currency)
{
	int32 dollars = inputs.selectionTotal + (inputs.receipt ? 1 : 0);
	if (inputs.method != PAY_CASH) {
		*currency = "USD";
		return dollars;
	}
	*currency = inputs.cash.code;
	return CashAmount(dollars, inputs.cash);
}
