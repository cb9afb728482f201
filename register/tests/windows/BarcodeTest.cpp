/*
 * Follows a tagged order from its text to barcodes and back. EncodeBarcodeText is checked on
 * strings, and the symbol table against the resource source and the structure of Code 39. The
 * fixture then draws in a real window and reads the pixels back, either with its own strict
 * decoder or with zbarimg, from a saved picture or from a printed PDF. Drawing happens in the
 * view's Draw, so a test reads pixels only after Show has waited for the window.
 */
#include "ResourceSource.h"

#include "order/Barcode.h"
#include "order/Code39.h"
#include "windows/DrawBarcode.h"

#include <app/Messenger.h>
#include <interface/PrintJob.h>
#include <interface/View.h>
#include <interface/Window.h>
#include <testing/Automation.h>
#include <testing/ScopedEnvironment.h>
#include <testing/ScopedRemoval.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <sstream>
#include <unistd.h>

namespace {

TEST(EncodeBarcodeText, SequenceFieldCountsTheTexts)
{
	// A text carries 11 encoded characters. The first text's field is 1296 minus the number of
	// texts, as two base-36 digits: 44 characters make 4 texts, and 1292 is 35 * 36 + 32, written
	// "ZW".
	struct Case {
		size_t length;	// of the encoded text, separators included
		size_t texts;
		const char* first;	// sequence field of the first text
	} cases[] = {
		{1, 1, "ZZ"},
		{11, 1, "ZZ"},
		{12, 2, "ZY"},
		{44, 4, "ZW"},
		{45, 5, "ZV"},
	};
	for (const Case& c : cases) {
		// The encoder ends each line with a separator, so one letter fewer gives the wanted
		// length. For length 1 the line is empty and only the separator is encoded.
		OrderLines tagged = {std::string(c.length - 1, 'A')};
		std::vector<std::string> texts = EncodeBarcodeText(tagged);
		ASSERT_EQ(texts.size(), c.texts) << c.length;
		EXPECT_EQ(texts[0].substr(1, 2), c.first) << c.length;
		for (size_t k = 1; k < texts.size(); k++) {
			// Later texts carry their position counted from one, so the second has "02". The
			// character sum holds for one digit, enough for the five texts of the largest case.
			EXPECT_EQ(texts[k].substr(1, 2), std::string("0") + (char)('1' + k));
		}
		for (const std::string& text : texts) {
			// A star, two sequence characters, eleven of payload and a star.
			EXPECT_EQ(text.size(), 15u);
			EXPECT_EQ(text.front(), '*');
			EXPECT_EQ(text.back(), '*');
		}
	}
	EXPECT_TRUE(EncodeBarcodeText(OrderLines()).empty());
}

TEST(EncodeBarcodeText, EscapesAndChunks)
{
	OrderLines tagged = {"PMCARD", "RTa, b 50% *x/y", "TL$1.00+-.", "\xc3\xa9"};
	std::string joined;
	for (const std::string& text : EncodeBarcodeText(tagged))
		joined += text.substr(3, 11);
	// Letters become capitals. A comma, a percent sign, a star and bytes outside ASCII are
	// escaped, and so is a slash inside a line, since a bare one ends the line. These are 49
	// characters, so six blanks fill the fifth chunk.
	std::string encoded = "PMCARD/RTA%2C B 50%25 %2AX%2FY/TL$1.00+-./%C3%A9/";
	ASSERT_EQ(joined.size(), 55u);	// five chunks, the last padded with blanks
	EXPECT_EQ(joined, encoded + std::string(55 - encoded.size(), ' '));
	std::vector<std::string> texts = EncodeBarcodeText(tagged);
	// Chunks are cut without regard to escapes: "%2C" has its percent sign here and "2C" in the
	// next text, so the payloads must be joined before they are unescaped.
	EXPECT_EQ(texts[0], "*ZVPMCARD/RTA%*");
	EXPECT_EQ(texts[1], "*022C B 50%25 *");
}

TEST(EncodeBarcodeText, ManyTextsKeepTheirFieldsInTheAlphabet)
{
	// 1300 texts: more than two base-36 digits can number.
	OrderLines tagged = {std::string(1300 * 11 - 1, 'A')};
	std::vector<std::string> texts = EncodeBarcodeText(tagged);
	ASSERT_EQ(texts.size(), 1300u);
	EXPECT_EQ(texts[0].substr(1, 2), "ZW");		// 1296 - 1300 wraps to 1292
	EXPECT_EQ(texts[1294].substr(1, 2), "ZZ");	// 1295
	EXPECT_EQ(texts[1295].substr(1, 2), "00");	// 1296 wraps to 0
	// A character without a symbol would be left out of the drawing silently, so the whole of
	// every text is looked up, sequence field included.
	for (const std::string& text : texts) {
		for (char c : text)
			EXPECT_NE(Code39Table()[(uint8)c], kNoCode39Symbol) << text;
	}
}

// The 'BARC' resource as the resource source spells it.
std::vector<uint32> ResourceTable()
{
	std::string line = ResourceSourceLine("resource 'BARC' 1");
	size_t start = line.find("hex \"");
	if (start == std::string::npos)
		return {};
	std::istringstream hex(line.substr(start + 5));
	std::vector<uint32> table;
	std::string byte;
	uint32 word = 0;
	int shift = 0;
	// The closing quote ends the loop only as a token of its own, with a blank before it.
	while (hex >> byte && byte != "\"") {
		// The lowest byte comes first: 32 63 02 00 becomes 0x00026332.
		word |= (uint32)std::stoul(byte.substr(0, 2), nullptr, 16) << shift;
		shift += 8;
		if (shift == 32) {
			table.push_back(word);
			word = 0;
			shift = 0;
		}
	}
	return table;
}

TEST(Code39, BuiltInTableMatchesTheResource)
{
	std::vector<uint32> resource = ResourceTable();
	// Has to stop the test on a mismatch, because the loop below indexes the resource up to the
	// table's size.
	ASSERT_EQ(resource.size(), (size_t)kCode39TableSize);
	for (int32 c = 0; c < kCode39TableSize; c++)
		EXPECT_EQ(Code39Table()[c], resource[c]) << "character " << c;
}

TEST(Code39, FortyFourSymbolsOfFiveBarsAndThreeWideElements)
{
	const std::string alphabet = " $%*+-./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
	int32 symbols = 0;
	for (int32 c = 0; c < kCode39TableSize; c++) {
		uint32 symbol = Code39Table()[c];
		if (symbol == kNoCode39Symbol)
			continue;
		symbols++;
		EXPECT_NE(alphabet.find((char)c), std::string::npos) << c;
		int wide = 0;
		for (int element = 0; element < 9; element++) {
			// A symbol is nine pairs of bits, the first element in bits 17 and 16. In a pair the
			// high bit marks a bar and the low bit a wide element, so even elements must have the
			// high bit set.
			uint32 kind = (symbol >> (16 - 2 * element)) & 3;
			EXPECT_EQ((kind & 2) != 0, element % 2 == 0) << (char)c << " " << element;
			wide += kind & 1;
		}
		EXPECT_EQ(wide, 3) << (char)c;
		EXPECT_EQ(symbol >> 18, 0u) << (char)c;
	}
	EXPECT_EQ(symbols, 44);
	EXPECT_EQ(Code39Table()['*'], 0x26332u);  // bar, wide space, bar, space, wide bar, ...
}

class Canvas : public BView {
public:
	// Called on each Draw, possibly long after the test set it, so it must own whatever it uses.
	std::function<void(BView*)> paint;

