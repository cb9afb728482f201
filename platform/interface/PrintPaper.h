#ifndef PLATFORM_INTERFACE_PRINTPAPER_H
#define PLATFORM_INTERFACE_PRINTPAPER_H

// The paper sizes print jobs offer, in points.

#include <interface/Rect.h>

#include <string>
#include <vector>

struct PrintPaper {
	const char* name;
	float width;
	float height;

	static const std::vector<PrintPaper>& All();
	// The paper of this name, Letter for a name that is none.
	static const PrintPaper& Named(const std::string& name);

	BRect PaperRect() const;
	// The paper less a half-inch margin all round.
	BRect PrintableRect() const;
};

#endif
