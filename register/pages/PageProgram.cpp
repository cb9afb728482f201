#include "pages/PageProgram.h"

#include "base/Alerts.h"
#include "base/Messages.h"
#include "order/LoadResource.h"
#include "order/OrderRules.h"
#include "widgets/LabelText.h"
#include "widgets/WrapText.h"
#include "windows/LicenseWindow.h"
#include "windows/ProductList.h"

#include <app/Message.h>
#include <app/Messenger.h>
#include <interface/Font.h>
#include <interface/ScrollView.h>
#include <support/Autolock.h>

#include <string>

namespace {

const int32 kNothingChosenPrompt = 2;
const int32 kSomethingChosenPrompt = 4;

std::string TotalText(int32 total)
{
	return "Total Cost: US$" + std::to_string(total);
}

}  // namespace

PageProgram::PageProgram(BRect frame, ProductEntryList& entries)
	: ZelkPage(frame, "Selection"),
	  fEntries(entries)
{
	fPrompt = new WrapText(BRect(8, 0, Right(), 52), "prompt",
		LoadString(kNothingChosenPrompt).c_str());
	AddChild(fPrompt);

	float listRight = Right() - B_V_SCROLL_BAR_WIDTH - 2;
	AddChild(new LabelText(BRect(listRight - 104, 56, Right(), 72), "heading",
		"Single   Site   World"));
	BRect listFrame(10, 76, listRight, Bounds().bottom - 26);
	fList = new ProductList(listFrame, entries);
	AddChild(new BScrollView("scroll", fList, B_FOLLOW_ALL, 0, false, true, B_FANCY_BORDER));

	fTotal = new LabelText(BRect(8, Bounds().bottom - 20, Right(), Bounds().bottom - 4),
		"programtotal", TotalText(0).c_str());
	fTotal->SetFont(be_bold_font);
	AddChild(fTotal);
}

void PageProgram::AttachedToWindow()
{
	ZelkPage::AttachedToWindow();
	fList->SetTarget(this);
}

void PageProgram::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case MSG_PRODUCT_CLICKED:
			OpenLicenseWindow();
			break;
		case MSG_LICENSE_CLOSED:
			LicenseClosed();
			break;
		default:
			ZelkPage::MessageReceived(message);
	}
}

void PageProgram::OpenLicenseWindow()
{
	ProductEntry* entry = fList->SelectedEntry();
	if (entry == nullptr)
		return;
	BMessenger openWindow;
	{
		BAutolock locker(entry->lock);
		if (entry->licenseWindow == nullptr) {
			entry->licenseWindow = new LicenseWindow(this, entry);
			entry->licenseWindow->Show();
			return;
		}
		openWindow = BMessenger(entry->licenseWindow);
	}
	// The window's own thread may be closing it: reach it only through a
	// messenger, never while holding the entry's lock.
	BLooper* looper = nullptr;
	openWindow.Target(&looper);
	if (looper != nullptr && openWindow.LockTarget()) {
		static_cast<BWindow*>(looper)->Activate();
		looper->Unlock();
	}
}

void PageProgram::LicenseClosed()
{
	int32 total = Total();
	fTotal->SetText(TotalText(total).c_str());
	fPrompt->SetText(LoadString(total == 0 ? kNothingChosenPrompt : kSomethingChosenPrompt)
						 .c_str());
	fList->Invalidate();
}

int32 PageProgram::Total() const
{
	return SelectionTotal(fEntries);
}

void PageProgram::DiscardLicenseWindows()
{
	for (auto& entry : fEntries)
		LicenseWindow::Discard(entry.get());
}

bool PageProgram::Validate(bool quiet)
{
	DiscardLicenseWindows();
	for (auto& entry : fEntries) {
		BAutolock locker(entry->lock);
		if (entry->IsSelected())
			return true;
	}
	if (!quiet) {
		Complain(
			"Please select the product you wish to register by clicking on it, then "
			"selecting a license from the ensuing license window.",
			B_STOP_ALERT);
	}
	return false;
}
