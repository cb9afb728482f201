#ifndef PLATFORM_SERVER_DISPLAYSERVERIDENTITY_H
#define PLATFORM_SERVER_DISPLAYSERVERIDENTITY_H

#include <support/SupportDefs.h>

#include <string>
#include <vector>

// How the running program is known to the desktop: its name (the file name
// of its executable, as the roster knows it), which is the class of every
// window and the title of windows that have none, and its window icon, the
// 'PNG ' resource 1 of its executable (painted by the build).
struct DisplayServerIdentity {
	std::string name;
	int32 iconWidth = 0;
	int32 iconHeight = 0;
	std::vector<uint32> icon;  // 0xAARRGGBB, premultiplied, rows top to bottom

	static DisplayServerIdentity OfThisProgram();
	// The identity of the executable at path (no icon when it has none).
	static DisplayServerIdentity Of(const char* path);

	// What the desktop shows as the title of a window titled title.
	std::string TitleFor(const std::string& title) const;
};

#endif
