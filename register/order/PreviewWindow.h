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

private:
	float LineHeight();
	void UpdateScrollBars();

	OrderLines fLabelled;
	OrderLines fBarcodes;
};

class PreviewWindow : public BWindow {
public:
	PreviewWindow(BWindow* mainWindow, const OrderLines& labelled, const OrderLines& tagged);

	bool QuitRequested() override;

private:
	BMessenger fMainWindow;
};
