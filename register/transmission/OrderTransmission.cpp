/*
 * Composes the order and passes the result on to a file, the clipboard, the mail or a preview
 * window. Compose leaves its result in fLabelled, fTagged, fMethod and fEMailText, and Save, Copy
 * and Mail work from these without reading the pages again, so Compose must come first.
 * ShowPreview composes for itself when it opens a window, and so replaces that result. Saving goes
 * in steps: the panel's choice leads to WriteFile, which posts MSG_FILE_SAVED, and OfferToOpen
 * then asks its question.
 */
#include "transmission/OrderTransmission.h"

#include "base/Alerts.h"
#include "base/Messages.h"
#include "order/AddressRules.h"
#include "order/CardScrambleKey.h"
#include "order/ComposeOrder.h"
#include "order/LoadResource.h"
#include "order/OrderFile.h"
#include "order/OrderMail.h"
#include "order/PaymentMethods.h"
#include "pages/PageTransmission.h"
#include "transmission/OrderMailer.h"
#include "windows/MailSettingsWindow.h"
#include "windows/PreviewWindow.h"

#include <app/AppInfo.h>
#include <app/Application.h>
#include <app/Clipboard.h>
#include <app/Message.h>
#include <app/Messenger.h>
#include <app/Roster.h>
#include <interface/Window.h>
#include <mail/MailProgram.h>
#include <mail/MailSettings.h>
#include <storage/Entry.h>
#include <support/TypeConstants.h>
#include <tracker/FilePanel.h>

namespace {

const int32 kOrderMailbox = 38;
const char* kTextEditorSignature = "application/x-vnd.Be-STEE";

}  // namespace

OrderTransmission::OrderTransmission(BWindow* window, PageTransmission* page,
	std::function<OrderData()> pageData,
	std::function<void(thread_id)> adoptPrintThread)
	: fWindow(window),
	  fPageData(std::move(pageData)),
	  fAdoptPrintThread(std::move(adoptPrintThread)),
	  fMailer(std::make_unique<OrderMailer>(window, page)),
	  fPage(page)
{
}

OrderTransmission::~OrderTransmission() = default;

void OrderTransmission::Compose(bool withInstructions)
{
	OrderData order = fPageData();
	order.texts = LoadOrderTexts();
	order.cardKey = ReadCardScrambleKey();
	::ComposeOrder(order, &fLabelled, &fTagged);
	fMethod = order.method;
	fEMailText = order.eMailText;
	if (withInstructions)
		PrependSendInstructions(LoadString(kSendInstructionsTextId), &fLabelled);
}

bool OrderTransmission::EMailCheckPassed() const
{
	if (!PaymentMethodAt(fMethod).needsPaper)
		return true;
	Complain(kEMailRefusedMessage, B_STOP_ALERT);
	return false;
}

void OrderTransmission::ShowPreview()
{
	if (fPreview != nullptr) {
		BMessenger preview(fPreview);
		BLooper* looper = nullptr;
		preview.Target(&looper);
		// The preview runs in its own thread, so it is locked before it is touched; LockTarget
		// fails if it has gone.
		if (looper != nullptr && preview.LockTarget()) {
			fPreview->Activate();
			looper->Unlock();
		}
		return;
	}
	Compose(false);
	fPreview = new PreviewWindow(BMessenger(fWindow), fLabelled, fTagged);
	fPreview->Show();
}

void OrderTransmission::ClosePreview()
{
	if (fPreview == nullptr)
		return;
	// Asked by message, since the window ends in its own thread; the pointer is dropped at once
	// and must not be used afterwards.
	BMessenger(fPreview).SendMessage(B_QUIT_REQUESTED);
	fPreview = nullptr;
}

void OrderTransmission::Save()
{
	if (!EMailCheckPassed())
		return;
	// The panel is made once and hides after use, so later saves start in the folder last shown,
	// not the program's.
	if (fSavePanel == nullptr) {
		fSaveMessenger = std::make_unique<BMessenger>(fWindow);
		fSavePanel = std::make_unique<BFilePanel>(B_SAVE_PANEL, fSaveMessenger.get());
		fSavePanel->SetSaveText("Registration Info");
		app_info info;
		BEntry program;
		BEntry folder;
		entry_ref start;
		if (be_app->GetAppInfo(&info) == B_OK && program.SetTo(&info.ref) == B_OK
			&& program.GetParent(&folder) == B_OK && folder.GetRef(&start) == B_OK)
			fSavePanel->SetPanelDirectory(&start);
	}
	fSavePanel->Show();
}

