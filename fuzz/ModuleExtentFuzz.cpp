// The importers' own reading of a music module's headers: whether a MOD, S3M
// or XM holds every pattern and sample byte they describe. No module library
// load happens here, so a run takes microseconds; the Module target fuzzes
// the importers with the load.

#include <modkit/ModuleExtent.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const char* bytes = reinterpret_cast<const char*>(data);
	for (const char* type : {"mod", "s3m", "xm"})
		ModuleIsWhole(type, bytes, size);
	return 0;
}
