// mkcontent [--only <maker>] <content sources> <output folder>: makes every
// data folder of the game (or the one part named).
// mkcontent --preview <data folder> <picture folder>: renders the master
// sheets, banners and some mazes of a made data folder to PNG pictures.
// mkcontent --icons <icon folder>: paints both programs' desktop icons.
#include "ContentMaker.h"
#include "icons/Icons.h"
#include "preview/Preview.h"
#include "support/ContentFile.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

std::map<std::string, ContentMakerFunc>& Makers()
{
	static std::map<std::string, ContentMakerFunc> makers;
	return makers;
}

int Usage()
{
	std::fprintf(stderr,
		"usage: mkcontent [--only <maker>] <content sources> <output folder>\n"
		"       mkcontent --preview <data folder> <picture folder>\n"
		"       mkcontent --icons <icon folder>\n");
	return 2;
}

int RunMakers(const ContentPaths& paths, const char* only)
{
	if (only != nullptr && Makers().count(only) == 0) {
		std::fprintf(stderr, "mkcontent: no maker named '%s'\n", only);
		return 2;
	}
	if (!MakeFolder(paths.outputDir))
		return 1;
	for (const auto& [name, make] : Makers()) {
		if (only != nullptr && name != only)
			continue;
		if (!make(paths)) {
			std::fprintf(stderr, "mkcontent: making %s failed\n", name.c_str());
			return 1;
		}
	}
	return 0;
}

}  // namespace

ContentMakerRegistration::ContentMakerRegistration(const char* name, ContentMakerFunc make)
{
	Makers()[name] = make;
}

int main(int argc, char** argv)
{
	if (argc == 4 && std::strcmp(argv[1], "--preview") == 0)
		return WritePreviews(argv[2], argv[3]) ? 0 : 1;
	if (argc == 3 && std::strcmp(argv[1], "--icons") == 0)
		return WriteIcons(argv[2]) ? 0 : 1;
	if (argc == 5 && std::strcmp(argv[1], "--only") == 0)
		return RunMakers(ContentPaths{argv[3], argv[4]}, argv[2]);
	if (argc != 3)
		return Usage();
	return RunMakers(ContentPaths{argv[1], argv[2]}, nullptr);
}
