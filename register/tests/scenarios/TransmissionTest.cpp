/*
 * Follows an order from the payment page out of the application: to the clipboard, a file, paper
 * with barcodes, a mail server or the desktop's mail program. TransmissionScenario leaves a test
 * on the payment page with one Maze Maker licence and a stored name and addresses; ChooseMethod
 * and GoToTransmission take it on from there. MailScenario adds an outbox of its own and the
 * settings that AimAt writes, and the classes derived from it change the environment before the
 * application starts. Much of the outcome is read from outside the windows, in files, the
 * clipboard and what the test server recorded.
 */
#include "RegisterScenario.h"

#include "order/CardChecks.h"
#include "order/LoadResource.h"
#include "order/PaymentMethods.h"
#include "transmission/OrderTransmission.h"
#include "windows/MailSettingsWindow.h"
#include "windows/PayView.h"

#include <app/Clipboard.h>
#include <mail/MailSettings.h>
#include <testing/ScopedEnvironment.h>
#include <testing/ScopedRemoval.h>
#include <testing/TinySmtpServer.h>
#include <testing/Unescaped.h>
#include <interface/TextControl.h>
#include <app/Message.h>
#include <support/TypeConstants.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <dirent.h>
#include <map>
#include <memory>
#include <optional>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* kNotByMail =
	"The method of payment you have selected cannot be transmitted via "
	"E-Mail.";

// The start of the instructions that Save and Copy put before the order.
std::string InstructionsStart()
{
	// The first 28 characters are enough to recognise the instructions, both where they must come
	// first and where they must be missing.
	return LoadString(30).substr(0, 28);
}

// Gives an empty string for a file that cannot be opened, so a test can poll for one that is not
// there yet.
std::string ReadFile(const std::string& path)
{
	std::ifstream file(path);
	std::stringstream text;
	text << file.rdbuf();
	return text.str();
}

// What a barcode reader gets back from the printed rows: each text is the
// two sequence characters and 11 characters of the order; the first one's
// sequence value tells how many there are, the others are numbered from 2.
std::string DecodedOrder(const std::string& command)
{
	FILE* reader = popen(command.c_str(), "r");
	if (reader == nullptr)
		return "(no reader)";
	std::map<int, std::string> chunks;
	char line[256];
	const std::string digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
	while (fgets(line, sizeof(line), reader) != nullptr) {
		std::string text(line);
		while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
			text.pop_back();
		// Two sequence characters and 11 of the order make 13; a line of another length is not one
		// of the order's rows.
		if (text.size() != 13)
			continue;
		// The sequence is a number of two digits in base 36: "02" is 2 and "10" is 36.
		int value = (int)(digits.find(text[0]) * 36 + digits.find(text[1]));
		// A row that is read twice lands on the same key, so duplicates do no harm and the order
		// of reading does not matter.
		chunks[value] = text.substr(2);
	}
	pclose(reader);
	if (chunks.empty())
		return "(nothing read)";
	// The first row carries 1296 minus the number of rows, which makes it the highest key. With
	// three rows it is 1293, written "ZX" (35 * 36 + 33), and the others are 2 and 3.
	int count = 1296 - chunks.rbegin()->first;
	std::string encoded = chunks.rbegin()->second;
	// A row that was not read becomes 11 question marks, so the text after it keeps its place and
	// the comparison shows where the gap is.
	for (int k = 2; k <= count; k++)
		encoded += chunks.count(k) ? chunks[k] : std::string(11, '?');
	std::string order;
	for (size_t i = 0; i < encoded.size(); i++) {
		// A percent sign and two hex digits stand for one character, so "%41" gives "A"; a slash
		// stands for a line break. The loop's own step passes the percent sign, and the extra 2
		// passes the digits.
		if (encoded[i] == '%' && i + 2 < encoded.size()) {
			order += (char)std::stoi(encoded.substr(i + 1, 2), nullptr, 16);
			i += 2;
		} else if (encoded[i] == '/') {
			order += '\n';
		} else {
			order += encoded[i];
		}
	}
	// Drops whatever follows the last line break, such as the filling of the last row. Without any
	// line break npos + 1 is 0, and the result is empty.
	return order.substr(0, order.rfind('\n') + 1);
}

// A buyer who has chosen a licence and filled in every page up to Payment.
class TransmissionScenario : public RegisterScenario {
protected:
	void SetUp() override
	{
		RegisterScenario::SetUp();
		// Has to stand between the base SetUp, which removes this file, and StartApp. The stream
		// is a temporary, so the file is written and closed by the end of the statement.
		std::ofstream(SettingsPath()) << "Name: Ann Buyer\nEmailCount: 1\n"
										 "Email: ann@example.com\nAddrCount: 3\nAddr: Ann Buyer\nAddr: 12 Elm Lane\n"
										 "Addr: Springfield 12345\n";
		StartApp();
		Continue();
		BWindow* license = OpenLicense(0, "Maze Maker");
		ASSERT_NE(license, nullptr);
		Click(license, "plus");
		CloseLicense(license, "ok", "Maze Maker");
		// The loop goes by the current page and not by a fixed number of steps. The bound ends it
		// when a page refuses to let the buyer on, and the check below then reports it.
		for (int step = 0; step < kPageCount && CurrentPage() < kPaymentPage; step++)
			Continue();
		ASSERT_EQ(CurrentPage(), kPaymentPage);
	}

	void ChooseMethod(int32 index)
	{
		BMessage choice('pmsl');
		choice.AddInt32("index", index);
		// The choice goes straight to the payment view, so no test depends on where a method is
		// drawn.
		fWindow->PostMessage(&choice, View("payment"));
		automation::WaitForIdle(fWindow);
	}

	void GoToTransmission()
	{
		// The first step leaves the payment page, the second the preview. The payment fields must
		// pass their check by now, or an alert would keep the window busy and the page check would
		// fail.
		Continue();
		Continue();
		ASSERT_EQ(CurrentPage(), kTransmissionPage);
	}
};

TEST_F(TransmissionScenario, PaperMethodsRefuseTheE_MailWays)
{
	ChooseMethod(PAY_CASH);
	EXPECT_EQ(Label(fWindow, "usertotal"), "Total Cost: USD 15");
	GoToTransmission();
	// All three ways are refused on the same page, one after the other, so the refusal must leave
	// the buyer where he is.
	for (const char* button : {"save", "copy", "connect"}) {
		SCOPED_TRACE(button);
		ClickIntoAlert(fWindow, button);
		Answer(kNotByMail, "OK");
	}
}

