#pragma once

#include "order/CardScrambleKey.h"
#include "order/ProductEntry.h"

#include <support/SupportDefs.h>

#include <ctime>
#include <map>
#include <string>

// The texts an order is made with, by their 'strs' number: the payment
// instructions of each method, the processor's contact block, the note on
// comments and the instructions for sending the order.
struct OrderTexts {
	std::map<int32, std::string> byId;

	// The text of this number; empty when there is none.
	const std::string& Text(int32 id) const;
};

// The numbers of the texts above.
enum : int32 {
	kContactTextId = 28,
	kCommentsNoteTextId = 29,
	kSendInstructionsTextId = 30
};

// The texts from the application's resources.
OrderTexts LoadOrderTexts();

// Everything the pages hold that goes into an order.
struct OrderData {
	// The catalogue; each entry is read under its own lock.
	ProductEntryList* products = nullptr;

	std::string ownerName;
	std::string eMailText;	 // one address a line
	std::string postalText;	 // one address line a line
	bool receipt = false;

	int32 method = 0;  // a PaymentMethod
	std::string cardName;
	std::string cardNumber;	 // the field as typed
	int32 expiryMonth = 1;	 // 1 to 12
	int32 expiryYear = 0;	 // years since 1900
	std::string billingStreet;
	std::string billingZip;
	std::string token;

	int32 totalAmount = 0;	// from OrderTotal()
	std::string totalCurrency = "USD";

	time_t startTime = 0;  // when the order window opened

	OrderTexts texts;
	CardScrambleKey cardKey;
};
