/*
 * Holds the fixed table of payment methods and looks them up by index.
 */
#include "order/PaymentMethods.h"

const char* const kEMailRefusedMessage
	= "The method of payment you have selected cannot be transmitted via E-Mail.";

namespace {

// Rows are found by position, so their order must match the PAY_ constants.
const PaymentMethodInfo kMethods[kPaymentMethodCount] = {
	{"Check/Money Order", PAY_GROUP_TEXT, 15, "Check/Money Order", "CHCK", 33, true},
	{"Cash", PAY_GROUP_CASH, 14, "Cash", "CASH", 32, true},
	{"VISA", PAY_GROUP_CARD, -1, "Card", "CARD", 34, false},
	{"MasterCard", PAY_GROUP_CARD, -1, "Card", "CARD", 34, false},
	{"American Express", PAY_GROUP_CARD, -1, "Card", "CARD", 34, false},
	{"Discover", PAY_GROUP_CARD, -1, "Card", "CARD", 34, false},
	{"Diners Club", PAY_GROUP_CARD, -1, "Card", "CARD", 34, false},
	{"Invoice", PAY_GROUP_TEXT, 18, "Invoice", "INVC", 35, true},
	{"First Virtual", PAY_GROUP_TOKEN, 17, "FirstVirtual", "FV", 36, false},
};

}  // namespace

const PaymentMethodInfo& PaymentMethodAt(int32 index)
{
	// An index outside the table falls back to PAY_CHECK, so the returned reference always names a
	// row.
	if (index < 0 || index >= kPaymentMethodCount)
		index = PAY_CHECK;
	return kMethods[index];
}

bool IsCardMethod(int32 index)
{
	// Works only while the card constants stay consecutive from PAY_VISA to PAY_DINERS.
	return index >= PAY_VISA && index <= PAY_DINERS;
}
