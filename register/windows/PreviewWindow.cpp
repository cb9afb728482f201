/*
 * Shows the order in a scrolling window and prints it from the same Preview. PrintPreview first
 * switches the view to printing, then moves a band down page by page until the view reports that
 * it is complete.
 */
#include "windows/PreviewWindow.h"

#include "base/Messages.h"

#include <interface/Font.h>
#include <interface/PrintJob.h>
#include <interface/ScrollView.h>

namespace {

const BRect kPreviewFrame(100, 70, 500, 370);

// More pages than any order has barcode rows: a guard, should a page ever
// hold no whole row.
const int32 kMaxPages = 200;

}  // namespace

PreviewWindow::PreviewWindow(BMessenger mainWindow, const OrderLines& labelled,
	const OrderLines& tagged)
	: BWindow(kPreviewFrame, "Zelk Shareware Preview", B_DOCUMENT_WINDOW, 0),
	  fMainWindow(mainWindow)
{
	BRect frame = Bounds();
	frame.right -= B_V_SCROLL_BAR_WIDTH;
	frame.bottom -= B_H_SCROLL_BAR_HEIGHT;
	fPreview = new Preview(frame, labelled, tagged);
	AddChild(new BScrollView("scroll", fPreview, B_FOLLOW_ALL, 0, true, true, B_FANCY_BORDER));
}

bool PreviewWindow::QuitRequested()
{
	fMainWindow.SendMessage(MSG_PREVIEW_GONE);
	return true;
}

void PrintPreview(BPrintJob* job, PreviewWindow* window)
{
	Preview* view = window->PreviewView();
	BRect band = job->PrintableRect();
	band.OffsetTo(0, 0);
	// The font is set before printing starts, because the first page measures and breaks the lines
	// with it. The lock keeps the window's own thread out meanwhile.
	if (window->Lock()) {
		BFont font(be_fixed_font);
		font.SetSize(12);
		view->SetFont(&font);
		view->StartPrinting();
		window->Unlock();
	}
	job->BeginJob();
	for (int32 page = 1; page <= kMaxPages && job->CanContinue(); page++) {
		if (window->Lock()) {
			bool complete = view->PrintingComplete();
			window->Unlock();
			if (complete)
				break;
		}
		job->DrawView(view, band, BPoint(0, 0));
		job->SpoolPage();
		// Height() is one less than the rows covered: a band from 0 to 699 moves on to 700 to
		// 1399.
		band.OffsetBy(0, band.Height() + 1);
	}
}
