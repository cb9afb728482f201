#ifndef PLATFORM_MODKIT_MODULEEXTENT_H
#define PLATFORM_MODKIT_MODULEEXTENT_H

#include <cstddef>

// Whether a module file holds every pattern and sample byte its own headers
// describe. The module library plays a cut file as if nothing were missing;
// the importers refuse it instead. `type` is the library's name of the format
// ("mod", "s3m", "xm"); a layout this does not know is taken as whole.
bool ModuleIsWhole(const char* type, const char* data, size_t size);

// The format a module file's header names by its signature ("mod" by the tag
// of a 31-sample module, "s3m", "xm"), or null when it names none of them, or
// more than one: the module library then decides.
const char* ModuleTypeByHeader(const char* data, size_t size);

#endif