TEST_F(TransmissionScenario, CardOrderIsCopiedToTheClipboard)
{
	ChooseMethod(PAY_VISA);
	EXPECT_TRUE(IsFocus(fWindow, "cardname"));
	// Typed without a click or a selection: choosing the card has put the focus here, and the name
	// replaces the placeholder, as the whole "Card-name" line below shows.
	automation::TypeText("Ann Buyer");
	Click(fWindow, "cardnumber");
	fWindow->PostMessage('sela', View("cardnumber"));
	automation::WaitForIdle(fWindow);
	// One more than a number that passes the usual card checksum: the sum is 31 here and 30, a
	// multiple of ten, for the number ending in 1.
	automation::TypeText("4111 1111 1111 1112");
	ClickIntoAlert(fWindow, "forward");
	Answer(
		"That looks like an invalid credit card number. Please click Stop and check the "
		"number again. If you're sure it is alright, click Continue.",
		"Stop");
	EXPECT_EQ(CurrentPage(), kPaymentPage);
	EXPECT_TRUE(IsFocus(fWindow, "cardnumber"));
	// "Stop" has brought the focus back to the number, and what is typed now takes the place of
	// the refused one.
	automation::TypeText("4111 1111 1111 1111");
	ClickIntoAlert(fWindow, "forward");
	// The expiry has not been touched, so this is the answer to the date the payment page starts
	// with. It is a warning only, and "OK" goes on.
	Answer(
		"Your credit card looks like it will expire soon. You may want to choose a "
		"different card. Click OK to go to the next page, or Stop to change your entry.",
		"OK");
	EXPECT_EQ(CurrentPage(), kPreviewPage);
	Continue();
	ClickIntoAlert(fWindow, "copy");
	ASSERT_TRUE(automation::PressAlertButton("OK"));
	ASSERT_TRUE(be_clipboard->Lock());
	const void* data = nullptr;
	ssize_t length = 0;
	ASSERT_EQ(be_clipboard->Data()->FindData("text/plain", B_MIME_TYPE, &data, &length), B_OK);
	// The data still belongs to the clipboard's message, so it is copied before the clipboard is
	// unlocked.
	std::string text((const char*)data, length);
	be_clipboard->Unlock();
	EXPECT_NE(text.find("Payment-method: Card\n"), std::string::npos);
	EXPECT_NE(text.find("Card-name: Ann Buyer\n"), std::string::npos);
	EXPECT_NE(text.find("Program: US$ 15.00 - 1 * Maze Maker\n"), std::string::npos);
	// Looked for whole, as typed and as digits: a part of it may well be in
	// the order's time, which is the clock's.
	for (const char* number : {"4111 1111 1111 1111", "4111111111111111"})
		EXPECT_EQ(text.find(number), std::string::npos) << "the card number never shows";
	// A search backwards from position 0 can match only at the very start, so this asks whether
	// the text begins with the instructions.
	EXPECT_EQ(text.rfind(InstructionsStart(), 0), 0u) << "the instructions come first";
}

TEST_F(TransmissionScenario, CardNameExpiryAndTokenAreChecked)
{
	ChooseMethod(PAY_VISA);
	ClickIntoAlert(fWindow, "forward");
	Answer(kBadCardNameMessage, "OK");
	EXPECT_EQ(CurrentPage(), kPaymentPage);
	EXPECT_TRUE(IsFocus(fWindow, "cardname")) << "the placeholder is no name";
	automation::TypeText("Ann Buyer");
	Click(fWindow, "cardnumber");
	fWindow->PostMessage('sela', View("cardnumber"));
	automation::WaitForIdle(fWindow);
	automation::TypeText("4111 1111 1111 1111");
	// Last year's month has gone by.
	automation::Click(View("cardexpiry"), BPoint(30, 12));
	Settle(fWindow);
	// The click at 30, 12 chose the year, so "down" takes a whole year off.
	Click(fWindow, "down");
	ClickIntoAlert(fWindow, "forward");
	Answer(kBadExpiryMessage, "OK");
	EXPECT_EQ(CurrentPage(), kPaymentPage);

	// The card's bad expiry is still there, but only the fields of the chosen method are checked,
	// so the next alert is about the token.
	ChooseMethod(PAY_FIRST_VIRTUAL);
	EXPECT_TRUE(IsFocus(fWindow, "virtualid"));
	ClickIntoAlert(fWindow, "forward");
	Answer(kBadTokenMessage, "OK");
	EXPECT_EQ(CurrentPage(), kPaymentPage);
	automation::TypeText("abcd-1234");
	Continue();
	EXPECT_EQ(CurrentPage(), kPreviewPage);
}

TEST_F(TransmissionScenario, TheCardNumberTakesNoMoreDigitsThanTheOrderCarries)
{
	ChooseMethod(PAY_VISA);
	Click(fWindow, "cardnumber");
	// Makes the typed number replace what the field holds: the comparison below finds the typed
	// text and nothing else.
	fWindow->PostMessage('sela', View("cardnumber"));
	automation::WaitForIdle(fWindow);
	const std::string full = "1234-5678 9012 3456 7890 12";	 // 22 digits
	automation::TypeText(full.c_str());
	Settle(fWindow);
	int32 beeps = automation::BeepCount();
	// The 23rd digit is refused with one beep, and the text stays as it was.
	automation::TypeText("3");
	Settle(fWindow);
	EXPECT_EQ(FieldText(fWindow, "cardnumber"), full);
	EXPECT_EQ(automation::BeepCount(), beeps + 1);
	// Blanks and hyphens do not count as digits, so these two go in without a beep although the
	// field is full. The three backspaces then take away the hyphen, the blank and the last digit
	// "2", which leaves room for the "9".
	automation::TypeText(" -");
	automation::PressKey(automation::KEY_BACKSPACE);
	automation::PressKey(automation::KEY_BACKSPACE);
	automation::PressKey(automation::KEY_BACKSPACE);
	automation::TypeText("9");
	Settle(fWindow);
	EXPECT_EQ(FieldText(fWindow, "cardnumber"), full.substr(0, full.size() - 1) + "9")
		<< "a digit taken away makes room for another";
	EXPECT_EQ(automation::BeepCount(), beeps + 1);
}

