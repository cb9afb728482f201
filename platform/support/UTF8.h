#ifndef PLATFORM_SUPPORT_UTF8_H
#define PLATFORM_SUPPORT_UTF8_H

// Character sets text can be converted to from this system's UTF-8.

#include <support/SupportDefs.h>

enum : uint32 {
	B_ISO1_CONVERSION = 0  // ISO 8859-1 (Latin-1)
};

#endif
