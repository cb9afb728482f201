#include "order/Barcode.h"
#include "order/Code39.h"
#include "windows/PreviewWindow.h"

#include <interface/PrintJob.h>
#include <testing/Automation.h>

#include <gtest/gtest.h>

#include <algorithm>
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
	std::stringstream text;
	text << in.rdbuf();
	return text.str();
}

// Prints the order into a PDF, as the order window's print thread does.
void PrintOrderTo(const std::string& pdf, const OrderLines& labelled, const OrderLines& tagged)
{
	setenv("PLATFORM_PRINT_PDF", pdf.c_str(), 1);
	automation::Drive();
	PreviewWindow* window = new PreviewWindow(BMessenger(), labelled, tagged);
	{
		BPrintJob job("Printed order");
		ASSERT_EQ(job.ConfigPage(), B_OK);
		ASSERT_EQ(job.ConfigJob(), B_OK);
		PrintPreview(&job, window);
		job.CommitJob();
	}
	unsetenv("PLATFORM_PRINT_PDF");
	if (window->Lock())
		window->Quit();
}

std::vector<std::string> CommandLines(const std::string& command)
{
	std::vector<std::string> lines;
	FILE* pipe = popen(command.c_str(), "r");
	if (pipe == nullptr)
		return lines;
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

	bool Dark(int x, int y) const { return pixels[size_t(y) * width + x] < 128; }
};

bool ReadPgm(const std::string& path, GreyPage* page)
{
	std::ifstream in(path, std::ios::binary);
	std::string magic;
	int maximum = 0;
	in >> magic >> page->width >> page->height >> maximum;
	in.get();
	if (magic != "P5" || maximum != 255 || page->width <= 0 || page->height <= 0)
		return false;
	page->pixels.resize(size_t(page->width) * page->height);
	in.read(reinterpret_cast<char*>(page->pixels.data()), page->pixels.size());
	return bool(in);
}

struct Run {
	int start;
	int end;	// past the last dark pixel
	bool operator==(const Run& other) const { return start == other.start && end == other.end; }
};

std::vector<Run> DarkRuns(const GreyPage& page, int y)
{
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
		if (next - y >= bandRows && runs.size() >= 20) {
			// Split the band into barcodes, then each into symbols of five
			// bars and four spaces, a narrow gap after each.
			size_t first = 0;
			while (first < runs.size()) {
				size_t last = first;
				while (last + 1 < runs.size() && runs[last + 1].start - runs[last].end < barcodeGap)
					last++;
				std::string text;
				for (size_t bar = first; bar <= last; bar += 5) {
					uint32 symbol = 0;
					bool whole = bar + 4 <= last;
					for (size_t i = bar; whole && i < bar + 5; i++) {
						bool wideBar = runs[i].end - runs[i].start >= wideFrom;
						symbol = (symbol << 2) | 2 | (wideBar ? 1 : 0);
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
		y = next;
	}
	return texts;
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
	PrintOrderTo(pdf, labelled, tagged);

	std::string text = base + ".txt";
	ASSERT_EQ(system(("pdftotext '" + pdf + "' '" + text + "'").c_str()), 0);
	std::string printed = ReadFile(text);
	// Every line, the last ones too, each once.
	for (int i : {0, 1, 60, 148, 149}) {
		std::string line = "Order line " + std::to_string(i) + "\n";
		size_t at = printed.find(line);
		EXPECT_NE(at, std::string::npos) << line;
		EXPECT_EQ(printed.find(line, at + 1), std::string::npos) << line;
	}
	std::string info = base + ".info";
	ASSERT_EQ(system(("pdfinfo '" + pdf + "' > '" + info + "'").c_str()), 0);
	int pages = 0;
	std::istringstream lines(ReadFile(info));
	for (std::string line; std::getline(lines, line);) {
		if (line.rfind("Pages:", 0) == 0)
			pages = std::stoi(line.substr(6));
	}
	EXPECT_GE(pages, 2);
	remove(pdf.c_str());
	remove(text.c_str());
	remove(info.c_str());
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
	for (int i = 0; i < 30; i++)
		tagged.push_back(std::string(words[i % 6]) + " " + std::to_string(i * 37));
	std::vector<std::string> expected = EncodeBarcodeText(tagged);
	ASSERT_GE(expected.size(), 40u);

	std::string base = testing::TempDir() + "printed-bars-" + std::to_string(getpid());
	PrintOrderTo(base + ".pdf", labelled, tagged);
	// Four pixels a unit: a printer of 288 dots an inch.
	const int pixelsPerUnit = 4;
	ASSERT_EQ(system(("pdftoppm -r 288 -gray '" + base + ".pdf' '" + base + "'").c_str()), 0);
	std::vector<std::string> pages = CommandLines("ls '" + base + "'-*.pgm");
	ASSERT_GE(pages.size(), 2u);

	std::vector<std::string> read;
	for (const std::string& path : pages) {
		GreyPage page;
		ASSERT_TRUE(ReadPgm(path, &page)) << path;
		for (const std::string& text : ReadBarcodeRows(page, pixelsPerUnit))
			read.push_back(text);
	}
	ASSERT_EQ(read.size(), expected.size());
	for (size_t i = 0; i < expected.size(); i++)
		EXPECT_EQ(read[i], expected[i]) << "barcode " << i + 1;

	std::vector<std::string> scanned;
	for (const std::string& path : pages) {
		for (const std::string& text : CommandLines("zbarimg --quiet --raw -Sdisable "
				 "-Scode39.enable '" + path + "'"))
			scanned.push_back("*" + text + "*");
	}
	std::sort(scanned.begin(), scanned.end());
	std::sort(expected.begin(), expected.end());
	EXPECT_EQ(scanned, expected);
	ASSERT_EQ(system(("rm -f '" + base + "'.pdf '" + base + "'-*.pgm").c_str()), 0);
}

}	// namespace