	explicit Canvas(BRect frame)
		: BView(frame, "canvas", B_FOLLOW_ALL, B_WILL_DRAW)
	{
		SetViewColor(255, 255, 255);
	}

	void Draw(BRect) override
	{
		SetHighColor(0, 0, 0);
		if (paint)
			paint(this);
	}
};

class DrawBarcodeTest : public ::testing::Test {
protected:
	// Shows a window whose view draws the barcode at (10, 10).
	void Show(const char* text, bool withLabels)
	{
		// The view may draw after the caller's text is gone, so the function keeps a copy.
		std::string copy = text;
		Show([copy, withLabels](BView* view) {
			DrawBarcode(view, Code39Table(), copy.c_str(), BPoint(10, 10), withLabels);
		});
	}

	void Show(std::function<void(BView*)> paint, float height = 60)
	{
		// BRect includes both edges: 50 to 349 is 300 pixels, the width that Row reads.
		fWindow = new BWindow(BRect(50, 50, 349, 50 + height - 1), "Barcode",
			B_TITLED_WINDOW, B_NOT_RESIZABLE);
		Canvas* canvas = new Canvas(fWindow->Bounds());
		// Set before the window is shown, so that the first Draw already finds it.
		canvas->paint = paint;
		fWindow->AddChild(canvas);
		fWindow->Show();
		ASSERT_TRUE(automation::WaitForIdle(fWindow));
	}

