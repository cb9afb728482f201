#pragma once

#include "order/OrderLines.h"

#include <app/Messenger.h>
#include <interface/View.h>
#include <interface/Window.h>

// The composed order as it will be sent: the labelled lines, then the
// tagged form as rows of two Code 39 barcodes. It keeps its own copy of the
// order, so the main window may compose anew while it is shown.
class Preview : public BView {
public:
	Preview(BRect frame, const OrderLines& labelled, const OrderLines& tagged);

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void FrameResized(float width, float height) override;

	// The size that shows everything.
	BPoint PreferredSize();

	// Printing draws the view page by page, each page a band of the view's
	// height of paper: the text on the first, then as many whole rows of
	// barcodes as the rest of a band holds, so no barcode is cut in two.
	void StartPrinting();
	void SetPage(int32 page) { fPage = page; }
	bool PrintingComplete() const { return fPrintingComplete; }
	void StopPrinting();

private:
	float LineHeight();
	void UpdateScrollBars();

	void DrawRow(size_t row, float top);

	OrderLines fLabelled;
	OrderLines fBarcodes;
	bool fPrinting = false;
	bool fPrintingComplete = false;
	int32 fPage = 1;
	size_t fNextRow = 0;
};

class PreviewWindow : public BWindow {
public:
	PreviewWindow(BMessenger mainWindow, const OrderLines& labelled, const OrderLines& tagged);

	Preview* PreviewView() const { return fPreview; }

	bool QuitRequested() override;

private:
	BMessenger fMainWindow;
	Preview* fPreview;
};