TEST_F(TransmissionScenario, BillingGuessComesFromThePostalAddress)
{
	ChooseMethod(PAY_MASTERCARD);
	std::string folder = getenv("NOMLY_BUILD_DIR");
	EXPECT_TRUE(automation::SavePNG(fWindow, (folder + "/register-payment.png").c_str()));
	Click(fWindow, "billingus");
	ASSERT_TRUE(automation::WaitForWindow("Billing"));
	BWindow* billing = automation::WindowOf(automation::FindWindow("Billing"));
	Settle(billing);
	// The buttons go when the order window loses its activation, which may come later than the
	// Billing window itself, so the test waits for it.
	EXPECT_TRUE(automation::WaitUntil([this] {
		return !IsShown(fWindow, "back") && !IsShown(fWindow, "forward");
	})) << "the order window is inactive";
	// The guess takes the street from the second stored address line and the zip from the end of
	// "Springfield 12345".
	EXPECT_EQ(FieldText(billing, "street"), "12 Elm Lane");
	EXPECT_EQ(FieldText(billing, "zip"), "12345");
	EXPECT_TRUE(IsFocus(billing, "street"));
	automation::TypeText("PO Box 7");
	// The window closes on this click, so there is nothing to settle; the wait for it to be gone
	// takes that place.
	ClickIntoAlert(billing, "ok");
	ASSERT_TRUE(automation::WaitForWindowGone("Billing"));
	Settle(fWindow);
	EXPECT_TRUE(automation::WaitUntil([this] {
		return IsShown(fWindow, "back") && IsShown(fWindow, "forward");
	}));

	BView* pay = View("payment");
	fWindow->Lock();
	std::string street, zip;
	// The pay view is read from the test's thread, so the order window has to be locked around the
	// call.
	dynamic_cast<PayView*>(pay)->BillingStreetAndZip(&street, &zip);
	fWindow->Unlock();
	EXPECT_EQ(street, "PO Box 7");
	EXPECT_EQ(zip, "12345");
}

TEST_F(TransmissionScenario, ExpiryMovesWithTheArrowsOfTheClickedPart)
{
	ChooseMethod(PAY_VISA);
	PayView* pay = dynamic_cast<PayView*>(View("payment"));
	ASSERT_NE(pay, nullptr);
	auto expiry = [&] {
		fWindow->Lock();
		// Packs year and month into one number that sorts by date: June 2030 is 203006. A step of
		// the year is then 100.
		int32 value = pay->ExpiryYear() * 100 + pay->ExpiryMonth();
		fWindow->Unlock();
		return value;
	};
	int32 start = expiry();
	EXPECT_EQ(ArrowDirection(fWindow, "up"), "up");
	EXPECT_EQ(ArrowDirection(fWindow, "down"), "down");
	BView* selector = View("cardexpiry");
	// An arrow works on the part that was clicked last, so before any click it must change
	// nothing.
	Click(fWindow, "up");
	EXPECT_EQ(expiry(), start) << "no part chosen yet";
	automation::Click(selector, BPoint(30, 12));
	Settle(fWindow);
	Click(fWindow, "up");
	EXPECT_EQ(expiry(), start + 100) << "the year went up";
	automation::Click(selector, BPoint(6, 12));
	Settle(fWindow);
	Click(fWindow, "down");
	Click(fWindow, "down");
	// Asks only for an earlier date than before, not for exactly two months, since the starting
	// month is not fixed.
	EXPECT_LT(expiry(), start + 100) << "a later year allows earlier months";
}

TEST_F(TransmissionScenario, PreviewShowsTheOrderAndItsBarcodes)
{
	ChooseMethod(PAY_CASH);
	Continue();
	ASSERT_EQ(CurrentPage(), kPreviewPage);
	Click(fWindow, "preview");
	ASSERT_TRUE(automation::WaitForWindow("Zelk Shareware Preview"));
	BWindow* preview = automation::WindowOf(automation::FindWindow("Zelk Shareware Preview"));
	Settle(preview);
	BView* view = View(preview, "preView");
	// The first text line is drawn: its band is far from all white.
	BRect band(0, 0, 380, 20);
	// A BRect includes both its edges, so the band has 381 * 21 = 8001 pixels. Fewer than 7200 of
	// them may be white.
	EXPECT_LT(automation::CountPixels(view, band, {255, 255, 255, 255}),
		(band.IntegerWidth() + 1) * (band.IntegerHeight() + 1) * 9 / 10);
	std::string folder = getenv("NOMLY_BUILD_DIR");
	EXPECT_TRUE(automation::SavePNG(preview, (folder + "/register-preview.png").c_str()));
	preview->Lock();
	// Brings the lower part of the order into view for the second picture. Scrolling from the
	// test's thread needs the preview's lock.
	view->ScrollTo(BPoint(0, 240));
	preview->Unlock();
	Settle(preview);
	EXPECT_TRUE(automation::SavePNG(preview, (folder + "/register-barcodes.png").c_str()));
	Continue();
	EXPECT_TRUE(automation::WaitForWindowGone("Zelk Shareware Preview"))
		<< "leaving the Preview page closes the preview";
}