	// One row of pixels as dark (true) or light.
	std::vector<bool> Row(int32 y)
	{
		std::vector<uint32> pixels;
		int32 width = 0, height = 0;
		EXPECT_TRUE(automation::ReadPixels(fWindow, BRect(0, y, 299, y), &pixels, &width,
			&height));
		std::vector<bool> dark;
		// The drawing is black on white, so one colour channel is enough to tell dark from light.
		for (uint32 pixel : pixels)
			dark.push_back((pixel & 0xff) < 128);
		return dark;
	}

	bool AnyInk(BRect area)
	{
		for (int32 y = (int32)area.top; y <= (int32)area.bottom; y++) {
			std::vector<bool> row = Row(y);
			for (int32 x = (int32)area.left; x <= (int32)area.right; x++) {
				if (row[x])
					return true;
			}
		}
		return false;
	}

	// Reads the bars back: runs of 1 or 3 pixels, a 1-pixel gap after nine.
	std::string Decode(const std::vector<bool>& row)
	{
		std::string text;
		size_t x = 0;
		// Skips the light margin left of the first bar.
		while (x < row.size() && !row[x])
			x++;
		while (x < row.size() && row[x]) {
			uint32 symbol = 0;
			for (int element = 0; element < 9; element++) {
				bool bar = element % 2 == 0;
				size_t run = 0;
				while (x < row.size() && row[x] == bar) {
					run++;
					x++;
				}
				// Bars that run together, or an element of any other width, end the decoding with
				// '?', so a blurred barcode cannot pass.
				if (run != 1 && run != 3)
					return text + "?";
				// Builds the same bit pairs as the table, first element highest, so that whole
				// symbols can be compared.
				symbol = (symbol << 2) | (bar ? 2 : 0) | (run == 3 ? 1 : 0);
			}
			// After the last symbol this step lands on light pixels, which ends the outer loop.
			x++;  // the gap between symbols
			char found = '?';
			for (int32 c = 0; c < kCode39TableSize; c++) {
				if (Code39Table()[c] == symbol)
					found = (char)c;
			}
			text += found;
		}
		return text;
	}

	void TearDown() override
	{
		BMessenger messenger(fWindow);
		// Quit needs the window locked and deletes it too. LockTarget fails without touching the
		// window if that is already gone.
		if (fWindow != nullptr && messenger.LockTarget())
			fWindow->Quit();
	}

