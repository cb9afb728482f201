#pragma once

#include "order/OrderLines.h"

#include "windows/BarcodeStamps.h"

#include <interface/View.h>

#include <memory>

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

	// Printing draws the view page by page, each page a band of paper: the
	// text lines, broken where they are wider than the band, then whole rows
	// of barcodes, each page going on where the last stopped, so no line is
	// lost or cut at the margin and no barcode is cut in two.
	void StartPrinting();
	bool PrintingComplete() const { return fPrintingComplete; }
	void StopPrinting();

private:
	float LineHeight();
	void UpdateScrollBars();

	void DrawRow(size_t row, float top);
	void DrawPrintedPage(BRect band);

	OrderLines fLabelled;
	OrderLines fBarcodes;
	OrderLines fPrintedLines;  // fLabelled as it fits the paper, while printing
	bool fPrinting = false;
	bool fPrintingComplete = false;
	size_t fNextLine = 0;
	size_t fNextRow = 0;
	// While printing: each symbol's printed bars, drawn once for all pages.
	std::unique_ptr<BarcodeStamps> fStamps;
};