TEST_F(TransmissionScenario, PrintedBarcodesReadBackAsTheTaggedOrder)
{
	std::string pdf = testing::TempDir() + "register-order-" + std::to_string(getpid()) + ".pdf";
	// An old file of this name would satisfy the wait for a file with content before anything was
	// printed.
	remove(pdf.c_str());
	const automation::ScopedRemoval printout(pdf);
	{
		// The variable has to last until the file is written, so the wait is inside this block.
		const automation::ScopedEnvironment printer("PLATFORM_PRINT_PDF", pdf);
		ChooseMethod(PAY_CASH);
		GoToTransmission();
		Click(fWindow, "print");
		EXPECT_TRUE(automation::WaitUntil([&] {
			struct stat info;
			return stat(pdf.c_str(), &info) == 0 && info.st_size > 0;
		},
			20000000));
	}

	fWindow->Lock();
	// The lines are copied under the lock and compared after it, when the window may go on.
	OrderLines tagged = fWindow->Transmission().TaggedOrder();
	fWindow->Unlock();
	// Code 39 has no small letters, so the order reads back in capitals and the expected text is
	// raised to match.
	std::string expected;
	for (const std::string& line : tagged) {
		for (char c : line)
			expected += (char)toupper((unsigned char)c);
		expected += "\n";
	}
	std::string pages = pdf + "-page";
	// Makes one picture for each page, with names that begin with the text in pages. 300 dots to
	// the inch keep the narrow bars apart.
	std::string render = "pdftoppm -r 300 -gray '" + pdf + "' '" + pages + "'";
	ASSERT_EQ(system(render.c_str()), 0);
	ASSERT_EQ(system(("pdftotext '" + pdf + "' '" + pages + ".txt'").c_str()), 0);
	std::string printed = ReadFile(pages + ".txt");
	EXPECT_NE(printed.find("Payment-method: Cash"), std::string::npos);
	EXPECT_EQ(printed.find(InstructionsStart()), std::string::npos) << "no instructions on paper";
	// The star stands outside the quotes, so the shell finds the picture of every page. Only Code
	// 39 is looked for, and the raw output has nothing but the texts that DecodedOrder expects.
	std::string decoded = DecodedOrder("zbarimg --raw -q -Sdisable -Scode39.enable '" + pages
		+ "'*");
	std::string cleanup = "rm -f '" + pdf + "' '" + pages + "'*";
	// The files go before the comparison; what was read is in memory by now, so a mismatch leaves
	// nothing behind.
	ASSERT_EQ(system(cleanup.c_str()), 0);
	EXPECT_EQ(decoded, expected);
}

TEST_F(TransmissionScenario, SavedOrderIsTheLabelledOrder)
{
	ChooseMethod(PAY_FIRST_VIRTUAL);
	automation::TypeText("abcd-1234");
	GoToTransmission();
	Click(fWindow, "save");
	ASSERT_TRUE(automation::WaitForWindow("Save"));
	BWindow* panel = automation::WindowOf(automation::FindWindow("Save"));
	Settle(panel);
	// The process number keeps runs that share a folder from meeting each other's file.
	std::string name = "order-" + std::to_string(getpid()) + ".txt";
	panel->Lock();
	BTextControl* field = dynamic_cast<BTextControl*>(automation::FindView(panel, "name"));
	ASSERT_NE(field, nullptr);
	EXPECT_STREQ(field->Text(), "Registration Info");
	field->SetText(name.c_str());
	panel->Unlock();
	// "Yes" opens the file with the desktop's opener: a fake one here, first
	// on the path, that notes what it was asked to open.
	std::string bin = testing::TempDir() + "register-bin-" + std::to_string(getpid());
	const automation::ScopedRemoval binFolder(bin);
	std::string opened = bin + "/opened";
	mkdir(bin.c_str(), 0700);
	// The script writes each argument on its own line, so the log shows both what was opened and
	// how often.
	std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << opened << "'\n";
	chmod((bin + "/xdg-open").c_str(), 0700);
	std::string path = getenv("PATH") != nullptr ? getenv("PATH") : "";
	std::string saved = std::string(getenv("NOMLY_BUILD_DIR")) + "/register/" + name;
	const automation::ScopedRemoval savedOrder(saved);
	{
		// The fake comes first and the old path stays behind it, so other programs are still
		// found. The setting must last until the opener has run, hence the wait inside the block.
		const automation::ScopedEnvironment withOpener("PATH", bin + ":" + path);
		ClickIntoAlert(panel, "default");
		ASSERT_TRUE(automation::PressAlertButton("Yes"));
		// The whole log is compared, so a second file or a second call would fail here as well.
		EXPECT_TRUE(automation::WaitUntil([&] { return ReadFile(opened) == saved + "\n"; }));
	}
	std::string text = ReadFile(saved);
	EXPECT_NE(text.find("Payment-method: FirstVirtual\nRegister-to: Ann Buyer\n"),
		std::string::npos);
	EXPECT_NE(text.find("Token: abcd-1234\n"), std::string::npos);
	// Finds the last "Total" line and asks that the text ends with it.
	EXPECT_EQ(text.rfind("Total: USD 15.00\n"), text.size() - strlen("Total: USD 15.00\n"));
	EXPECT_EQ(text.rfind(InstructionsStart(), 0), 0u) << "the instructions come first";
}

// The mail settings aim at a sink on this machine; the outbox is the test's.
class MailScenario : public TransmissionScenario {
protected:
	void SetUp() override
	{
		fOutbox = testing::TempDir() + "register-outbox-" + std::to_string(getpid());
		std::string command = "rm -rf '" + fOutbox + "'";
		// A mail left over in this folder would spoil the counts that the tests make.
		ASSERT_EQ(system(command.c_str()), 0);
		TransmissionScenario::SetUp();
	}

	void TearDown() override
	{
		// The application is ended first, so nothing still uses the settings and the outbox when
		// they are removed.
		TransmissionScenario::TearDown();
		remove(MailSettingsPath().c_str());
		std::string command = "rm -rf '" + fOutbox + "'";
		EXPECT_EQ(system(command.c_str()), 0);
	}

	static std::string MailSettingsPath() { return MailSettings::Path(); }

	// Writes the whole settings file anew, so nothing of an earlier call remains. With nullptr the
	// file names only the outbox and no server. It may be called while the application runs, but
	// before the step that is to use the new server.
	void AimAt(const TinySmtpServer* server, const std::string& extra = "")
	{
		std::ofstream settings(MailSettingsPath());
		settings << "outbox: " << fOutbox << "\n";
		if (server != nullptr) {
			settings << "smtp_server: 127.0.0.1\nsmtp_port: " << server->Port()
					 << "\nsmtp_security: none\n"
					 << extra;
		}
	}

	// The messages in a folder of the outbox ("" for the queue itself).
	std::vector<std::string> Mails(const std::string& folder = "")
	{
		std::vector<std::string> mails;
		std::string path = fOutbox + (folder.empty() ? "" : "/" + folder);
		DIR* directory = opendir(path.c_str());
		// The folder does not exist until something was put there, and that counts as no mails.
		if (directory == nullptr)
			return mails;
		while (dirent* entry = readdir(directory)) {
			std::string name = entry->d_name;
			// Counts only names that end in ".eml" and have something before it. Folders inside
			// are not searched, so a sent mail is no longer among the queued ones. The order is
			// whatever readdir gives.
			if (name.size() > 4 && name.substr(name.size() - 4) == ".eml")
				mails.push_back(ReadFile(path + "/" + name));
		}
		closedir(directory);
		return mails;
	}