	BWindow* fWindow = nullptr;
};

TEST_F(DrawBarcodeTest, BarsReadBackAsTheText)
{
	Show("*Zw-1. $/+%*", false);
	// The small w comes back as a capital, since the table has no small letters.
	EXPECT_EQ(Decode(Row(10)), "*ZW-1. $/+%*");
	EXPECT_EQ(Decode(Row(28)), "*ZW-1. $/+%*");	 // bars are 18 high, both ends drawn
	EXPECT_FALSE(AnyInk(BRect(0, 29, 299, 59)));
	EXPECT_FALSE(AnyInk(BRect(0, 0, 299, 9)));
	EXPECT_FALSE(AnyInk(BRect(0, 10, 9, 28)));
}

TEST_F(DrawBarcodeTest, CharactersWithoutASymbolAreSkipped)
{
	Show("*A,B;\x7f\xc3*", false);
	// Skipped characters take no room either: a wider gap after A would end the decoding there.
	EXPECT_EQ(Decode(Row(15)), "*AB*");
}

TEST_F(DrawBarcodeTest, LabelsBelowTheBars)
{
	Show("*AB*", true);
	EXPECT_EQ(Decode(Row(15)), "*AB*");
	// Each label sits under the end of its symbol, baseline 29 below the top.
	EXPECT_TRUE(AnyInk(BRect(10, 29, 80, 39)));
}

// What a barcode reader makes of a picture: one text a line.
std::vector<std::string> ReadWithScanner(const std::string& path)
{
	// All symbologies are switched off and Code 39 alone is switched on again, so bars cannot be
	// taken for another kind of code.
	std::string command = "zbarimg --quiet --raw -Sdisable -Scode39.enable '" + path + "'";
	FILE* pipe = popen(command.c_str(), "r");
	if (pipe == nullptr)
		return {"(no scanner)"};
	std::vector<std::string> texts;
	char line[256];
	while (fgets(line, sizeof(line), pipe) != nullptr) {
		std::string text = line;
		while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
			text.pop_back();
		texts.push_back(text);
	}
	pclose(pipe);
	// The scanner's order need not be that of the rows, so both sides are compared sorted.
	std::sort(texts.begin(), texts.end());
	return texts;
}

std::vector<std::string> ReadWithScanner(BWindow* window)
{
	std::string path = testing::TempDir() + "barcodes-" + std::to_string(getpid()) + ".png";
	if (!automation::SavePNG(window, path.c_str()))
		return {"(no picture)"};
	return ReadWithScanner(path);
}

// The barcode texts of a small tagged order, as a scanner gives them back.
std::vector<std::string> SampleTexts(std::vector<std::string>* scanned)
{
	// Encoded with escapes and separators these are 7, 26 and 11 characters, 44 in all, which fill
	// four texts exactly.
	OrderLines tagged = {"PMCARD", "RTAda, 50% *", "TLUSD15.00"};
	std::vector<std::string> texts = EncodeBarcodeText(tagged);
	for (const std::string& text : texts)
		scanned->push_back(text.substr(1, 13));
	std::sort(scanned->begin(), scanned->end());
	return texts;
}

void DrawRows(BView* view, const std::vector<std::string>& texts, bool printing)
{
	// Rows start 40 apart with bars 18 high, which leaves light space between them. Fifteen
	// symbols of 16 pixels from x = 30 still fit the 300-pixel window.
	for (size_t i = 0; i < texts.size(); i++) {
		DrawBarcode(view, Code39Table(), texts[i].c_str(), BPoint(30, 20 + 40 * i), false,
			printing);
	}
}

TEST_F(DrawBarcodeTest, AScannerReadsTheRowsBackToTheTaggedOrder)
{
	if (system("command -v zbarimg > /dev/null 2>&1") != 0)
		GTEST_SKIP() << "zbarimg is not installed";
	std::vector<std::string> expected;
	std::vector<std::string> texts = SampleTexts(&expected);
	ASSERT_EQ(texts.size(), 4u);
	Show([texts](BView* view) { DrawRows(view, texts, false); }, 40 * texts.size() + 30);
	EXPECT_EQ(ReadWithScanner(fWindow), expected);
}

TEST_F(DrawBarcodeTest, PrintedRowsReadBackToo)
{
	if (system("command -v zbarimg > /dev/null && command -v pdftoppm > /dev/null") != 0)
		GTEST_SKIP() << "zbarimg or pdftoppm is not installed";
	std::vector<std::string> expected;
	std::vector<std::string> texts = SampleTexts(&expected);
	// Of this process alone: suites of other builds may run at the same time.
	std::string pdf = testing::TempDir() + "barcodes-" + std::to_string(getpid()) + ".pdf";
	std::string png = testing::TempDir() + "barcodes-" + std::to_string(getpid());
	// A printout left from before would otherwise be scanned if this job wrote nothing.
	remove(pdf.c_str());
	const automation::ScopedRemoval printout(pdf);
	const automation::ScopedRemoval picture(png + ".png");
	const automation::ScopedEnvironment printer("PLATFORM_PRINT_PDF", pdf);
	Show([texts](BView* view) { DrawRows(view, texts, true); }, 40 * texts.size() + 30);
	BView* view = automation::FindView(fWindow, "canvas");
	{
		// The block destroys the job before the PDF is opened.
		BPrintJob job("Barcodes");
		ASSERT_EQ(job.ConfigPage(), B_OK);
		ASSERT_EQ(job.ConfigJob(), B_OK);
		job.BeginJob();
		job.DrawView(view, view->Bounds(), BPoint(0, 0));
		job.SpoolPage();
		job.CommitJob();
	}
	// A printer's resolution: 300 dots an inch.
	std::string command = "pdftoppm -r 300 -png -singlefile '" + pdf + "' '" + png + "'";
	// With -singlefile the picture gets no page number, so its name is exactly the one the removal
	// guard and the scanner use.
	ASSERT_EQ(system(command.c_str()), 0);
	EXPECT_EQ(ReadWithScanner(png + ".png"), expected);
}

}  // namespace
