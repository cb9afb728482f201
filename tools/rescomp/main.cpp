// rescomp <archive> <definition file>...
//
// Compiles the resource definitions (their language is described in
// Definition.h) into one resource archive (storage/ResourceArchive.h),
// written whole to <archive>: a failed run leaves an older archive as it
// was. A later file adds to the earlier ones (the build adds the program's
// icon, which it paints itself, to the definitions kept with the sources).
// The build assembles the archive into the program's resource section
// (cmake/Program.cmake), a section loaded with the program, which strip,
// objcopy and the packaging tools keep.

#include "Definition.h"

#include <storage/ReplaceFile.h>
#include <storage/ResourceArchive.h>

#include <cstdio>

namespace {

int fail(const std::string& message)
{
	fprintf(stderr, "rescomp: %s\n", message.c_str());
	return 1;
}

}  // namespace

int main(int argc, char** argv)
{
	if (argc < 3) {
		fprintf(stderr, "usage: rescomp <archive> <definition file>...\n");
		return 2;
	}
	std::vector<storage_private::ResourceItem> items;
	std::string error;
	for (int i = 2; i < argc; i++) {
		if (!parse_definition(argv[i], &items, &error))
			return fail(error);
	}
	std::vector<uint8> archive = storage_private::build_resource_archive(items);
	status_t status = replace_file(argv[1], archive.data(), archive.size());
	if (status != B_OK) {
		char code[32];
		snprintf(code, sizeof(code), "0x%08x", unsigned(status));
		return fail(std::string(argv[1]) + ": cannot be written (status " + code + ")");
	}
	return 0;
}
