#pragma once

#include <support/SupportDefs.h>

#include <string>

// A copy of the resource of this type and id from the application's own
// file, to be released with free(), or nothing; its size goes to *size.
void* LoadResource(type_code type, int32 id, size_t* size);

// The type of the application's text resources.
const type_code kStringType = 'strs';

// The text of one of the application's 'strs' resources; empty when missing.
// Resource texts need not carry a NUL: the text ends at the first NUL or at
// the end of the resource.
std::string LoadString(int32 id);
