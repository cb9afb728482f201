#pragma once

#include <support/SupportDefs.h>

// The nine ways to pay, by their index in the method menu.
enum PaymentMethod : int32 {
	PAY_CHECK = 0,
	PAY_CASH = 1,
	PAY_VISA = 2,
	PAY_MASTERCARD = 3,
	PAY_AMEX = 4,
	PAY_DISCOVER = 5,
	PAY_DINERS = 6,
	PAY_INVOICE = 7,
	PAY_FIRST_VIRTUAL = 8
};

const int32 kPaymentMethodCount = 9;

// The field group a method shows on the Payment page.
enum PaymentGroup : int32 {
	PAY_GROUP_TEXT = 0,	 // a wrapping text only
	PAY_GROUP_CASH = 1,	 // the currency menu
	PAY_GROUP_CARD = 2,	 // card holder, number, expiry
	PAY_GROUP_TOKEN = 3	 // the First Virtual token
};

// What the pages and the order need to know of one method.
struct PaymentMethodInfo {
	const char* label;	// the menu item
	PaymentGroup group;
	int32 groupTextId;		// 'strs' shown in the group, or -1
	const char* orderName;	// the labelled order's "Payment-method: "
	const char* orderCode;	// the tagged order's "PM"
	int32 instructionsId;	// 'strs' opening the labelled order
	bool needsPaper;		// cannot go by e-mail, only printed
};

// The method of this index; indices outside the menu give Check/Money Order,
// the page's own starting choice.
const PaymentMethodInfo& PaymentMethodAt(int32 index);

// The five card methods.
bool IsCardMethod(int32 index);

// The refusal shown when an order paid this way is to be saved, copied or
// mailed.
extern const char* const kEMailRefusedMessage;
