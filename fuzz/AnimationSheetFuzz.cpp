// An animation sheet of "Nom Anim/".

#include "data/XSheet.h"

#include <support/MallocIO.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	BMallocIO file;
	file.Write(data, size);
	file.Seek(0, SEEK_SET);
	ReadXSheet(file, 0);
	return 0;
}
