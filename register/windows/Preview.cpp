/*
 * Draws the order as text lines followed by barcodes in two columns, on the screen or on paper.
 * The constructor encodes the barcodes once, and fPrinting decides which way Draw goes. On the
 * screen everything is laid out from the top at each call; in print, fNextLine and fNextRow carry
 * the position from one page to the next, so StartPrinting must reset them before the first page.
 */
#include "windows/Preview.h"

#include "order/Barcode.h"
#include "order/Code39.h"
#include "order/FitLines.h"
#include "windows/DrawBarcode.h"

#include <interface/Font.h>
#include <interface/ScrollBar.h>
#include <interface/ScrollView.h>

#include <algorithm>

namespace {

const float kTextLeft = 8;
const float kFirstBaseline = 14;
const float kRowGap = 20;
const float kRowHeight = 40;
const float kLeftBarcode = 8;
const float kRightBarcode = 268;
const float kMinWidth = 520;
const float kHorizontalStep = 50;

}  // namespace

Preview::Preview(BRect frame, const OrderLines& labelled, const OrderLines& tagged)
	: BView(frame, "preView", B_FOLLOW_ALL, B_WILL_DRAW | B_FRAME_EVENTS),
	  fLabelled(labelled),
	  fBarcodes(EncodeBarcodeText(tagged))
{
	SetFont(be_fixed_font);
	SetViewColor(255, 255, 255);
	SetLowColor(255, 255, 255);
}

void Preview::AttachedToWindow()
{
	BView::AttachedToWindow();
	UpdateScrollBars();
}

float Preview::LineHeight()
{
	font_height height;
	GetFontHeight(&height);
	return height.ascent + height.descent + height.leading;
}

// An odd barcode takes a row of its own: 5 barcodes give (5 + 1) / 2 = 3 rows, or 120 points. The
// minimum width leaves room for the right column even when the text is short.
BPoint Preview::PreferredSize()
{
	float width = kMinWidth;
	for (const std::string& line : fLabelled)
		width = std::max(width, StringWidth(line.c_str()) + kTextLeft);
	float rows = (fBarcodes.size() + 1) / 2;
	float height = LineHeight() * fLabelled.size() + kFirstBaseline + kRowHeight * rows + kRowGap;
	return BPoint(width, height);
}

void Preview::Draw(BRect updateRect)
{
	SetHighColor(0, 0, 0);
	if (fPrinting) {
		DrawPrintedPage(updateRect);
		return;
	}
	float lineHeight = LineHeight();
	float baseline = kFirstBaseline;
	for (size_t i = 0; i < fLabelled.size(); i++) {
		baseline = kFirstBaseline + i * lineHeight;
		DrawString(fLabelled[i].c_str(), BPoint(kTextLeft, baseline));
	}
	// Without text lines the baseline is still 14, so the barcodes start at 34.
	float top = baseline + kRowGap;
	size_t rows = (fBarcodes.size() + 1) / 2;
	for (size_t row = 0; row < rows; row++)
		DrawRow(row, top + row * kRowHeight);
}

// One band of paper: the text lines still to print, then as many whole rows
// of barcodes as the rest of the band holds. Each page goes on where the
// previous one stopped, so a long order loses no line.
void Preview::DrawPrintedPage(BRect band)
{
	// The lines are broken when the first page is drawn, since only then is the paper's width
	// known; later pages must go on with the same broken lines or fNextLine would lose its
	// meaning.
	if (fNextLine == 0) {
		fPrintedLines = FitLines(fLabelled, band.Width() - kTextLeft,
			[this](const std::string& text) { return StringWidth(text.c_str()); });
	}
	float lineHeight = LineHeight();
	float top = band.top + kRowGap;
	float baseline = band.top + kFirstBaseline;
	while (fNextLine < fPrintedLines.size()) {
		if (baseline + lineHeight > band.bottom + 1)
			return;
		DrawString(fPrintedLines[fNextLine].c_str(), BPoint(kTextLeft, baseline));
		fNextLine++;
		top = baseline + kRowGap;
		baseline += lineHeight;
	}
	size_t rows = (fBarcodes.size() + 1) / 2;
	for (size_t row = fNextRow; row < rows; row++) {
		// Counted from the first row of this page: if fNextRow is 4, row 4 stands at top and row 5
		// at top + 40. fNextRow must therefore not change while the loop runs.
		float y = top + (row - fNextRow) * kRowHeight;
		if (y + kRowHeight > band.bottom + 1) {
			fNextRow = row;
			return;
		}
		DrawRow(row, y);
	}
	fNextRow = rows;
	fPrintingComplete = true;
}

void Preview::DrawRow(size_t row, float top)
{
	// Row r holds barcodes 2r and 2r + 1; with 5 barcodes, row 2 draws only number 4, on the left.
	for (size_t i = 2 * row; i < fBarcodes.size() && i < 2 * row + 2; i++) {
		float x = i % 2 == 0 ? kLeftBarcode : kRightBarcode;
		DrawBarcode(this, Code39Table(), fBarcodes[i].c_str(), BPoint(x, top), true, fPrinting,
			fStamps.get());
	}
}

void Preview::StartPrinting()
{
	fPrinting = true;
	fStamps = std::make_unique<BarcodeStamps>(PrintedSpaceExtra());
	fPrintingComplete = false;
	fNextLine = 0;
	fNextRow = 0;
}

void Preview::StopPrinting()
{
	fPrinting = false;
	fStamps.reset();
	fPrintedLines.clear();
}

void Preview::FrameResized(float width, float height)
{
	BView::FrameResized(width, height);
	UpdateScrollBars();
}

void Preview::UpdateScrollBars()
{
	BPoint preferred = PreferredSize();
	BRect visible = Bounds();
	float lineHeight = LineHeight();
	struct Axis {
		orientation which;
		float preferred;
		float visible;
		float step;
	} axes[] = {
		{B_HORIZONTAL, preferred.x, visible.Width(), kHorizontalStep},
		{B_VERTICAL, preferred.y, visible.Height(), lineHeight},
	};
	BScrollView* scroller = dynamic_cast<BScrollView*>(Parent());
	for (const Axis& axis : axes) {
		BScrollBar* bar = scroller != nullptr ? scroller->ScrollBar(axis.which) : nullptr;
		if (bar == nullptr)
			continue;
		// With 520 points wanted and 385 visible, the range is 0 to 135 and the proportion about
		// 0.74. A view larger than its content gets range 0 and proportion 1.
		bar->SetRange(0, std::max(0.0f, axis.preferred - axis.visible));
		bar->SetProportion(std::min(1.0f, axis.visible / axis.preferred));
		bar->SetSteps(axis.step, std::max(axis.step, axis.visible - axis.step));
	}
}
