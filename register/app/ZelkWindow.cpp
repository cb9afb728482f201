/*
 * Runs the order window as a row of stacked pages, one of them shown at a time. Menu items and
 * buttons send messages that end in SwitchPage, which checks the page being left, then brings the
 * menu, buttons, total line and new page up to date. The pages hold the buyer's input; PageData
 * collects it for fTransmission, which previews, saves, copies, prints and mails the order.
 * InitialSetUp must run after construction and before the window is shown. The buyer's details are
 * read at the end of the constructor and written in QuitRequested.
 */
#include "app/ZelkWindow.h"

#include "app/BuyerSettingsFields.h"
#include "app/ZelkApp.h"
#include "base/Alerts.h"
#include "base/Messages.h"
#include "order/AddressRules.h"
#include "order/OrderRules.h"
#include "order/OrderTotal.h"
#include "pages/PageContents.h"
#include "pages/PageEMail.h"
#include "pages/PageKeyword.h"
#include "pages/PageOwner.h"
#include "pages/PagePayment.h"
#include "pages/PagePostal.h"
#include "pages/PagePreview.h"
#include "pages/PageProgram.h"
#include "pages/PageReceipt.h"
#include "pages/PageTransmission.h"
#include "transmission/OrderTransmission.h"
#include "widgets/AlignedText.h"
#include "widgets/GrayView.h"
#include "widgets/LabelText.h"
#include "widgets/TitleText.h"
#include "windows/PayView.h"

#include <app/Application.h>
#include <app/Message.h>
#include <interface/Button.h>
#include <interface/Font.h>
#include <interface/InterfaceDefs.h>
#include <interface/Menu.h>
#include <interface/MenuBar.h>
#include <interface/MenuItem.h>
#include <mail/MailAccounts.h>
#include <mail/MailSender.h>
#include <storage/EntryRef.h>

#include <cstdio>
#include <ctime>

namespace {

struct PageInfo {
	const char* title;
	char shortcut;
};

// Indexed by page number, like fPages and the first items of the Contents menu. A page added or
// moved here must move in BuildPages and in the page constants too. The shortcuts are distinct
// from each other and from F and B, which the Go menu uses.
const PageInfo kPageInfo[kPageCount] = {
	{"Introduction", 'I'},
	{"Selection", 'S'},
	{"Keywords", 'K'},
	{"Owner", 'O'},
	{"E-Mail Address", 'E'},
	{"Receipt", 'R'},
	{"Postal Address", 'P'},
	{"Payment Method", 'M'},
	{"Preview", 'L'},
	{"Transmission", 'T'},
};

const BRect kWindowFrame(80, 40, 440, 340);

// Both left-hand keys held: the page checks are passed over.
bool BypassHeld()
{
	uint32 mask = B_LEFT_SHIFT_KEY | B_LEFT_CONTROL_KEY;
	// Comparing with the whole mask demands both keys; a plain non-zero test would accept either
	// one.
	return (modifiers() & mask) == mask;
}

// The application waits for every print thread before it ends.
void AdoptPrintThread(thread_id thread)
{
	if (ZelkApp* app = dynamic_cast<ZelkApp*>(be_app))
		app->AdoptPrintThread(thread);
}

}  // namespace

