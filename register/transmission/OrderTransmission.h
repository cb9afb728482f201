#pragma once

#include "order/OrderData.h"
#include "order/OrderLines.h"

#include <kernel/OS.h>
#include <support/SupportDefs.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class BFilePanel;
class BMessage;
class BMessenger;
class BWindow;
class OrderMailer;
class PageTransmission;
struct OrderMail;
struct entry_ref;

// Composes the order from what the pages hold and sends it on: saved into a
// file, copied to the clipboard, mailed, printed, or shown in the preview
// window. The order window checks its pages before it asks for any of these.
// Lives on the order window's thread, from the window's making to its end.
class OrderTransmission {
public:
	// pageData reads the pages into an order, each time one is composed;
	// adoptPrintThread is handed each print thread before it starts, for
	// whoever must wait for it.
	OrderTransmission(BWindow* window, PageTransmission* page,
		std::function<OrderData()> pageData,
		std::function<void(thread_id)> adoptPrintThread);
	~OrderTransmission();

	// Composes both forms of the order; withInstructions puts the
	// instructions for sending it before the labelled form.
	void Compose(bool withInstructions);

	const OrderLines& LabelledOrder() const { return fLabelled; }
	const OrderLines& TaggedOrder() const { return fTagged; }

	// Each sends the order last composed.
	void Save();
	void Copy();
	void Mail();
	void Print();

	// The save panel's choice: writes the file, then has the window offer
	// to open it.
	void WriteFile(const entry_ref* directory, const char* name);
	void OfferToOpen(const entry_ref* ref);

	// Brings the preview window forward, or composes and opens one.
	void ShowPreview();
	void ClosePreview();
	// The preview window has closed by itself.
	void PreviewGone() { fPreview = nullptr; }

	// Brings the Mail Settings window forward, or opens one.
	void ShowMailSettings();

	// Delivers what an earlier run left in the mail queue.
	void SendWaitingMail();
	// Takes the mail kit's reports; false for any other message.
	bool HandleMailReport(BMessage* message);

	// The window quits: the preview and the save panel close, and print
	// threads open no dialog and begin no job from now on.
	void WindowQuitting();

private:
	bool EMailCheckPassed() const;
	// Without a mail server: the desktop's mail program, or the settings.
	void MailWithoutServer(const OrderMail& order);
	status_t OpenInTextEditor(const entry_ref* ref);

	BWindow* fWindow;
	std::function<OrderData()> fPageData;
	std::function<void(thread_id)> fAdoptPrintThread;
	std::unique_ptr<OrderMailer> fMailer;

	OrderLines fLabelled;
	OrderLines fTagged;
	// Of the order last composed.
	int32 fMethod = 0;
	std::string fEMailText;

	PageTransmission* fPage;
	BWindow* fPreview = nullptr;
	std::unique_ptr<BMessenger> fMailSettings;
	std::unique_ptr<BMessenger> fSaveMessenger;
	std::unique_ptr<BFilePanel> fSavePanel;	 // after its target: goes first
	// Set when the window quits; print threads read it.
	std::shared_ptr<std::atomic<bool>> fQuitting = std::make_shared<std::atomic<bool>>(false);
};
