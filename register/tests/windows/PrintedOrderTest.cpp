/*
 * Prints whole orders into PDF files through the preview window and examines the pages with
 * command-line tools. PrintOrderTo makes the PDF; pdftotext then gives words and their places,
 * pdfinfo the number of pages, and pdftoppm grey pictures. The pictures are read twice, by a
 * strict reader here that compares bar widths with the Code 39 table and by zbarimg. A test whose
 * tools are not installed is skipped.
 */
#include "order/Barcode.h"
#include "ResourceSource.h"
#include "order/Code39.h"
#include "order/ComposeOrder.h"
#include "order/PaymentMethods.h"
#include "windows/PreviewWindow.h"

#include <interface/PrintJob.h>
#include <testing/Automation.h>
#include <testing/ScopedEnvironment.h>
#include <testing/ScopedRemoval.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string ReadFile(const std::string& path)
{
	std::ifstream in(path);
	// A file that cannot be opened gives an empty string, so a caller notices it only by the text
	// it misses.
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

// Prints the order into a PDF, as the order window's print thread does, on
// the paper named.
void PrintOrderTo(const std::string& pdf, const OrderLines& labelled, const OrderLines& tagged,
	const char* paper = "Letter")
{
	// Both variables must be set before the print job is made, and they stay set until the
	// function returns.
	const automation::ScopedEnvironment printer("PLATFORM_PRINT_PDF", pdf);
	const automation::ScopedEnvironment paperName("PLATFORM_PRINT_PAPER", paper);
	automation::Drive();
	PreviewWindow* window = new PreviewWindow(BMessenger(), labelled, tagged);
	{
		// The job prints from the window, so the block ends the job before the window is closed.
		BPrintJob job("Printed order");
		ASSERT_EQ(job.ConfigPage(), B_OK);
		ASSERT_EQ(job.ConfigJob(), B_OK);
		PrintPreview(&job, window);
		job.CommitJob();
	}
	// Quit must be called with the window locked and deletes it, so the pointer is dead
	// afterwards.
	if (window->Lock())
		window->Quit();
}

std::vector<std::string> CommandLines(const std::string& command)
{
	std::vector<std::string> lines;
	FILE* pipe = popen(command.c_str(), "r");
	if (pipe == nullptr)
		return lines;
	// Longer output lines come back in pieces of at most 511 characters, each as an entry of its
	// own.
	char line[512];
	while (fgets(line, sizeof(line), pipe) != nullptr) {
		std::string text = line;
		while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
			text.pop_back();
		lines.push_back(text);
	}
	pclose(pipe);
	return lines;
}

// A page rasterised by pdftoppm as grey levels, 0 black.
struct GreyPage {
	int width = 0;
	int height = 0;
	std::vector<uint8> pixels;

	// The index is computed in size_t, as a large page could overflow an int. Nothing checks the
	// range, so callers keep x and y inside the page.
	bool Dark(int x, int y) const { return pixels[size_t(y) * width + x] < 128; }
};

bool ReadPgm(const std::string& path, GreyPage* page)
{
	std::ifstream in(path, std::ios::binary);
	std::string magic;
	int maximum = 0;
	in >> magic >> page->width >> page->height >> maximum;
	// One whitespace character separates the header from the pixels; left in the stream, it would
	// shift the picture by one pixel.
	in.get();
	// P5 is the binary grey format, and a maximum of 255 means one byte a pixel. If the header
	// cannot be read, the maximum is not 255 and the page is refused.
	if (magic != "P5" || maximum != 255 || page->width <= 0 || page->height <= 0)
		return false;
	page->pixels.resize(size_t(page->width) * page->height);
	in.read(reinterpret_cast<char*>(page->pixels.data()), page->pixels.size());
	// False if the file ends before the last pixel.
	return bool(in);
}

struct Run {
	int start;
	int end;  // past the last dark pixel
	// Lets whole scan lines be compared, which is how a band of equal lines is found.
	bool operator==(const Run& other) const { return start == other.start && end == other.end; }
};

std::vector<Run> DarkRuns(const GreyPage& page, int y)
{
	// A light line gives an empty list, and a run that touches the right edge ends at the page
	// width.
	std::vector<Run> runs;
	for (int x = 0; x < page.width;) {
		if (!page.Dark(x, y)) {
			x++;
			continue;
		}
		int start = x;
		while (x < page.width && page.Dark(x, y))
			x++;
		runs.push_back({start, x});
	}
	return runs;
}

// Reads the barcodes of a page the way a scanner does, from the widths of
// bars and spaces, but without its forgiveness: a symbol that lost a bar or
// a space reads as '?'. A barcode row is a band of scan lines that stay alike
// for most of the bars' height; nothing else on a page does.
std::vector<std::string> ReadBarcodeRows(const GreyPage& page, int pixelsPerUnit)
{
	// At 4 pixels a unit a band needs 48 equal lines, a gap of 24 pixels separates two barcodes,
	// and an element is wide from 8 pixels, half way between one unit and three.
	const int bandRows = 12 * pixelsPerUnit;
	const int barcodeGap = 6 * pixelsPerUnit;
	const int wideFrom = 2 * pixelsPerUnit;
	std::vector<std::string> texts;
	int y = 0;
	while (y < page.height) {
		std::vector<Run> runs = DarkRuns(page, y);
		int next = y + 1;
		while (next < page.height && DarkRuns(page, next) == runs)
			next++;
		// Twenty bars are four symbols; bands with fewer runs, such as blank paper or the sides of
		// a frame, are passed over.
		if (next - y >= bandRows && runs.size() >= 20) {
			// Split the band into barcodes, then each into symbols of five
			// bars and four spaces, a narrow gap after each.
			size_t first = 0;
			while (first < runs.size()) {
				size_t last = first;
				// Symbols stand closer together than six units, so a smaller gap still belongs to
				// the same barcode.
				while (last + 1 < runs.size() && runs[last + 1].start - runs[last].end < barcodeGap)
					last++;
				std::string text;
				for (size_t bar = first; bar <= last; bar += 5) {
					uint32 symbol = 0;
					// With fewer than five bars left the symbol reads as '?', and no run beyond
					// this barcode is touched.
					bool whole = bar + 4 <= last;
					for (size_t i = bar; whole && i < bar + 5; i++) {
						bool wideBar = runs[i].end - runs[i].start >= wideFrom;
						symbol = (symbol << 2) | 2 | (wideBar ? 1 : 0);
						// Only the four spaces between the five bars are recorded. The one after
						// the fifth bar is the gap between symbols and has no place in the table's
						// nine pairs.
						if (i + 1 < bar + 5) {
							bool wideSpace = runs[i + 1].start - runs[i].end >= wideFrom;
							symbol = (symbol << 2) | (wideSpace ? 1 : 0);
						}
					}
					char found = '?';
					for (int32 c = 0; whole && c < kCode39TableSize; c++) {
						if (Code39Table()[c] == symbol)
							found = char(c);
					}
					text += found;
				}
				texts.push_back(text);
				first = last + 1;
			}
		}
		// Continues after the whole band, so a barcode is read once and not for every scan line.
		// The texts come from top to bottom and, within a band, from left to right.
		y = next;
	}
	return texts;
}


// A word pdftotext found on a page, and where, in points.
struct PrintedWord {
	int page;
	float left, top, right, bottom;
	std::string text;
};

struct PrintedPages {
	// The size is that of the last page read, and stays 0 if the tool printed no page.
	float width = 0;
	float height = 0;
	std::vector<PrintedWord> words;
};

PrintedPages ReadWords(const std::string& pdf)
{
	PrintedPages pages;
	const std::regex pageTag("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">");
	const std::regex wordTag(
		"<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
		"yMax=\"([0-9.]+)\">([^<]*)</word>");
	int page = 0;
	// With -bbox each page and each word is a tag on a line of its own; the final dash sends them
	// to standard output.
	for (const std::string& line : CommandLines("pdftotext -bbox '" + pdf + "' -")) {
		std::smatch found;
		if (std::regex_search(line, found, pageTag)) {
			// A page tag comes before its words, so the count is already right for them, starting
			// at 1.
			page++;
			pages.width = std::stof(found[1]);
			pages.height = std::stof(found[2]);
		} else if (std::regex_search(line, found, wordTag)) {
			pages.words.push_back({page, std::stof(found[1]), std::stof(found[2]),
				std::stof(found[3]), std::stof(found[4]), found[5]});
		}
	}
	return pages;
}

// An order as the order window composes it, with the processor's own texts.
void ComposeRealOrder(OrderLines* labelled, OrderLines* tagged)
{
	ProductEntryList products;
	// Starts out all zero, so the short texts copied into it are terminated and the bytes not set
	// below stay zero.
	uint8 record[ProductEntry::kRecordSize] = {};
	snprintf((char*)record, 32, "Maze Maker");
	snprintf((char*)record + 32, 32, "Ann Author");
	snprintf((char*)record + 64, 32, "MZMK");
	record[96] = 15;
	products.push_back(std::make_unique<ProductEntry>(record));
	products.back()->userQuantity = 1;
	OrderData data;
	// Only a pointer to the local list, so the order has to be composed before this function
	// returns.
	data.products = &products;
	data.ownerName = "Ann Buyer";
	data.eMailText = "ann@example.com";
	data.postalText = "Ann Buyer\n12 Elm Lane\nSpringfield 12345";
	data.method = PAY_CASH;
	data.totalAmount = 15;
	// A fixed time, so that the order does not depend on when the test runs.
	data.startTime = 1000000000;
	// The texts come from the resource source, so the lines wrapped on paper have the length of
	// the real ones.
	for (int32 id : {28, 29, 30, 34, 38}) {
		data.texts.byId[id] = ResourceSourceText(
			ResourceSourceLine("resource 'strs' " + std::to_string(id)));
	}
	ComposeOrder(data, labelled, tagged);
}

// On either paper, every word of the order, the barcodes' labels too, lies
// within the half-inch margins, and the processor's addresses are whole.
TEST(PrintedOrder, NothingCrossesTheMarginsOnA4OrLetter)
{
	if (system("command -v pdftotext > /dev/null") != 0)
		GTEST_SKIP() << "pdftotext is not installed";
	OrderLines labelled, tagged;
	ComposeRealOrder(&labelled, &tagged);
	// Makes sure that the address is in the order at all, before its place on the paper is judged.
	ASSERT_NE(JoinOrderLines(labelled).find("orders@zelk.example.com"), std::string::npos);
	const struct {
		const char* paper;
		// In points, 72 an inch: Letter is 8.5 by 11 inches, so 612 by 792.
		float width, height;
	} papers[] = {{"A4", 595, 842}, {"Letter", 612, 792}};
	for (const auto& paper : papers) {
		SCOPED_TRACE(paper.paper);
		std::string pdf = testing::TempDir() + "margins-" + paper.paper + "-"
			+ std::to_string(getpid()) + ".pdf";
		PrintOrderTo(pdf, labelled, tagged, paper.paper);
		PrintedPages pages = ReadWords(pdf);
		remove(pdf.c_str());
		EXPECT_FLOAT_EQ(pages.width, paper.width);
		EXPECT_FLOAT_EQ(pages.height, paper.height);
		// An empty printout would pass the loop below without a single check.
		ASSERT_GT(pages.words.size(), 50u);
		std::string all;
		for (const PrintedWord& word : pages.words) {
			SCOPED_TRACE(word.text + " on page " + std::to_string(word.page));
			// Half an inch is 36 points, with half a point allowed for rounding: on Letter a word
			// may reach 576.5 to the right.
			EXPECT_GE(word.left, 36 - 0.5f);
			EXPECT_GE(word.top, 36 - 0.5f);
			EXPECT_LE(word.right, paper.width - 36 + 0.5f);
			EXPECT_LE(word.bottom, paper.height - 36 + 0.5f);
			// Words are joined by blanks, so an address broken over two lines would have a blank
			// inside and not be found below.
			all += word.text + " ";
		}
		for (const char* whole : {"orders@zelk.example.com.", "help@zelk.example.com."})
			EXPECT_NE(all.find(whole), std::string::npos) << whole;
	}
}

TEST(PrintedOrder, ALongOrderGoesOnOverAsManyPagesAsItNeeds)
{
	if (system("command -v pdftotext > /dev/null && command -v pdfinfo > /dev/null") != 0)
		GTEST_SKIP() << "pdftotext or pdfinfo is not installed";
	OrderLines labelled;
	for (int i = 0; i < 150; i++)
		labelled.push_back("Order line " + std::to_string(i));
	OrderLines tagged = {"NAME: Ada", "MAIL: ada@example.com", "TOTAL: 10.00"};

	std::string base = testing::TempDir() + "long-order-" + std::to_string(getpid());
	std::string pdf = base + ".pdf";
	std::string text = base + ".txt";
	std::string info = base + ".info";
	const automation::ScopedRemoval printout(pdf);
	const automation::ScopedRemoval printedText(text);
	const automation::ScopedRemoval printedInfo(info);
	PrintOrderTo(pdf, labelled, tagged);

	ASSERT_EQ(system(("pdftotext '" + pdf + "' '" + text + "'").c_str()), 0);
	std::string printed = ReadFile(text);
	// Every line, the last ones too, each once.
	for (int i : {0, 1, 60, 148, 149}) {
		std::string line = "Order line " + std::to_string(i) + "\n";
		size_t at = printed.find(line);
		EXPECT_NE(at, std::string::npos) << line;
		// If the line was not found at all, at + 1 wraps to 0, and the search simply runs from the
		// start again.
		EXPECT_EQ(printed.find(line, at + 1), std::string::npos) << line;
	}
	ASSERT_EQ(system(("pdfinfo '" + pdf + "' > '" + info + "'").c_str()), 0);
	int pages = 0;
	std::istringstream lines(ReadFile(info));
	for (std::string line; std::getline(lines, line);) {
		// True only if the line begins with the label. Should no such line come, pages stays 0 and
		// the check below fails.
		if (line.rfind("Pages:", 0) == 0)
			pages = std::stoi(line.substr(6));
	}
	EXPECT_GE(pages, 2);
}

// Every symbol sits 16.5 units after the one before it, so printed bars
// fall on every fraction of a unit; each must keep its place and width.
TEST(PrintedOrder, EverySymbolOfEveryBarcodeKeepsItsFiveBars)
{
	if (system("command -v pdftoppm > /dev/null && command -v zbarimg > /dev/null") != 0)
		GTEST_SKIP() << "pdftoppm or zbarimg is not installed";
	OrderLines labelled;
	for (int i = 0; i < 20; i++)
		labelled.push_back("Line " + std::to_string(i));
	OrderLines tagged;
	const char* words[] = {"REGISTER-TO: ADA", "PROGRAM: 15.00 RK1", "EMAIL: a@b.example",
		"ADDR: 12 ELM LANE", "TOKEN: QZ-8/7+6", "COMMENT: $5, 10%"};
	// The growing number makes every line different, so a barcode that is missing, repeated or out
	// of place shows up.
	for (int i = 0; i < 30; i++)
		tagged.push_back(std::string(words[i % 6]) + " " + std::to_string(i * 37));
	std::vector<std::string> expected = EncodeBarcodeText(tagged);
	ASSERT_GE(expected.size(), 40u);

	std::string base = testing::TempDir() + "printed-bars-" + std::to_string(getpid());
	PrintOrderTo(base + ".pdf", labelled, tagged);
	// Four pixels a unit: a printer of 288 dots an inch.
	const int pixelsPerUnit = 4;
	// 288 dots an inch are 4 pixels a point, so this resolution and pixelsPerUnit must be changed
	// together.
	ASSERT_EQ(system(("pdftoppm -r 288 -gray '" + base + ".pdf' '" + base + "'").c_str()), 0);
	// ls sorts by name and pdftoppm pads its page numbers to equal length, so the pages come in
	// printing order, which the comparison by position needs.
	std::vector<std::string> pages = CommandLines("ls '" + base + "'-*.pgm");
	ASSERT_GE(pages.size(), 2u);

	std::vector<std::string> read;
	for (const std::string& path : pages) {
		GreyPage page;
		ASSERT_TRUE(ReadPgm(path, &page)) << path;
		for (const std::string& text : ReadBarcodeRows(page, pixelsPerUnit))
			read.push_back(text);
	}
	// Stops on a different number of barcodes, since the loop below indexes both lists.
	ASSERT_EQ(read.size(), expected.size());
	for (size_t i = 0; i < expected.size(); i++)
		EXPECT_EQ(read[i], expected[i]) << "barcode " << i + 1;

	// zbarimg leaves out the start and stop stars, so they are added again to match the encoded
	// texts.
	std::vector<std::string> scanned;
	for (const std::string& path : pages) {
		for (const std::string& text : CommandLines("zbarimg --quiet --raw -Sdisable "
													"-Scode39.enable '"
				 + path + "'"))
			scanned.push_back("*" + text + "*");
	}
	std::sort(scanned.begin(), scanned.end());
	// Sorting loses the printing order, so it has to come after the comparison by position above.
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(scanned, expected);
	ASSERT_EQ(system(("rm -f '" + base + "'.pdf '" + base + "'-*.pgm").c_str()), 0);
}

}  // namespace
