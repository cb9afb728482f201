#ifndef PLATFORM_INTERFACE_PRINTPAPER_H
#define PLATFORM_INTERFACE_PRINTPAPER_H

// The paper sizes print jobs offer, in points, and the system's own paper.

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
	// The paper a size name of the system's means, nullptr for one we do not
	// offer: our own names, libpaper's ("a4", "letter") and the media names
	// of printers ("iso_a4_210x297mm", "na_letter_8.5x11in").
	static const PrintPaper* ForSystemName(const std::string& name);
	// The paper printing starts from: PLATFORM_PRINT_PAPER when it names one,
	// else the default printer's default paper (CUPS), else the paper that
	// the papersize file names ($PAPERCONF, or /etc/papersize), else Letter.
	static const PrintPaper& SystemDefault();

	BRect PaperRect() const;
	// The paper less a half-inch margin all round.
	BRect PrintableRect() const;
};

#endif
