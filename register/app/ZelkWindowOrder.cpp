// The order window's composing and transmitting of the order.

#include "app/ZelkWindow.h"

#include "app/Alerts.h"
#include "app/AddressRules.h"
#include "app/Messages.h"
#include "app/OrderMailer.h"
#include "app/PageEMail.h"
#include "app/PageOwner.h"
#include "app/PagePayment.h"
#include "app/PagePostal.h"
#include "app/PageProgram.h"
#include "app/PageReceipt.h"
#include "order/CardScrambleKey.h"
#include "order/ComposeOrder.h"
#include "order/LoadResource.h"
#include "order/OrderData.h"
#include "order/OrderFile.h"
#include "order/OrderMail.h"
#include "order/OrderTotal.h"
#include "order/PayView.h"
#include "order/PaymentMethods.h"
#include "order/PreviewWindow.h"

#include <app/AppInfo.h>
#include <app/Application.h>
#include <app/Clipboard.h>
#include <app/Message.h>
#include <app/Messenger.h>
#include <app/Roster.h>
#include <storage/Entry.h>
#include <support/TypeConstants.h>
#include <tracker/FilePanel.h>

namespace {

// The id of a string resource, which MailOrder() loads when it composes the mail.
const int32 kOrderMailbox = 38;
const char* kTextEditorSignature = "application/x-vnd.Be-STEE";

}	// namespace

int32 ZelkWindow::OrderTotal(std::string& currency) const
{
	TotalInputs inputs;
	// The inputs are read from the pages at each call, so no stored total can fall behind them.
	inputs.selectionTotal = fSelection->Total();
	inputs.receipt = fReceipt->ReceiptChecked();
	inputs.method = fPayment->Pay()->MethodIndex();
	inputs.cash = fPayment->Pay()->Cash();
	return ::OrderTotal(inputs, &currency);
}

// Gathers the pages' entries and turns them into fLabelled and fTagged. The preview takes both;
// saving, copying and mailing use the labelled lines, so this must run before any of them.
void ZelkWindow::ComposeOrder()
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
	order.startTime = fStartTime;
	order.texts = LoadOrderTexts();
	order.cardKey = ReadCardScrambleKey();
	::ComposeOrder(order, &fLabelled, &fTagged);
}

// Checks every page and composes; false when the action must not go on.
bool ZelkWindow::PrepareTransmission(bool withInstructions)
{
	bool cancelled;
	if (!ValidateAllPages(&cancelled) || cancelled)
		return false;
	ComposeOrder();
	// The instructions go in front of the lines just composed, so composing comes first. fTagged
	// never gets them.
	if (withInstructions)
		PrependSendInstructions(LoadString(kSendInstructionsTextId), &fLabelled);
	return true;
}

// Looks at the payment method and not at an address: a method that needs paper is refused with a
// message. Saving, copying and mailing all stop on false.
bool ZelkWindow::EMailCheckPassed()
{
	if (!PaymentMethodAt(fPayment->Pay()->MethodIndex()).needsPaper)
		return true;
	Complain(kEMailRefusedMessage, B_STOP_ALERT);
	return false;
}

void ZelkWindow::ShowPreview()
{
	if (fPreview != nullptr) {
		BMessenger preview(fPreview);
		BLooper* looper = nullptr;
		preview.Target(&looper);
		// The preview runs in a thread of its own, so it is locked before it is activated.
		// LockTarget() fails if the window has gone. The looper is fetched first because
		// BMessenger has no call to unlock it.
		if (looper != nullptr && preview.LockTarget()) {
			fPreview->Activate();
			looper->Unlock();
		}
		return;
	}
	// Composes only for a new preview; one that is already open keeps the lines it was given.
	ComposeOrder();
	fPreview = new PreviewWindow(BMessenger(this), fLabelled, fTagged);
	fPreview->Show();
}

void ZelkWindow::ClosePreview()
{
	if (fPreview == nullptr)
		return;
	// A window has to quit in its own thread, so it is asked by message. Clearing the pointer at
	// once lets the next ShowPreview() open a new one.
	BMessenger(fPreview).SendMessage(B_QUIT_REQUESTED);
	fPreview = nullptr;
}

void ZelkWindow::SaveOrder()
{
	if (!EMailCheckPassed())
		return;
	// The panel is made once and kept, so its start folder and suggested name are set only the
	// first time.
	if (fSavePanel == nullptr) {
		fSaveMessenger = new BMessenger(this);
		fSavePanel = new BFilePanel(B_SAVE_PANEL, fSaveMessenger);
		fSavePanel->SetSaveText("Registration Info");
		app_info info;
		BEntry program;
		BEntry folder;
		entry_ref start;
		// Starts in the program's own folder. Each step needs the one before it; if one fails, the
		// panel keeps its default folder.
		if (be_app->GetAppInfo(&info) == B_OK && program.SetTo(&info.ref) == B_OK
			&& program.GetParent(&folder) == B_OK && folder.GetRef(&start) == B_OK)
			fSavePanel->SetPanelDirectory(&start);
	}
	fSavePanel->Show();
}

void ZelkWindow::WriteOrderFile(const entry_ref* directory, const char* name)
{
	entry_ref saved;
	std::string message;
	if (::WriteOrderFile(directory, name, fLabelled, &saved, &message) != B_OK) {
		Complain(message.c_str(), B_STOP_ALERT);
		return;
	}
	BMessage done(MSG_FILE_SAVED);
	done.AddRef(kFileSavedOKRef, &saved);
	// Posted and not called directly, so the question about opening the file comes after the
	// present message is done.
	PostMessage(&done);
}

void ZelkWindow::OfferToOpen(const entry_ref* ref)
{
	UpdateIfNeeded();
	if (Inform(OrderFileSavedMessage(ref->name).c_str(), "No", "Yes") == 1)
		OpenInTextEditor(ref);
}

status_t ZelkWindow::OpenInTextEditor(const entry_ref* ref)
{
	BMessage open(B_REFS_RECEIVED);
	open.AddRef("refs", ref);
	// A running editor is sent the file. Otherwise the roster starts the preferred application for
	// plain text, which may be a different one.
	if (be_roster->IsRunning(kTextEditorSignature))
		return BMessenger(kTextEditorSignature).SendMessage(&open);
	return be_roster->Launch("text/plain", &open);
}

void ZelkWindow::CopyOrder()
{
	if (!EMailCheckPassed())
		return;
	std::string text = JoinOrderLines(fLabelled);
	if (be_clipboard->Lock()) {
		// Clear() drops the old contents and Commit() makes the new ones visible to other
		// programs; both need the clipboard locked.
		be_clipboard->Clear();
		be_clipboard->Data()->AddData("text/plain", B_MIME_TYPE, text.data(),
			(ssize_t)text.size());
		be_clipboard->Commit();
		be_clipboard->Unlock();
	}
	Inform(kOrderCopiedMessage);
}

void ZelkWindow::MailOrder()
{
	if (!EMailCheckPassed())
		return;
	OrderMail order = ComposeOrderMail(LoadString(kOrderMailbox), EMailText(), fLabelled);
	// Button 1 is "Queue"; any other answer drops the composed mail.
	if (Inform(kQueueOrderMessage, "Cancel", "Queue") != 1)
		return;
	fMailer->Queue(order, FirstLine(EMailText()));
}
