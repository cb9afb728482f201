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
	float rows = (fBarcodes.size() + 1) / 2;
	float height = LineHeight() * fLabelled.size() + kFirstBaseline + kRowHeight * rows + kRowGap;
	return BPoint(width, height);
}

void Preview::Draw(BRect)
{
	SetHighColor(0, 0, 0);
	float lineHeight = LineHeight();
	float baseline = kFirstBaseline;
	for (size_t i = 0; i < fLabelled.size(); i++) {
		baseline = kFirstBaseline + i * lineHeight;
		DrawString(fLabelled[i].c_str(), BPoint(kTextLeft, baseline));
	}
	float top = baseline + kRowGap;
	for (size_t i = 0; i < fBarcodes.size(); i++) {
		float y = top + (i / 2) * kRowHeight;
		float x = i % 2 == 0 ? kLeftBarcode : kRightBarcode;
		DrawBarcode(this, Code39Table(), fBarcodes[i].c_str(), BPoint(x, y), true);
	}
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
		bar->SetRange(0, std::max(0.0f, axis.preferred - axis.visible));
		bar->SetProportion(std::min(1.0f, axis.visible / axis.preferred));
		bar->SetSteps(axis.step, std::max(axis.step, axis.visible - axis.step));
	}
}

PreviewWindow::PreviewWindow(BWindow* mainWindow, const OrderLines& labelled,
	const OrderLines& tagged)
	:
	BWindow(kPreviewFrame, "Zelk Shareware Preview", B_DOCUMENT_WINDOW, 0),
	fMainWindow(mainWindow)
{
	BRect frame = Bounds();
	frame.right -= B_V_SCROLL_BAR_WIDTH;
	frame.bottom -= B_H_SCROLL_BAR_HEIGHT;
	Preview* preview = new Preview(frame, labelled, tagged);
	AddChild(new BScrollView("scroll", preview, B_FOLLOW_ALL, 0, true, true, B_FANCY_BORDER));
}

bool PreviewWindow::QuitRequested()
{
	fMainWindow.SendMessage(MSG_PREVIEW_GONE);
	return true;
}
