#pragma once

#include "order/OrderData.h"
#include "order/ProductEntry.h"
#include "pages/PageIndex.h"

#include <interface/Window.h>

#include <memory>
#include <string>

class BButton;
class BMenu;
class BMenuBar;
class BMenuItem;
class BStringView;
class OrderTransmission;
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
// "Go Back" and "Continue" or the menus. Sending the order it hands to its
// OrderTransmission, once the pages are checked.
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

	// What the pages hold that goes into an order.
	OrderData PageData() const;

	const OrderTransmission& Transmission() const { return *fTransmission; }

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
	PageTransmission* fTransmissionPage;
	PagePayment* fPayment;

	std::unique_ptr<OrderTransmission> fTransmission;
};
