// A maze text, as --make-levels and the maze editor read it.

#include "maze/LevelCompiler.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	const std::string text(reinterpret_cast<const char*>(data), size);
	maze::LevelFileBytes file;
	std::vector<maze::SourceFault> faults;
	if (!maze::CompileLevelText(text, &file, &faults)) {
		// Every fault is placed on the text.
		for (const maze::SourceFault& fault : faults) {
			if (fault.line < 1 || fault.column < 1 || fault.what.empty())
				abort();
		}
		return 0;
	}
	// A level file of whole mazes, as many as its header says.
	if (file.size() < 48 || (file.size() - 48) % 300 != 0
		|| (file.size() - 48) / 300 != size_t(file[4] << 8 | file[5]))
		abort();
	return 0;
}