// The order of steps matters: the menu bar must exist before the top view is placed under it, the
// pages before fTransmission is given one of them, and both before ReadSettings, which writes into
// the pages' fields.
ZelkWindow::ZelkWindow(ProductEntryList& entries, const char* title)
	: BWindow(kWindowFrame, title, B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
	  fEntries(entries),
	  fStartTime(time(nullptr))
{
	BuildMenus();

	BRect topFrame = Bounds();
	// The bar is created with the window's full bounds and shrinks to its own height once added,
	// so its frame is of use only after BuildMenus.
	topFrame.top = fMenuBar->Frame().bottom + 1;
	BView* top = new GrayView(topFrame, "TopView", B_FOLLOW_ALL);
	AddChild(top);
	float bottom = top->Bounds().bottom;
	float right = top->Bounds().right;

	fTitle = new TitleText(BRect(8, 8, right - 8, 26), "pagename", kPageInfo[0].title);
	top->AddChild(fTitle);

	fBack = new BButton(BRect(8, bottom - 29, 77, bottom - 8), "back", "Go Back",
		new BMessage(MSG_BACK));
	fBack->SetEnabled(false);
	top->AddChild(fBack);
	fForward = new BButton(BRect(88, bottom - 29, 167, bottom - 8), "forward", "Continue",
		new BMessage(MSG_FORWARD));
	top->AddChild(fForward);
	fTotalLine = new LabelText(BRect(176, bottom - 26, right - 8, bottom - 10), "usertotal",
		"Total Cost: USD 0");
	fTotalLine->SetFont(be_bold_font);
	top->AddChild(fTotalLine);
	SetDefaultButton(fForward);

	BuildPages(top, entries);
	// Called when an order is needed, so it returns what the fields hold then, not what they held
	// at construction.
	auto pageData = [this] { return PageData(); };
	fTransmission = std::make_unique<OrderTransmission>(this, fTransmissionPage, pageData,
		AdoptPrintThread);

	std::string problem;
	// The mail account is only a fallback. Once a settings file has been read, a detail missing
	// from it is not filled in from the account.
	if (!ReadSettings(this, &problem))
		FillFromMailAccount();
	// Said at quit in an alert, if the file cannot be written either.
	if (!problem.empty())
		fprintf(stderr, "%s\n", problem.c_str());
}

ZelkWindow::~ZelkWindow() = default;

void ZelkWindow::BuildMenus()
{
	fMenuBar = new BMenuBar(Bounds(), "menubar");
	fContents = new BMenu("Contents");
	for (int index = 0; index < kPageCount; index++) {
		BMessage* message = new BMessage(MSG_CONTENTS);
		message->AddInt32("index", index);
		BMenuItem* item = new BMenuItem(kPageInfo[index].title, message,
			kPageInfo[index].shortcut);
		// An item is enabled when its page is first reached, so the menu leads only to pages
		// already visited.
		item->SetEnabled(false);
		fContents->AddItem(item);
	}
	// The extra items must follow the page items, because ItemAt is called with page numbers.
	fContents->AddSeparatorItem();
	BMenuItem* about = new BMenuItem("About Register...", new BMessage(MSG_ABOUT));
	// ZelkApp answers MSG_ABOUT; items without a target of their own report to this window.
	about->SetTarget(be_app);
	fContents->AddItem(about);
	fContents->AddItem(new BMenuItem("Mail Settings...", new BMessage(MSG_MAIL_SETTINGS)));
	fMenuBar->AddItem(fContents);

	BMenu* go = new BMenu("Go");
	fGoForward = new BMenuItem("Continue", new BMessage(MSG_FORWARD), 'F');
	fGoBack = new BMenuItem("Go Back", new BMessage(MSG_BACK), 'B');
	fGoBack->SetEnabled(false);
	go->AddItem(fGoForward);
	go->AddItem(fGoBack);
	fMenuBar->AddItem(go);
	AddChild(fMenuBar);
}

// Creates the pages, all in the same area between the title and the button row, and hands them to
// the top view. Members such as fOwner point to the same objects as fPages, for calls that need
// the page's own type.
void ZelkWindow::BuildPages(BView* top, ProductEntryList& entries)
{
	BRect area(0, 30, top->Bounds().right, top->Bounds().bottom - 36);
	fSelection = new PageProgram(area, entries);
	fKeywords = new PageKeyword(area, entries);
	fOwner = new PageOwner(area);
	fEMail = new PageEMail(area);
	fReceipt = new PageReceipt(area);
	fPostal = new PagePostal(area);
	fTransmissionPage = new PageTransmission(area);
	fPayment = new PagePayment(area);
	// Must be in page number order, since titles, menu items and the page constants are matched by
	// index.
	ZelkPage* pages[kPageCount] = {new PageContents(area), fSelection, fKeywords, fOwner,
		fEMail, fReceipt, fPostal, fPayment, new PagePreview(area),
		fTransmissionPage};
	for (int index = 0; index < kPageCount; index++) {
		fPages[index] = pages[index];
		top->AddChild(pages[index]);
	}
}

void ZelkWindow::FillFromMailAccount()
{
	mail_pop_account account;
	// Only the first account is consulted; an empty name or reply address in it leaves the field
	// alone.
	if (count_pop_accounts() == 0 || get_pop_account(&account, 0) != B_OK)
		return;
	if (account.real_name[0] != '\0')
		SetOwnerName(account.real_name);
	if (account.reply_to[0] != '\0')
		SetEMailText(account.reply_to);
}

// Until this has run, every page is visible and they lie on top of each other. It leaves only the
// introduction showing, with its menu item marked and enabled.
void ZelkWindow::InitialSetUp()
{
	for (int index = 1; index < kPageCount; index++)
		fPages[index]->Hide();
	BMenuItem* first = fContents->ItemAt(0);
	first->SetMarked(true);
	first->SetEnabled(true);
	fTotalLine->Hide();
	fTransmission->SendWaitingMail();
}

// Moves to another page unless the current one fails its check, which applies to going back as
// well as forward. Callers may pass fCurrent + 1 or fCurrent - 1 unchecked: at the last page, 9,
// the request for 10 is dropped by the range test.
void ZelkWindow::SwitchPage(int index)
{
	if (index == fCurrent || index < 0 || index >= kPageCount)
		return;
	if (!BypassHeld() && !fPages[fCurrent]->Validate(false))
		return;

	bool keywordProducts = fKeywords->HasKeywordProducts();
	if (index == kKeywordsPage && !keywordProducts)
		fContents->ItemAt(kKeywordsPage)->SetMarked(false);
	// The result may be a different page from the one asked for, so everything below must use the
	// new index.
	index = ResolvePageTarget(fCurrent, index, keywordProducts);

	fContents->ItemAt(fCurrent)->SetMarked(false);
	BMenuItem* target = fContents->ItemAt(index);
	target->SetMarked(true);
	target->SetEnabled(true);

	fPages[fCurrent]->Hide();
	fPages[index]->Show();
	// Set before the calls below, as UpdateButtons and RunEntryActions work from fCurrent.
	fCurrent = index;
	fTitle->SetText(kPageInfo[index].title);

	UpdateButtons();
	// These two pages have multi-line fields, where Enter has to start a new line; with a default
	// button set it would press Continue.
	if (index == kEMailPage || index == kPostalPage)
		SetDefaultButton(nullptr);
	else
		SetDefaultButton(fForward);

	if (index == kPaymentPage) {
		// Hide and Show calls on a view nest. Without the IsHidden tests, each move between other
		// pages would add a Hide, and the single Show here would no longer bring the line back.
		if (fTotalLine->IsHidden()) {
			// The selection and the receipt choice may have changed since the line was last shown.
			UpdateTotalLine();
			fTotalLine->Show();
		}
	} else if (!fTotalLine->IsHidden()) {
		fTotalLine->Hide();
	}

	if (index != kPreviewPage)
		fTransmission->ClosePreview();

	// Runs before the focus is set, since it can change the fields of the page.
	RunEntryActions();
	FocusFirstField();
}

void ZelkWindow::UpdateButtons()
{
	fBack->SetEnabled(fCurrent != kIntroductionPage);
	fForward->SetEnabled(fCurrent != kTransmissionPage);
	fGoForward->SetEnabled(fCurrent != kTransmissionPage);
	fGoBack->SetEnabled(fCurrent != kIntroductionPage);
}

// Prepares the page just entered. What the e-mail, receipt and postal pages demand depends on the
// products and on answers given on other pages, so it is worked out again at each entry.
void ZelkWindow::RunEntryActions()
{
	bool eMailEmpty = EMailText().empty();
	switch (fCurrent) {
		case kKeywordsPage:
			fKeywords->Rebuild();
			break;
		case kEMailPage:
			fEMail->SetRequired(EMailRequired(fEntries));
			break;
		case kReceiptPage:
			fReceipt->SetForced(ReceiptForced(fEntries, eMailEmpty));
			break;
		case kPostalPage:
			fPostal->SetRequired(PostalRequired(fEntries, fReceipt->ReceiptChecked(),
				eMailEmpty));
			break;
		case kPaymentPage:
			fPayment->Pay()->SetPostalText(PostalText());
			break;
		case kTransmissionPage:
			fTransmissionPage->SetConnectEnabled(!FirstLine(EMailText()).empty());
			break;
		default:
			break;
	}
}

void ZelkWindow::FocusFirstField()
{
	// Finds a field on the current page only because SwitchPage has already hidden the previous
	// one; a page without fields yields null.
	AlignedText* field = AlignedText::FirstVisibleIn(this);
	if (field != nullptr) {
		field->MakeFocus(true);
		field->SelectAll();
	}
}

// Has three outcomes, so callers must look at both results: true with *cancelled false means go
// on, true with *cancelled true means the buyer chose to stay, and false means the buyer chose to
// go to the failing page.
bool ZelkWindow::ValidateAllPages(bool* cancelled)
{
	*cancelled = false;
	if (BypassHeld())
		return true;
	// Ends as the index of the first failing page: if pages 0 to 3 pass and 4 does not, it is 4,
	// the e-mail page. It equals kPageCount when all pass.
	int failing = 0;
	while (failing < kPageCount && fPages[failing]->Validate(true))
		failing++;
	if (failing == kPageCount)
		return true;

	int32 choice = Complain(
		"One of the pages has invalid information in it. Click Go There "
		"to go to that page and see what's wrong, or click Cancel to stay on this page.",
		B_STOP_ALERT, "Cancel", "Go There");
	// Buttons are numbered from 0, so 1 is "Go There".
	if (choice == 1) {
		SwitchPage(failing);
		// Draws the new page before its check runs again. The check uses fCurrent, not failing,
		// because SwitchPage may have refused to move or chosen another page.
		UpdateIfNeeded();
		fPages[fCurrent]->Validate(false);
		return false;
	}
	*cancelled = true;
	return true;
}

void ZelkWindow::UpdateTotalLine()
{
	std::string currency;
	int32 total = OrderTotal(currency);
	std::string text = "Total Cost: " + currency + " " + std::to_string(total);
	fTotalLine->SetText(text.c_str());
}

int32 ZelkWindow::OrderTotal(std::string& currency) const
{
	TotalInputs inputs;
	inputs.selectionTotal = fSelection->Total();
	inputs.receipt = fReceipt->ReceiptChecked();
	inputs.method = fPayment->Pay()->MethodIndex();
	inputs.cash = fPayment->Pay()->Cash();
	// The leading :: is needed: inside the class, the plain name finds this member and hides the
	// free function.
	return ::OrderTotal(inputs, &currency);
}

// Gathers the current contents of the pages into one order. The products are passed as a pointer
// to fEntries, not copied, so the order must not outlive that list.
OrderData ZelkWindow::PageData() const
{
	PayView* pay = fPayment->Pay();
	OrderData order;
	order.products = &fEntries;
	order.ownerName = OwnerName();
	order.eMailText = EMailText();
	order.postalText = PostalText();
	order.receipt = fReceipt->ReceiptChecked();
	order.method = pay->MethodIndex();
	order.cardName = pay->CardName();
	order.cardNumber = pay->CardNumber();
	order.expiryMonth = pay->ExpiryMonth();
	order.expiryYear = pay->ExpiryYear();
	pay->BillingStreetAndZip(&order.billingStreet, &order.billingZip);
	order.token = pay->Token();
	order.totalAmount = OrderTotal(order.totalCurrency);
	// Taken once in the constructor, so every order composed in this window carries the same time.
	order.startTime = fStartTime;
	return order;
}

// Checks every page and composes; false when the action must not go on.
bool ZelkWindow::PrepareTransmission(bool withInstructions)
{
	bool cancelled;
	// ValidateAllPages sets cancelled before anything else, and || runs the call first, so the
	// variable is never read unset.
	if (!ValidateAllPages(&cancelled) || cancelled)
		return false;
	fTransmission->Compose(withInstructions);
	return true;
}

std::string ZelkWindow::OwnerName() const
{
	return fOwner->OwnerName();
}

std::string ZelkWindow::EMailText() const
{
	return fEMail->EMailText();
}

std::string ZelkWindow::PostalText() const
{
	return fPostal->PostalText();
}

void ZelkWindow::SetOwnerName(const std::string& name)
{
	fOwner->SetOwnerName(name);
}

void ZelkWindow::SetEMailText(const std::string& text)
{
	fEMail->SetEMailText(text);
}

void ZelkWindow::SetPostalText(const std::string& text)
{
	fPostal->SetPostalText(text);
}

void ZelkWindow::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case MSG_FORWARD:
			SwitchPage(fCurrent + 1);
			break;
		case MSG_BACK:
			SwitchPage(fCurrent - 1);
			break;
		case MSG_CONTENTS: {
			int32 index;
			if (message->FindInt32("index", &index) == B_OK)
				SwitchPage(index);
			break;
		}
		case MSG_RECOMPUTE_TOTAL:
			UpdateTotalLine();
			break;
		case MSG_PREVIEW:
			fTransmission->ShowPreview();
			break;
		case MSG_PREVIEW_GONE:
			fTransmission->PreviewGone();
			break;
		case MSG_SAVE_ORDER:
			// The four order actions compose afresh each time, so edits made since the last one
			// are included. Saving and copying ask for the instructions; printing and mailing do
			// not.
			if (PrepareTransmission(true))
				fTransmission->Save();
			break;
		case MSG_COPY_ORDER:
			if (PrepareTransmission(true))
				fTransmission->Copy();
			break;
		case MSG_PRINT_ORDER:
			if (PrepareTransmission(false))
				fTransmission->Print();
			break;
		case MSG_MAIL_ORDER:
			if (PrepareTransmission(false))
				fTransmission->Mail();
			break;
		case MSG_MAIL_SETTINGS:
			fTransmission->ShowMailSettings();
			break;
		case MAIL_SENDING:
		case MAIL_SEND_DONE:
			fTransmission->HandleMailReport(message);
			break;
		// The file panel's answer, with the chosen folder and file name; a message lacking either
		// is ignored.
		case B_SAVE_REQUESTED: {
			entry_ref directory;
			const char* name;
			if (message->FindRef("directory", &directory) == B_OK
				&& message->FindString("name", &name) == B_OK)
				fTransmission->WriteFile(&directory, name);
			break;
		}
		case MSG_FILE_SAVED: {
			entry_ref saved;
			if (message->FindRef(kFileSavedOKRef, &saved) == B_OK)
				fTransmission->OfferToOpen(&saved);
			break;
		}
		default:
			BWindow::MessageReceived(message);
	}
}

void ZelkWindow::WindowActivated(bool active)
{
	BWindow::WindowActivated(active);
	// Skips repeated notices of the same state. Hide and Show nest, so an unpaired Hide would keep
	// the buttons away after the next activation.
	if (active == fButtonsShown)
		return;
	fButtonsShown = active;
	if (active) {
		fBack->Show();
		fForward->Show();
	} else {
		fBack->Hide();
		fForward->Hide();
	}
}

// Always agrees to close. A failure to keep the buyer's details is reported in an alert and passed
// to the application, whose exit status then becomes 1, but it does not hold the window open.
bool ZelkWindow::QuitRequested()
{
	fTransmission->WindowQuitting();
	fSelection->DiscardLicenseWindows();
	std::string problem;
	// Has to happen here, while the pages still exist, as the details are read from their fields.
	if (!WriteSettings(this, &problem)) {
		Complain(problem.c_str(), B_STOP_ALERT);
		if (ZelkApp* app = dynamic_cast<ZelkApp*>(be_app))
			app->SettingsLost();
	}
	// Closing this window ends the whole application.
	be_app->PostMessage(B_QUIT_REQUESTED);
	return true;
}