	void SetSender(const std::string& sender)
	{
		// The address is changed from the test's thread, so the window is locked. This bypasses
		// the E-Mail page and its check.
		fWindow->Lock();
		fWindow->SetEMailText(sender);
		fWindow->Unlock();
	}

	void Connect()
	{
		ClickIntoAlert(fWindow, "connect");
		// Returns once the order is handed to the queue, not when it has been sent; callers wait
		// for the status or for the outbox.
		ASSERT_TRUE(automation::PressAlertButton("Queue"));
	}

	bool WaitForStatus(const std::string& text)
	{
		return automation::WaitUntil([&] { return Label(fWindow, "mailstatus") == text; },
			20000000);
	}

	std::string fOutbox;
};

std::string MailFrom(const TinySmtpServer& server)
{
	// The first sender command counts. "(none)" tells that no delivery came as far as naming a
	// sender.
	for (const std::string& command : server.Commands()) {
		if (command.rfind("MAIL FROM:", 0) == 0)
			return command;
	}
	return "(none)";
}

TEST_F(MailScenario, ConnectSendsFromEverySenderThePagesAccept)
{
	ChooseMethod(PAY_FIRST_VIRTUAL);
	automation::TypeText("abcd-1234");
	GoToTransmission();
	struct Case {
		const char* sender;
		const char* envelope;
		const char* header;
	};
	// The envelope takes the bare address, the header the name as well, wherever the buyer wrote
	// it. A name beyond ASCII is encoded in the header and leaves the envelope plain, but an
	// address beyond ASCII needs SMTPUTF8, which is why the server below offers it.
	const Case cases[] = {
		{"ann@example.com", "MAIL FROM:<ann@example.com>", "From: ann@example.com\r\n"},
		{"ann@example.com (Ann Buyer)", "MAIL FROM:<ann@example.com>",
			"From: Ann Buyer <ann@example.com>\r\n"},
		{"J\xC3\xB6rg <j@example.de>", "MAIL FROM:<j@example.de>",
			"From: =?UTF-8?B?SsO2cmc=?= <j@example.de>\r\n"},
		{"j\xC3\xB6rg@example.de", "MAIL FROM:<j\xC3\xB6rg@example.de> SMTPUTF8",
			"From: j\xC3\xB6rg@example.de\r\n"},
	};
	// The sent folder is not emptied between the cases, so it grows by one mail with each.
	size_t sent = 0;
	for (const Case& c : cases) {
		SCOPED_TRACE(c.sender);
		// A new server for each case, so its commands and data belong to that one delivery. AimAt
		// must follow, as the port may differ.
		TinySmtpServer server({.offerUtf8 = true});
		AimAt(&server);
		SetSender(c.sender);
		Connect();
		sent++;
		EXPECT_TRUE(automation::WaitUntil([&] { return Mails("sent").size() == sent; },
			20000000));
		EXPECT_TRUE(WaitForStatus("The queued mail has been sent."));
		// Ends the server's work before its record is read.
		server.Finish();
		EXPECT_EQ(MailFrom(server), c.envelope);
		EXPECT_NE(server.Data().find(c.header), std::string::npos) << server.Data();
		EXPECT_NE(server.Data().find("To: orders@zelk.example.com\r\n"), std::string::npos);
		EXPECT_NE(server.Data().find("Token: abcd-1234\r\n"), std::string::npos);
		EXPECT_TRUE(Mails().empty());
	}
}

TEST_F(MailScenario, ASenderThatCannotBeUsedIsToldAndNothingIsQueued)
{
	TinySmtpServer server;
	AimAt(&server);
	ChooseMethod(PAY_FIRST_VIRTUAL);
	automation::TypeText("abcd-1234");
	GoToTransmission();
	// Two at signs: the order is turned down before it reaches the queue, in contrast to the
	// second sender below.
	SetSender("ann@home@example.com");
	Connect();
	Answer(
		"\"ann@home@example.com\" is not an E-Mail address the mail system can send from. "
		"Please go back and enter your address on the first line of the E-Mail Address "
		"page, or pick another method of transmission.",
		"OK");
	EXPECT_TRUE(Mails().empty());

	// A server without SMTPUTF8 cannot take an address beyond ASCII: it
	// waits in the queue, and the buyer is told why.
	SetSender("j\xC3\xB6rg@example.de");
	Connect();
	Answer(
		"The order could not be sent, because the mail server does not take addresses "
		"with letters beyond plain ASCII. It stays in the mail queue and will be sent again "
		"the next time Register starts. Click Try Again to send it now.",
		"OK");
	server.Finish();
	// Neither sender got as far as MAIL FROM: the first never reached the queue, and the second
	// was held back because this server does not offer SMTPUTF8.
	EXPECT_EQ(MailFrom(server), "(none)");
	EXPECT_EQ(Mails().size(), 1u);
	EXPECT_EQ(Label(fWindow, "mailstatus"), "Mail not sent; it waits in the queue.");
}

// Without a server the order goes to the desktop's mail program: a fake
// xdg-email first on PATH writes each argument it was given on a line of a
// log, after their count, and exits as it is told.
class MailProgramScenario : public MailScenario {
protected:
	void SetUp() override
	{
		fBin = testing::TempDir() + "register-bin-" + std::to_string(getpid());
		mkdir(fBin.c_str(), 0700);
		const char* path = getenv("PATH");
		// The path and the script must be there before the base SetUp, which starts the
		// application.
		fPath.emplace("PATH", fBin + ":" + (path != nullptr ? path : ""));
		InstallMailProgram(0);
		MailScenario::SetUp();
	}

	void TearDown() override
	{
		MailScenario::TearDown();
		std::string command = "rm -rf '" + fBin + "'";
		EXPECT_EQ(system(command.c_str()), 0);
	}

