/*
 * Edits the mail settings in a form, and can try them against the server before they are saved.
 * fLoaded holds the settings as last loaded or saved; ReadFields lays the form's contents over a
 * copy of it, and both Test and Save work on that copy. Test runs on a thread of its own and
 * reports back with kMsgTested, while Save stays on the window's thread. Reports of either appear
 * in the answer box, and problems in an alert.
 */
#include "windows/MailSettingsWindow.h"

#include "base/Alerts.h"
#include "order/MailSetup.h"
#include "widgets/GrayView.h"

#include <app/Message.h>
#include <app/Messenger.h>
#include <interface/Button.h>
#include <interface/MenuField.h>
#include <interface/MenuItem.h>
#include <interface/PopUpMenu.h>
#include <interface/TextControl.h>
#include <interface/TextView.h>
#include <mail/MailKeyring.h>
#include <mail/SmtpDelivery.h>

#include <thread>

namespace {

const uint32 kMsgTest = 'mstt';
const uint32 kMsgSave = 'msts';
const uint32 kMsgTested = 'mstd';

const float kDivider = 100;
const float kRow = 26;

}  // namespace

const char* const MailSettingsWindow::kTitle = "Mail Settings";

MailSettingsWindow::MailSettingsWindow(BRect frame)
	: BWindow(frame, kTitle, B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
	  fLoaded(MailSettings::Load())
{
	// The password is fetched from the keyring as a separate step, and must be there before the
	// fields are filled from fLoaded.
	fLoaded.FetchPassword(MailKeyring::Default());
	BView* back = new GrayView(Bounds(), "back", B_FOLLOW_ALL);
	AddChild(back);
	// Only the first account is shown; without any, the name and address start from a default one.
	const MailAccountSettings account = fLoaded.accounts.empty() ? MailAccountSettings()
																 : fLoaded.accounts[0];
	// Each row moves y down by 26 before its field is made: address at 36, server at 62, and so on
	// to the CA file at 192. The answer box then starts at 222.
	float y = 10;
	fName = AddField(back, y, "name", "Your name:", account.realName);
	fAddress = AddField(back, y += kRow, "address", "Your address:", account.replyTo);
	fServer = AddField(back, y += kRow, "server", "Mail server:", fLoaded.smtpServer);
	// A port that is not set shows as an empty field rather than as 0.
	fPort = AddField(back, y += kRow, "port", "Port:",
		fLoaded.smtpPort > 0 ? std::to_string(fLoaded.smtpPort) : "");
	AddSecurityField(back, y += kRow);
	fUser = AddField(back, y += kRow, "user", "User name:", fLoaded.smtpUser);
	fPassword = AddField(back, y += kRow, "password", "Password:", fLoaded.smtpPassword);
	fPassword->TextView()->HideTyping(true);
	fCaFile = AddField(back, y += kRow, "cafile", "CA file:", fLoaded.smtpCaFile);

	float right = Bounds().right - 10;
	y += kRow + 4;
	BRect answerFrame(10, y, right, Bounds().bottom - 40);
	BRect textRect = answerFrame.OffsetToCopy(0, 0).InsetByCopy(3, 3);
	fAnswer = new BTextView(answerFrame, "answer", textRect, B_FOLLOW_LEFT | B_FOLLOW_TOP,
		B_WILL_DRAW);
	fAnswer->MakeEditable(false);
	back->AddChild(fAnswer);
	ShowAnswer(kMailSetupHint);

	float bottom = Bounds().bottom - 10;
	fTest = new BButton(BRect(right - 170, bottom - 22, right - 90, bottom), "test", "Test",
		new BMessage(kMsgTest));
	back->AddChild(fTest);
	fSave = new BButton(BRect(right - 80, bottom - 22, right, bottom), "save", "Save",
		new BMessage(kMsgSave));
	back->AddChild(fSave);
	SetDefaultButton(fSave);
}

BTextControl* MailSettingsWindow::AddField(BView* back, float y, const char* name,
	const char* label, const std::string& text)
{
	// The field gets no message, so typing notifies nobody; ReadFields collects the texts when
	// they are needed.
	BTextControl* field = new BTextControl(BRect(10, y, Bounds().right - 10, y + 20), name,
		label, text.c_str(), nullptr);
	field->SetDivider(kDivider);
	back->AddChild(field);
	return field;
}

void MailSettingsWindow::AddSecurityField(BView* back, float y)
{
	BPopUpMenu* menu = new BPopUpMenu("security");
	// The items follow the order of kMailSecurities, so an index into that table is also the
	// item's place in the menu.
	for (int32 index = 0; index < kMailSecurityCount; index++)
		menu->AddItem(new BMenuItem(kMailSecurities[index].label, nullptr));
	menu->ItemAt(MailSecurityIndex(fLoaded.smtpSecurity))->SetMarked(true);
	fSecurity = new BMenuField(BRect(10, y, 260, y + 20), "security", "Security:", menu);
	fSecurity->SetDivider(kDivider);
	back->AddChild(fSecurity);
}

void MailSettingsWindow::Show()
{
	BWindow::Show();
	// Once shown, the window runs on its own thread, and setting the focus needs its lock.
	if (Lock()) {
		fName->MakeFocus(true);
		Unlock();
	}
}

int32 MailSettingsWindow::SecurityIndex() const
{
	BMenuItem* marked = fSecurity->MenuItem();
	return marked != nullptr ? fSecurity->Menu()->IndexOf(marked) : 0;
}

// Returns the problem to show the user, or an empty string when the fields can be used. Starting
// from fLoaded carries along whatever the form does not show, such as further accounts.
std::string MailSettingsWindow::ReadFields(MailSettings* settings) const
{
	MailSetup setup;
	setup.name = fName->Text();
	setup.address = fAddress->Text();
	setup.server = fServer->Text();
	setup.port = fPort->Text();
	setup.security = SecurityIndex();
	setup.user = fUser->Text();
	setup.password = fPassword->Text();
	setup.caFile = fCaFile->Text();
	*settings = fLoaded;
	return ApplyMailSetup(setup, settings);
}

void MailSettingsWindow::ShowAnswer(const std::string& text)
{
	fAnswer->SetText(text.c_str());
}

void MailSettingsWindow::Test()
{
	MailSettings settings;
	std::string problem = ReadFields(&settings);
	// A missing server stops only the test; Save makes no such check of its own.
	if (problem.empty() && settings.smtpServer.empty())
		problem = kMailSetupNoServer;
	if (!problem.empty()) {
		Complain(problem.c_str(), B_WARNING_ALERT);
		return;
	}
	// Stays disabled until Tested runs, so that only one test is under way at a time.
	fTest->SetEnabled(false);
	ShowAnswer("Connecting to " + settings.smtpServer + "...");
	// The server may take its time: the window goes on, and hears of the
	// end through its messenger, which outlives it.
	BMessenger window(this);
	// The thread takes copies of the settings and the messenger and never touches the window
	// itself. If the window has closed by the end, the message is simply not delivered.
	std::thread([settings, window] {
		std::string answers;
		status_t status = smtp_delivery::Probe(settings, &answers);
		BMessage tested(kMsgTested);
		tested.AddInt32("status", status);
		tested.AddString("answers", answers.c_str());
		window.SendMessage(&tested);
	}).detach();
}

void MailSettingsWindow::Tested(BMessage* message)
{
	int32 status = B_ERROR;
	// The string found belongs to the message, so it is used before this method returns.
	const char* answers = "";
	message->FindInt32("status", &status);
	message->FindString("answers", &answers);
	fTest->SetEnabled(true);
	ShowAnswer(MailTestReport(status, answers));
}

void MailSettingsWindow::Save()
{
	MailSettings settings;
	std::string problem = ReadFields(&settings);
	if (!problem.empty()) {
		Complain(problem.c_str(), B_WARNING_ALERT);
		return;
	}
	// Passes the settings as they were along with the new ones. fLoaded is replaced only after
	// success, so after a failure the next attempt starts from the same state.
	status_t status = settings.Save(MailKeyring::Default(), fLoaded);
	if (status != B_OK) {
		Complain(MailSettingsNotSavedMessage(status).c_str(), B_STOP_ALERT);
		return;
	}
	ShowAnswer(MailSettingsSavedReport(settings, MailSettings::Path()));
	fLoaded = settings;
}

void MailSettingsWindow::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case kMsgTest:
			Test();
			break;
		case kMsgTested:
			Tested(message);
			break;
		case kMsgSave:
			Save();
			break;
		default:
			BWindow::MessageReceived(message);
	}
}
