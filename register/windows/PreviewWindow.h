#pragma once

#include "order/OrderLines.h"
#include "windows/Preview.h"

#include <app/Messenger.h>
#include <interface/Window.h>

// The order's Preview in a scroll view; tells the main window when it
// closes, so the window opens a new one next time.
class PreviewWindow : public BWindow {
public:
	PreviewWindow(BMessenger mainWindow, const OrderLines& labelled, const OrderLines& tagged);

	Preview* PreviewView() const { return fPreview; }

	bool QuitRequested() override;

private:
	BMessenger fMainWindow;
	Preview* fPreview;
};

class BPrintJob;

// Prints the order the preview window holds, page by page, into a job that
// has been configured.
void PrintPreview(BPrintJob* job, PreviewWindow* window);
