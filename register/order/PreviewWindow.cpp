/*
 * Shows the composed order in a scrolling window and draws the same view for printing. The tagged
 * lines are encoded into barcodes once, at construction, and Draw then lays out text and barcodes
 * from the stored copies. For printing, StartPrinting comes first, then the pages are drawn in
 * ascending order, because each page continues at the row where the one before stopped.
 * StopPrinting returns Draw to screen mode.
 */
#include "order/PreviewWindow.h"

#include "app/Messages.h"
#include "order/Barcode.h"
#include "order/Code39.h"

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

const BRect kPreviewFrame(100, 70, 500, 370);

}	// namespace

Preview::Preview(BRect frame, const OrderLines& labelled, const OrderLines& tagged)
	:
	BView(frame, "preView", B_FOLLOW_ALL, B_WILL_DRAW | B_FRAME_EVENTS),
	fLabelled(labelled),
	fBarcodes(EncodeBarcodeText(tagged))
{
	// Set before anything is measured: LineHeight and PreferredSize both depend on the view's
	// font.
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

BPoint Preview::PreferredSize()
{
	float width = kMinWidth;
	for (const std::string& line : fLabelled)
		width = std::max(width, StringWidth(line.c_str()) + kTextLeft);
	// Integer division rounds up, so 5 barcodes take 3 rows, the last one half filled.
	float rows = (fBarcodes.size() + 1) / 2;
	float height = LineHeight() * fLabelled.size() + kFirstBaseline + kRowHeight * rows + kRowGap;
	return BPoint(width, height);
}

void Preview::Draw(BRect updateRect)
{
	SetHighColor(0, 0, 0);
	// This start holds only for printed pages after the first; where the text is drawn, top is
	// moved below its last line.
	float top = updateRect.top + kRowGap;
	if (!fPrinting || fPage == 1) {
		float lineHeight = LineHeight();
		float baseline = kFirstBaseline;
		for (size_t i = 0; i < fLabelled.size(); i++) {
			baseline = kFirstBaseline + i * lineHeight;
			DrawString(fLabelled[i].c_str(), BPoint(kTextLeft, baseline));
		}
		top = baseline + kRowGap;
	}
	size_t rows = (fBarcodes.size() + 1) / 2;
	// On screen every row is laid out from the start; in print the rows already drawn are skipped.
	size_t first = fPrinting ? fNextRow : 0;
	for (size_t row = first; row < rows; row++) {
		float y = top + (row - first) * kRowHeight;
		// A rectangle's bottom is its last pixel, hence the 1. On a later page with a band from
		// 300 to 599, rows start at 320 and the one at 560 ends at 600, which still fits; the next
		// is left for the following page.
		if (fPrinting && y + kRowHeight > updateRect.bottom + 1) {
			fNextRow = row;
			return;
		}
		DrawRow(row, y);
	}
	// Reached only when no row is left over, which tells the printing loop to stop.
	fPrintingComplete = fPrinting;
}

void Preview::DrawRow(size_t row, float top)
{
	// Row 2 holds barcodes 4 and 5; the size check covers an odd count, where the right-hand place
	// stays empty.
	for (size_t i = 2 * row; i < fBarcodes.size() && i < 2 * row + 2; i++) {
		float x = i % 2 == 0 ? kLeftBarcode : kRightBarcode;
		DrawBarcode(this, Code39Table(), fBarcodes[i].c_str(), BPoint(x, top), true, fPrinting);
	}
}

void Preview::StartPrinting()
{
	fPrinting = true;
	fPrintingComplete = false;
	fNextRow = 0;
	fPage = 1;
}

void Preview::StopPrinting()
{
	fPrinting = false;
	fPage = 1;
}

// Delivered because the constructor asks for B_FRAME_EVENTS; without that flag the scroll bars
// would keep their old ranges.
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
		// The range is what does not fit: 520 wanted and 400 visible gives 0 to 120. It stops at 0
		// when everything fits.
		bar->SetRange(0, std::max(0.0f, axis.preferred - axis.visible));
		bar->SetProportion(std::min(1.0f, axis.visible / axis.preferred));
		// A page step leaves one small step of the old view in sight, but is never less than a
		// small step.
		bar->SetSteps(axis.step, std::max(axis.step, axis.visible - axis.step));
	}
}

PreviewWindow::PreviewWindow(BMessenger mainWindow, const OrderLines& labelled,
	const OrderLines& tagged)
	:
	BWindow(kPreviewFrame, "Zelk Shareware Preview", B_DOCUMENT_WINDOW, 0),
	fMainWindow(mainWindow)
{
	BRect frame = Bounds();
	// The scroll view sizes itself around its target, so room for both bars is taken off the
	// preview's frame first.
	frame.right -= B_V_SCROLL_BAR_WIDTH;
	frame.bottom -= B_H_SCROLL_BAR_HEIGHT;
	fPreview = new Preview(frame, labelled, tagged);
	AddChild(new BScrollView("scroll", fPreview, B_FOLLOW_ALL, 0, true, true, B_FANCY_BORDER));
}

bool PreviewWindow::QuitRequested()
{
	// Tells the main window that its preview is going before agreeing to close.
	fMainWindow.SendMessage(MSG_PREVIEW_GONE);
	return true;
}
