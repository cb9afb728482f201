/*
 * Holds the table of papers and works out which one printing starts from. SystemDefault collects a
 * size name from one source after another and puts each through ForSystemName, which maps it to a
 * table entry or to nullptr, so an unknown size simply moves the search on. Named, by contrast,
 * always yields a paper.
 */
#include <interface/PrintPaper.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

#ifdef PLATFORM_HAS_CUPS
#include <cups/cups.h>
#endif

namespace {

const float kMargin = 36;

std::string Lowered(std::string text)
{
	// tolower is undefined for negative values other than EOF, so a char that may be signed is
	// widened as unsigned.
	for (char& c : text)
		c = char(std::tolower(static_cast<unsigned char>(c)));
	return text;
}

// The default printer's default media, "" without one.
std::string PrinterPaper()
{
#ifdef PLATFORM_HAS_CUPS
	cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
	if (dest == nullptr)
		return std::string();
	// A media the user set for the printer, else the printer's own default.
	const char* media = cupsGetOption("media", dest->num_options, dest->options);
	// Copied into a string because media points into dest, which is freed below.
	std::string name = media != nullptr ? media : "";
	if (name.empty()) {
		if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
			cups_size_t size;
			if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size))
				name = size.media;
			cupsFreeDestInfo(info);
		}
	}
	cupsFreeDests(1, dest);
	return name;
#else
	return std::string();
#endif
}

// The first line of the papersize file that is not a comment, "" without one.
std::string PapersizeFile()
{
	const char* setting = std::getenv("PAPERCONF");
	std::ifstream file(setting != nullptr && setting[0] != '\0' ? setting : "/etc/papersize");
	for (std::string line; std::getline(file, line);) {
		size_t start = line.find_first_not_of(" \t");
		if (start == std::string::npos || line[start] == '#')
			continue;
		// Cuts trailing blanks and a carriage return: "  a4 \r" gives "a4".
		size_t end = line.find_last_not_of(" \t\r");
		return line.substr(start, end - start + 1);
	}
	return std::string();
}

}  // namespace

// The table lives as long as the program, so references and pointers into it stay valid. Letter
// must stay first, as Named falls back on the front entry.
const std::vector<PrintPaper>& PrintPaper::All()
{
	static const std::vector<PrintPaper> papers = {
		{"Letter", 612, 792},
		{"A4", 595, 842},
		{"Legal", 612, 1008},
	};
	return papers;
}

const PrintPaper& PrintPaper::Named(const std::string& name)
{
	for (const PrintPaper& paper : All()) {
		if (name == paper.name)
			return paper;
	}
	return All().front();
}

const PrintPaper* PrintPaper::ForSystemName(const std::string& name)
{
	static const struct {
		const char* system;
		const char* ours;
	} kNames[] = {
		{"letter", "Letter"},
		{"na_letter_8.5x11in", "Letter"},
		{"a4", "A4"},
		{"iso_a4_210x297mm", "A4"},
		{"legal", "Legal"},
		{"na_legal_8.5x14in", "Legal"},
	};
	// Case is ignored, so "A4" and "a4" both match. The whole name must match, though: a media
	// name with anything added to it finds no paper.
	const std::string lowered = Lowered(name);
	for (const auto& entry : kNames) {
		if (lowered == entry.system)
			return &Named(entry.ours);
	}
	return nullptr;
}

// The printer is asked only when the setting gives no paper. With the setting at "A5", which is
// not in the table, the search goes on to the printer.
const PrintPaper& PrintPaper::SystemDefault()
{
	const char* setting = std::getenv("PLATFORM_PRINT_PAPER");
	if (setting != nullptr) {
		if (const PrintPaper* paper = ForSystemName(setting))
			return *paper;
	}
	if (const PrintPaper* paper = ForSystemName(PrinterPaper()))
		return *paper;
	if (const PrintPaper* paper = ForSystemName(PapersizeFile()))
		return *paper;
	return Named("Letter");
}

BRect PrintPaper::PaperRect() const
{
	return BRect(0, 0, width, height);
}

// Letter gives (36, 36, 576, 756), which is 540 by 720 points.
BRect PrintPaper::PrintableRect() const
{
	return BRect(kMargin, kMargin, width - kMargin, height - kMargin);
}
