/*
 * Loads the order texts once into a map, so that composing an order looks them up without opening
 * the resources.
 */
#include "order/OrderData.h"

#include "order/LoadResource.h"
#include "order/PaymentMethods.h"

const std::string& OrderTexts::Text(int32 id) const
{
	// Static because a reference to it is returned.
	static const std::string kNone;
	auto found = byId.find(id);
	return found != byId.end() ? found->second : kNone;
}

OrderTexts LoadOrderTexts()
{
	OrderTexts texts;
	for (int32 id : {kContactTextId, kCommentsNoteTextId, kSendInstructionsTextId})
		texts.byId[id] = LoadString(id);
	for (int32 method = 0; method < kPaymentMethodCount; method++) {
		int32 id = PaymentMethodAt(method).instructionsId;
		texts.byId[id] = LoadString(id);
	}
	return texts;
}