	// Replaces the script but keeps the log, so its exit status can be changed within a test. For
	// one argument the log gets "1" and then the argument.
	void InstallMailProgram(int exitStatus)
	{
		std::string path = fBin + "/xdg-email";
		std::ofstream(path) << "#!/bin/sh\necho $# >> '" << Log() << "'\n"
																	 "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '"
							<< Log() << "'; done\n"
										"exit "
							<< exitStatus << "\n";
		chmod(path.c_str(), 0755);
	}

	std::string Log() const { return fBin + "/log"; }

	std::string fBin;
	// Optional because its value needs fBin, which is not known before SetUp.
	std::optional<automation::ScopedEnvironment> fPath;
};

const char* kNoMailServer =
	"No mail server is set in the mail settings. Click Use Mail "
	"Program to hand the order to your mail program, ready to be sent from there, or Mail "
	"Settings to set up a mail server. Click Cancel to go back and pick another method of "
	"transmission.";

TEST_F(MailProgramScenario, WithoutAServerConnectHandsTheOrderToTheMailProgram)
{
	AimAt(nullptr);
	ChooseMethod(PAY_FIRST_VIRTUAL);
	automation::TypeText("abcd-1234");
	GoToTransmission();

	ClickIntoAlert(fWindow, "connect");
	Answer(kNoMailServer, "Cancel");
	// The script creates the log on its first run, so a missing log means it was never started.
	EXPECT_FALSE(std::ifstream(Log()).good()) << "Cancel hands nothing over";

	ClickIntoAlert(fWindow, "connect");
	Answer(kNoMailServer, "Use Mail Program");
	EXPECT_EQ(Label(fWindow, "mailstatus"),
		"The order is in your mail program: please send it from there.");
	std::string log = ReadFile(Log());
	// The count comes first: the whole order must arrive as a single argument, not split at
	// blanks.
	ASSERT_EQ(log.rfind("1\n", 0), 0u) << log;
	const std::string start =
		"mailto:orders@zelk.example.com?subject=Software%20Registration"
		"&body=";
	// Takes off the leading "1" with its line break and the line break at the end, three
	// characters in all.
	std::string uri = log.substr(2, log.size() - 3);
	ASSERT_EQ(uri.rfind(start, 0), 0u) << uri;
	std::string body = automation::Unescaped(uri.substr(start.size()));
	EXPECT_NE(body.find("Token: abcd-1234\r\n"), std::string::npos) << body;
	EXPECT_EQ(body.find(InstructionsStart()), std::string::npos) << "no instructions";
	EXPECT_TRUE(Mails().empty()) << "nothing is queued for a server that is not set";

	InstallMailProgram(3);	// xdg-email finds no mail program
	ClickIntoAlert(fWindow, "connect");
	ASSERT_TRUE(automation::PressAlertButton("Use Mail Program"));
	Answer(
		"The order could not be handed to your mail program, because no mail program "
		"could be started (the desktop's xdg-email found none). Nothing has been sent. "
		"Please set up a mail server in Mail Settings, or pick another method of "
		"transmission, such as Copy or Save.",
		"OK");
	EXPECT_EQ(Label(fWindow, "mailstatus"), "The order could not be handed to a mail program.");
	EXPECT_TRUE(Mails().empty());

	// The failed attempt must leave the button usable, and the same question comes up again.
	ClickIntoAlert(fWindow, "connect");
	ASSERT_TRUE(automation::PressAlertButton("Mail Settings..."));
	EXPECT_TRUE(automation::WaitForWindow(MailSettingsWindow::kTitle));
}

// The buyer opens Mail Settings from the Contents menu and sets up a
// server that takes STARTTLS and a login but not 8BITMIME, on a desktop
// without a keyring.
class MailSettingsScenario : public MailScenario {
protected:
	void SetUp() override
	{
		fRuntime = testing::TempDir() + "register-runtime-" + std::to_string(getpid());
		mkdir(fRuntime.c_str(), 0700);
		// Points the application at a new, empty folder, so it has to be set before the base SetUp
		// starts it.
		fRuntimeDir.emplace("XDG_RUNTIME_DIR", fRuntime);
		MailScenario::SetUp();
	}

	void TearDown() override
	{
		MailScenario::TearDown();
		rmdir(fRuntime.c_str());
	}

	BWindow* OpenMailSettings()
	{
		fWindow->Lock();
		BMenuBar* bar = dynamic_cast<BMenuBar*>(automation::FindView(fWindow, "menubar"));
		BMenu* contents = bar->SubmenuAt(0);
		BMenuItem* item = contents->FindItem("Mail Settings...");
		BMenuItem* about = contents->FindItem("About Register...");
		// The item must come right after the About item. Both are looked up under the lock, which
		// is given back before the clicks so that the window can handle them.
		EXPECT_EQ(contents->IndexOf(item), contents->IndexOf(about) + 1);
		fWindow->Unlock();
		// The menu has to be open before an item in it can be clicked.
		EXPECT_TRUE(automation::ClickMenuItem(bar->ItemAt(0)));
		automation::WaitForIdle(fWindow);
		EXPECT_TRUE(automation::ClickMenuItem(item));
		EXPECT_TRUE(automation::WaitForWindow(MailSettingsWindow::kTitle));
		BWindow* window = automation::WindowOf(
			automation::FindWindow(MailSettingsWindow::kTitle));
		if (window != nullptr)
			Settle(window);
		return window;
	}

	std::string Field(BWindow* window, const char* name)
	{
		window->Lock();
		// Looks for a BTextControl, while FieldText looks for a BTextView; the wrong one of the
		// two gives "(none)".
		BTextControl* field = dynamic_cast<BTextControl*>(automation::FindView(window, name));
		std::string text = field != nullptr ? field->Text() : "(none)";
		window->Unlock();
		return text;
	}

	void Key(BWindow* window, int32 key, uint32 modifiers = 0)
	{
		automation::PressKey(key, modifiers);
		Settle(window);
	}

	void Type(BWindow* window, const char* text)
	{
		automation::TypeText(text);
		Settle(window);
	}

