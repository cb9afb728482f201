/*
 * Keeps the fixed table of paper sizes and works out each one's full and printable rectangles.
 */
#include <interface/PrintPaper.h>

namespace {

const float kMargin = 36;

}	// namespace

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
	// The fallback is whichever entry comes first, so Letter must stay at the front.
	return All().front();
}

BRect PrintPaper::PaperRect() const
{
	return BRect(0, 0, width, height);
}

BRect PrintPaper::PrintableRect() const
{
	// Letter gives (36, 36, 576, 756), which is 540 by 720 points.
	return BRect(kMargin, kMargin, width - kMargin, height - kMargin);
}
