// mkcontent <content sources> <output folder>: makes every data folder of the game.
#include "ContentMaker.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, ContentMakerFunc>& Makers()
{
	static std::map<std::string, ContentMakerFunc> makers;
	return makers;
}

}	// namespace

ContentMakerRegistration::ContentMakerRegistration(const char* name, ContentMakerFunc make)
{
	Makers()[name] = make;
}

int main(int argc, char** argv)
{
	if (argc != 3) {
		std::fprintf(stderr, "usage: mkcontent <content sources> <output folder>\n");
		return 2;
	}
	ContentPaths paths{argv[1], argv[2]};
	for (const auto& [name, make] : Makers()) {
		if (!make(paths)) {
			std::fprintf(stderr, "mkcontent: making %s failed\n", name.c_str());
			return 1;
		}
	}
	return 0;
}