	// The pixels of a field's text, as the screen shows them.
	std::vector<uint32> FieldPixels(BWindow* window, const char* name)
	{
		window->Lock();
		BTextControl* field = dynamic_cast<BTextControl*>(automation::FindView(window, name));
		BRect frame = field->TextView()->ConvertToScreen(field->TextView()->Bounds());
		// ReadPixels is given a place within the window, so the window's corner is taken off: a
		// field at 150, 220 on the screen in a window at 100, 200 is read at 50, 20.
		frame.OffsetBy(-window->Frame().left, -window->Frame().top);
		window->Unlock();
		std::vector<uint32> pixels;
		int32 width = 0;
		int32 height = 0;
		automation::ReadPixels(automation::FindWindow(MailSettingsWindow::kTitle), frame,
			&pixels, &width, &height);
		return pixels;
	}

	std::string fRuntime;
	std::optional<automation::ScopedEnvironment> fRuntimeDir;
	// A member with its value set here is ready before SetUp runs, and so before the application
	// starts.
	const automation::ScopedEnvironment fNoSessionBus{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
};

TEST_F(MailSettingsScenario, ABuyerSetsUpAServerTestsItSavesAndMailsThroughIt)
{
	TinySmtpServer server({.offerLogin = true, .offer8BitMime = false, .startTls = true});
	AimAt(nullptr);
	ChooseMethod(PAY_FIRST_VIRTUAL);
	automation::TypeText("abcd-1234");
	GoToTransmission();
	BWindow* settings = OpenMailSettings();
	ASSERT_NE(settings, nullptr);

	// Every field in order, from the keyboard; the first has the focus.
	Type(settings, "Ann Buyer");
	// The focus moves by Tab alone, so a changed order of the fields puts the texts in the wrong
	// places and the comparisons below fail.
	Key(settings, automation::KEY_TAB);
	Type(settings, "ann@example.com");
	Key(settings, automation::KEY_TAB);
	// Not this machine, on purpose: together with "None" it makes the first save fail.
	Type(settings, "mail.example.com");
	Key(settings, automation::KEY_TAB);
	Type(settings, std::to_string(server.Port()).c_str());
	Key(settings, automation::KEY_TAB);
	// Security: Space opens the menu at STARTTLS; "None" is two below.
	Key(settings, automation::KEY_SPACE);
	Key(settings, automation::KEY_DOWN);
	Key(settings, automation::KEY_DOWN);
	Key(settings, automation::KEY_ENTER);
	Key(settings, automation::KEY_TAB);
	Type(settings, "ann");
	Key(settings, automation::KEY_TAB);
	Type(settings, "s3cret");
	Key(settings, automation::KEY_TAB);
	Type(settings, server.CertificateFile().c_str());
	EXPECT_EQ(Field(settings, "name"), "Ann Buyer");
	EXPECT_EQ(Field(settings, "address"), "ann@example.com");
	EXPECT_EQ(Field(settings, "server"), "mail.example.com");
	EXPECT_EQ(Field(settings, "port"), std::to_string(server.Port()));
	EXPECT_EQ(Field(settings, "user"), "ann");
	EXPECT_EQ(Field(settings, "password"), "s3cret");
	EXPECT_EQ(Field(settings, "cafile"), server.CertificateFile());

	// The password shows nothing of itself: another of its length looks
	// the same, bullets and all.
	auto showing = [&](const char* password) {
		settings->Lock();
		dynamic_cast<BTextControl*>(automation::FindView(settings, "password"))
			->SetText(password);
		settings->Unlock();
		Settle(settings);
		return FieldPixels(settings, "password");
	};
	// Both words have six letters. The real password is shown last, so the field holds it again
	// for the steps that follow.
	std::vector<uint32> qwerty = showing("qwerty");
	// Counts dark pixels, since two empty pictures would be equal too and prove nothing.
	EXPECT_GT(std::count_if(qwerty.begin(), qwerty.end(), [](uint32 p) { return (p & 0xFF) < 0x80; }), 6) << "six bullets";
	EXPECT_EQ(showing("s3cret"), qwerty);
	// Nor does it leave its field: Copy and Cut take nothing.
	ASSERT_TRUE(be_clipboard->Lock());
	be_clipboard->Clear();
	// A known text goes in first, so a Copy or Cut that takes anything would replace it.
	be_clipboard->Data()->AddData("text/plain", B_MIME_TYPE, "before", 6);
	be_clipboard->Commit();
	be_clipboard->Unlock();
	settings->Lock();
	BTextView* hidden = dynamic_cast<BTextControl*>(automation::FindView(settings, "password"))
							->TextView();
	hidden->SelectAll();
	hidden->Copy(be_clipboard);
	hidden->Cut(be_clipboard);
	EXPECT_STREQ(hidden->Text(), "s3cret");
	settings->Unlock();
	ASSERT_TRUE(be_clipboard->Lock());
	const void* data = nullptr;
	ssize_t length = 0;
	ASSERT_EQ(be_clipboard->Data()->FindData("text/plain", B_MIME_TYPE, &data, &length), B_OK);
	EXPECT_EQ(std::string((const char*)data, size_t(length)), "before");
	be_clipboard->Unlock();

	// No TLS to another machine: refused, nothing written.
	ClickIntoAlert(settings, "save");
	// Answer is no help here: it waits for the order window to become active, and this alert
	// belongs to the settings window.
	ASSERT_TRUE(automation::PressAlertButton("OK"));
	EXPECT_EQ(automation::AlertTexts().back(),
		"Without STARTTLS or TLS, mail may only go to "
		"a server on this machine (localhost): anyone on the way could read it. Please "
		"choose STARTTLS or TLS.");
	Settle(settings);
	EXPECT_EQ(ReadFile(MailSettingsPath()).find("mail.example.com"), std::string::npos);

	// Back to the server field (Shift+Tab selects its text), then STARTTLS.
	for (int step = 0; step < 5; step++)
		Key(settings, automation::KEY_TAB, B_SHIFT_KEY);
	Type(settings, "localhost");
	Key(settings, automation::KEY_TAB);
	Key(settings, automation::KEY_TAB);
	Key(settings, automation::KEY_SPACE);
	// The menu now opens at "None", so STARTTLS is two above.
	Key(settings, automation::KEY_UP);
	Key(settings, automation::KEY_UP);
	Key(settings, automation::KEY_ENTER);
	EXPECT_EQ(Field(settings, "server"), "localhost");

	Click(settings, "test");
	ASSERT_TRUE(automation::WaitUntil([&] {
		return FieldText(settings, "answer").find("All went well") != std::string::npos;
	},
		20000000))
		<< FieldText(settings, "answer");
	std::string answer = FieldText(settings, "answer");
	// The answer shows the talk with the server: the offer of STARTTLS and the accepted login must
	// be in it, the password must not.
	EXPECT_NE(answer.find("250-STARTTLS\n"), std::string::npos) << answer;
	EXPECT_NE(answer.find("235 welcome\n"), std::string::npos) << answer;
	EXPECT_EQ(answer.find("s3cret"), std::string::npos);

	Click(settings, "save");
	EXPECT_EQ(FieldText(settings, "answer"), "Saved in \"" + MailSettingsPath() +
			"\". No "
			"desktop keyring answered, so the password is in that file, which only you may read.");
	struct stat info {};
	ASSERT_EQ(stat(MailSettingsPath().c_str(), &info), 0);
	// The password is in this file, so only its owner may read or write it; the mask leaves just
	// the permission bits.
	EXPECT_EQ(info.st_mode & 0777, 0600u);
	std::string file = ReadFile(MailSettingsPath());
	// Each line is looked for with its line break, so a longer value does not pass. The outbox
	// came from AimAt, and saving must keep it.
	for (const std::string& line : {"outbox: " + fOutbox, std::string("smtp_server: localhost"),
			 "smtp_port: " + std::to_string(server.Port()), std::string("smtp_security: starttls"),
			 std::string("smtp_user: ann"), std::string("smtp_password: s3cret"),
			 "smtp_ca_file: " + server.CertificateFile(), std::string("real_name: Ann Buyer"),
			 std::string("reply_to: ann@example.com")})
		EXPECT_NE(file.find(line + "\n"), std::string::npos) << line << "\n"
															 << file;
	automation::CloseWindow(automation::FindWindow(MailSettingsWindow::kTitle));
	EXPECT_TRUE(automation::WaitForWindowGone(MailSettingsWindow::kTitle));

	// Connect now queues and sends through the server just set.
	Connect();
	EXPECT_TRUE(WaitForStatus("The queued mail has been sent."));
	server.Finish();
	EXPECT_TRUE(server.DataOverTls());
	EXPECT_FALSE(server.Login().empty());
	EXPECT_NE(server.Data().find("Token: abcd-1234\r\n"), std::string::npos);
	EXPECT_NE(server.Data().find("Message-ID: <"), std::string::npos);
	EXPECT_NE(server.Data().find("@example.com>\r\n"), std::string::npos) << server.Data();
}

TEST_F(MailScenario, RefusedMailStaysQueuedUntilTriedAgain)
{
	ChooseMethod(PAY_FIRST_VIRTUAL);
	automation::TypeText("abcd-1234");
	GoToTransmission();
	auto refusing = std::make_unique<TinySmtpServer>(TinySmtpServer::Options{
		.recipientAnswer = 550});
	AimAt(refusing.get());
	Connect();
	// The alert is waited for but left open, because the new server has to be in the settings
	// before "Try Again" is pressed.
	ASSERT_TRUE(automation::WaitUntil([] { return !automation::AlertTexts().empty()
											   && automation::AlertTexts().back().rfind("The order could not be sent", 0) == 0; },
		20000000));
	EXPECT_EQ(automation::AlertTexts().back(),
		"The order could not be sent, because the "
		"mail server refused one of the addresses. It stays in the mail queue and will be "
		"sent again the next time Register starts. Click Try Again to send it now.");
	refusing->Finish();
	EXPECT_EQ(Mails().size(), 1u);

	TinySmtpServer server;
	// The second attempt reads the settings again, so it goes to this server's port.
	AimAt(&server);
	ASSERT_TRUE(automation::PressAlertButton("Try Again"));
	EXPECT_TRUE(WaitForStatus("The queued mail has been sent."));
	server.Finish();
	EXPECT_TRUE(Mails().empty());
	EXPECT_EQ(Mails("sent").size(), 1u);
	EXPECT_NE(server.Data().find("From: ann@example.com\r\n"), std::string::npos);
}

TEST_F(MailScenario, ASilentServerLeavesTheWindowFreeAndTheMailForTheNextStart)
{
	ChooseMethod(PAY_FIRST_VIRTUAL);
	automation::TypeText("abcd-1234");
	GoToTransmission();
	TinySmtpServer silent({.silent = true});
	AimAt(&silent);
	Connect();
	EXPECT_TRUE(WaitForStatus("Sending the queued mail..."));
	// Makes sure the delivery is really under way before the window is tried.
	EXPECT_TRUE(automation::WaitUntil([&] { return silent.Connected(); }));
	// The window goes on while the server says nothing.
	Click(fWindow, "back");
	EXPECT_EQ(CurrentPage(), kPreviewPage);
	Continue();
	EXPECT_EQ(CurrentPage(), kTransmissionPage);
	// Quitting ends the delivery; the mail waits in the queue.
	QuitApp();
	silent.Finish();
	EXPECT_EQ(Mails().size(), 1u);

	TinySmtpServer server;
	// The settings must name the new server before the start, because the queue is sent then
	// without a click.
	AimAt(&server);
	StartApp();
	EXPECT_TRUE(automation::WaitUntil([&] { return Mails().empty(); }, 20000000))
		<< "sent at the next start";
	server.Finish();
	EXPECT_EQ(Mails("sent").size(), 1u);
	EXPECT_NE(server.Data().find("Token: abcd-1234\r\n"), std::string::npos);
}

TEST_F(MailScenario, ConnectNeedsAnE_MailAddress)
{
	ChooseMethod(PAY_FIRST_VIRTUAL);
	automation::TypeText("abcd-1234");
	SetSender("");
	// The payment page does not ask for an E-Mail address, so the missing one shows only in the
	// disabled button.
	GoToTransmission();
	EXPECT_FALSE(IsEnabled(fWindow, "connect"));
	// The button is judged again when the page is entered, so each new sender is set from the page
	// before it.
	Click(fWindow, "back");
	SetSender("\nann@example.com");
	Continue();
	EXPECT_FALSE(IsEnabled(fWindow, "connect")) << "the sender is the first line";
	Click(fWindow, "back");
	SetSender("ann@example.com");
	Continue();
	EXPECT_TRUE(IsEnabled(fWindow, "connect"));
}

}  // namespace