void OrderTransmission::WriteFile(const entry_ref* directory, const char* name)
{
	entry_ref saved;
	std::string message;
	if (::WriteOrderFile(directory, name, fLabelled, &saved, &message) != B_OK) {
		Complain(message.c_str(), B_STOP_ALERT);
		return;
	}
	// Posted rather than called, so the question waits until the current message is done.
	BMessage done(MSG_FILE_SAVED);
	done.AddRef(kFileSavedOKRef, &saved);
	fWindow->PostMessage(&done);
}

void OrderTransmission::OfferToOpen(const entry_ref* ref)
{
	// Redraws what the panel covered before the alert holds this thread.
	fWindow->UpdateIfNeeded();
	if (Inform(OrderFileSavedMessage(ref->name).c_str(), "No", "Yes") == 1)
		OpenInTextEditor(ref);
}

status_t OrderTransmission::OpenInTextEditor(const entry_ref* ref)
{
	BMessage open(B_REFS_RECEIVED);
	open.AddRef("refs", ref);
	// A running editor is sent the file; otherwise the roster starts whichever program is
	// preferred for plain text.
	if (be_roster->IsRunning(kTextEditorSignature))
		return BMessenger(kTextEditorSignature).SendMessage(&open);
	return be_roster->Launch("text/plain", &open);
}

void OrderTransmission::Copy()
{
	if (!EMailCheckPassed())
		return;
	std::string text = JoinOrderLines(fLabelled);
	if (be_clipboard->Lock()) {
		// Clear makes this program the clipboard's owner; other programs see nothing of the new
		// text before Commit.
		be_clipboard->Clear();
		be_clipboard->Data()->AddData("text/plain", B_MIME_TYPE, text.data(),
			(ssize_t)text.size());
		be_clipboard->Commit();
		be_clipboard->Unlock();
	}
	Inform(kOrderCopiedMessage);
}

void OrderTransmission::Mail()
{
	if (!EMailCheckPassed())
		return;
	OrderMail order = ComposeOrderMail(LoadString(kOrderMailbox), fEMailText, fLabelled);
	// Nothing is queued for a server that is not set.
	if (MailSettings::Load().smtpServer.empty()) {
		MailWithoutServer(order);
		return;
	}
	if (Inform(kQueueOrderMessage, "Cancel", "Queue") != 1)
		return;
	// Queue raises its own alert on failure, so its result is not needed here.
	fMailer->Queue(order, FirstLine(fEMailText));
}

void OrderTransmission::MailWithoutServer(const OrderMail& order)
{
	// Buttons count from 0: 1 opens the settings, 2 the mail program. Nothing is queued in either
	// case.
	int32 choice = Inform(kNoMailServerMessage, "Cancel", "Mail Settings...",
		"Use Mail Program");
	if (choice == 1) {
		ShowMailSettings();
		return;
	}
	if (choice != 2)
		return;
	status_t status = mail_program::Compose(OrderMailRecipient(order), kOrderMailSubject,
		order.content);
	fPage->SetMailStatus(MailProgramStatusLine(status).c_str());
	if (status != B_OK)
		Complain(MailProgramFailedMessage(status).c_str(), B_STOP_ALERT);
}

void OrderTransmission::ShowMailSettings()
{
	// LockTarget fails once the window has closed, so an old messenger leads on to a new window.
	if (fMailSettings != nullptr && fMailSettings->LockTarget()) {
		BLooper* looper = nullptr;
		fMailSettings->Target(&looper);
		if (BWindow* window = dynamic_cast<BWindow*>(looper))
			window->Activate();
		looper->Unlock();
		return;
	}
	BRect frame = fWindow->Frame();
	frame.OffsetBy(24, 24);
	// Edges are inclusive: a left of 124 gives a right of 503, which is 380 points wide.
	frame.right = frame.left + 379;
	frame.bottom = frame.top + 339;
	MailSettingsWindow* window = new MailSettingsWindow(frame);
	// Taken before Show, after which the window's own thread may delete it.
	fMailSettings = std::make_unique<BMessenger>(window);
	window->Show();
}

void OrderTransmission::SendWaitingMail()
{
	fMailer->SendWaiting();
}

bool OrderTransmission::HandleMailReport(BMessage* message)
{
	return fMailer->Handle(message);
}

void OrderTransmission::WindowQuitting()
{
	*fQuitting = true;
	ClosePreview();
	if (fMailSettings != nullptr)
		fMailSettings->SendMessage(B_QUIT_REQUESTED);
	// The panel goes before the messenger it was given as its target.
	fSavePanel.reset();
	fSaveMessenger.reset();
}
