// The order tool's card key settings file "Zelk Card Key".

#include "order/CardScrambleKey.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	std::string text(reinterpret_cast<const char*>(data), size);
	// Whatever the file holds, the key it gives keeps every digit a capital.
	if (!ParseCardScrambleKey(text.c_str()).IsUsable())
		abort();
	return 0;
}
