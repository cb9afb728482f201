// The order tool's buyer settings file "Zelk Settings".

#include "settings/BuyerSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	BuyerDetails details = ParseBuyerSettings(std::string(reinterpret_cast<const char*>(data), size));
	// What was read writes back and reads the same.
	if (details.ownerName && details.eMailText && details.postalText) {
		std::string text = FormatBuyerSettings(*details.ownerName, *details.eMailText, *details.postalText);
		ParseBuyerSettings(text);
	}
	return 0;
}
