#pragma once

#include "app/PageIndex.h"
#include "order/OrderLines.h"
#include "order/ProductEntry.h"

#include <interface/Window.h>

#include <atomic>
#include <memory>
#include <string>

class BButton;
class BFilePanel;
class BMessenger;
struct entry_ref;
class BMenu;
class BMenuBar;
class BMenuItem;
class OrderMailer;
class BStringView;
class PageEMail;
class PageKeyword;
class PageOwner;
class PagePayment;
class PagePostal;
class PageProgram;
class PageReceipt;
class PageTransmission;
class ZelkPage;

// The order form: ten pages shown one at a time, moved through with
// "Go Back" and "Continue" or the menus.
class ZelkWindow : public BWindow {
public:
	ZelkWindow(ProductEntryList& entries, const char* title);
	~ZelkWindow() override;

	// Shows the first page only; run once, with the window locked.
	void InitialSetUp();

	void SwitchPage(int index);

	// Checks every page quietly before a transmission and offers to go to
	// the first that fails. Go on only when true is returned and *cancelled
	// is false.
	bool ValidateAllPages(bool* cancelled);

	void UpdateTotalLine();

	// The order total and its currency code.
	int32 OrderTotal(std::string& currency) const;

	int CurrentPage() const { return fCurrent; }
	ZelkPage* PageAt(int index) const { return fPages[index]; }

	std::string OwnerName() const;
	std::string EMailText() const;
	std::string PostalText() const;
	void SetOwnerName(const std::string& name);
	void SetEMailText(const std::string& text);
	void SetPostalText(const std::string& text);

	// Composes both forms of the order from the pages.
	void ComposeOrder();

	const OrderLines& LabelledOrder() const { return fLabelled; }
	const OrderLines& TaggedOrder() const { return fTagged; }

	void SaveOrder();
	void WriteOrderFile(const entry_ref* directory, const char* name);
	void OfferToOpen(const entry_ref* ref);
	status_t OpenInTextEditor(const entry_ref* ref);
	void CopyOrder();
	void MailOrder();
	void PrintOrder();

	void MessageReceived(BMessage* message) override;
	void WindowActivated(bool active) override;
	bool QuitRequested() override;

private:
	void BuildMenus();
	void BuildPages(BView* top, ProductEntryList& entries);
	void FillFromMailAccount();
	void UpdateButtons();
	void RunEntryActions();
	void FocusFirstField();
	bool PrepareTransmission(bool withInstructions);
	bool EMailCheckPassed();
	void ShowPreview();
	void ClosePreview();

	ZelkPage* fPages[kPageCount];
	int fCurrent = kIntroductionPage;
	BMenuBar* fMenuBar;
	BMenu* fContents;
	BMenuItem* fGoForward;
	BMenuItem* fGoBack;
	BButton* fBack;
	BButton* fForward;
	BStringView* fTitle;
	BStringView* fTotalLine;
	bool fButtonsShown = true;
	ProductEntryList& fEntries;
	time_t fStartTime;

	PageProgram* fSelection;
	PageKeyword* fKeywords;
	PageOwner* fOwner;
	PageEMail* fEMail;
	PageReceipt* fReceipt;
	PagePostal* fPostal;
	PageTransmission* fTransmission;
	PagePayment* fPayment;

	OrderLines fLabelled;
	OrderLines fTagged;
	BWindow* fPreview = nullptr;
	BFilePanel* fSavePanel = nullptr;
	BMessenger* fSaveMessenger = nullptr;
	OrderMailer* fMailer;
	// Set when the window quits; print threads read it.
	std::shared_ptr<std::atomic<bool>> fQuitting = std::make_shared<std::atomic<bool>>(false);
};
