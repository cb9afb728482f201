/*
 * Drives the running register application through its windows, as a user would, and compares
 * pages, labels, fields, alerts and the settings file with expected values. Each scenario starts
 * the application, then moves from page to page with Continue, menu shortcuts or buttons, so a
 * step depends on the page the previous one reached. Choosing a product happens in a separate
 * license window, which has to be closed before the main window goes on. Text is typed at the
 * current focus rather than sent to a named field. Scenarios about stored data write or read the
 * settings files around a start or quit.
 */
#include "RegisterScenario.h"

#include "pages/ZelkPage.h"

#include <interface/ScrollBar.h>
#include <interface/ScrollView.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

const char* kSelectFirst =
	"Please select the product you wish to register by clicking on "
	"it, then selecting a license from the ensuing license window.";
const char* kExampleName =
	"You have left the example name in the text area. Please type the "
	"name of the person who is registering.";

// A file that can't be opened gives an empty string rather than an error, so a missing settings
// file shows up as a failed comparison.
std::string ReadFile(const std::string& path)
{
	std::ifstream file(path);
	std::stringstream text;
	text << file.rdbuf();
	return text.str();
}

TEST_F(RegisterScenario, BuyerWalksEveryPageAndIsRememberedNextTime)
{
	StartApp();
	EXPECT_EQ(CurrentPage(), kIntroductionPage);
	EXPECT_FALSE(IsEnabled(fWindow, "back"));
	// One character stands for each page in order: M marks the current page and a dash one that
	// can't be chosen. At the end of this walk the state is "ee-eeeeeeM": the third page, for
	// keywords, was skipped and keeps its dash.
	EXPECT_EQ(ContentsState(), "M---------");
	EXPECT_FALSE(IsShown(fWindow, "usertotal"));

	Continue();
	EXPECT_EQ(CurrentPage(), kSelectionPage);
	// With no product chosen the page refuses to go on, so this click ends in an alert and not on
	// a new page.
	ClickIntoAlert(fWindow, "forward");
	Answer(kSelectFirst, "OK");
	EXPECT_EQ(CurrentPage(), kSelectionPage);

	BWindow* license = OpenLicense(0, "Maze Maker");
	ASSERT_NE(license, nullptr);
	Click(license, "plus");
	Click(license, "plus");
	CloseLicense(license, "ok", "Maze Maker");
	EXPECT_EQ(Label(fWindow, "programtotal"), "Total Cost: US$30");

	Continue();
	EXPECT_EQ(CurrentPage(), kOwnerPage) << "no product needs a keyword";
	// The owner page opens with an example name that it does not accept. After the alert the focus
	// is in the name field, and the typed name replaces the example completely, as the saved
	// settings show.
	ClickIntoAlert(fWindow, "forward");
	Answer(kExampleName, "OK");
	EXPECT_TRUE(IsFocus(fWindow, "registername"));
	automation::TypeText("Ann Buyer");
	Continue();
	EXPECT_EQ(CurrentPage(), kEMailPage);

	automation::TypeText("ann@example.com");
	Continue();
	EXPECT_EQ(CurrentPage(), kReceiptPage);
	Continue();
	EXPECT_EQ(CurrentPage(), kPostalPage);
	// Each Enter starts a new address line. The three lines typed here become AddrCount: 3 and
	// three Addr entries in the file.
	automation::TypeText("Ann Buyer");
	automation::PressKey(automation::KEY_ENTER);
	automation::TypeText("12 Elm Lane");
	automation::PressKey(automation::KEY_ENTER);
	automation::TypeText("Springfield 12345");
	Continue();
	EXPECT_EQ(CurrentPage(), kPaymentPage);
	EXPECT_TRUE(IsShown(fWindow, "usertotal"));
	EXPECT_EQ(Label(fWindow, "usertotal"), "Total Cost: USD 30");

	Continue();
	EXPECT_EQ(CurrentPage(), kPreviewPage);
	EXPECT_FALSE(IsShown(fWindow, "usertotal"));
	Continue();
	EXPECT_EQ(CurrentPage(), kTransmissionPage);
	EXPECT_FALSE(IsEnabled(fWindow, "forward"));
	EXPECT_TRUE(IsEnabled(fWindow, "connect"));
	EXPECT_EQ(ContentsState(), "ee-eeeeeeM");

	// The file is compared after quitting, when the entries from the walk have been saved.
	QuitApp();
	EXPECT_EQ(ReadFile(SettingsPath()),
		"Name: Ann Buyer\nEmailCount: 1\n"
		"Email: ann@example.com\nAddrCount: 3\nAddr: Ann Buyer\nAddr: 12 Elm Lane\n"
		"Addr: Springfield 12345\n");

	StartApp();
	EXPECT_EQ(FieldText(fWindow, "registername"), "Ann Buyer");
	// Restored multi-line fields end every line with a newline, so the single address typed
	// earlier comes back with one added.
	EXPECT_EQ(FieldText(fWindow, "emailaddress"), "ann@example.com\n");
	EXPECT_EQ(FieldText(fWindow, "postaladdress"), "Ann Buyer\n12 Elm Lane\nSpringfield 12345\n");
}

// The vertical bar of a page's list: "min max small big".
std::string ListScrolling(BWindow* window, BView* scroll)
{
	// Views may only be touched with their window locked. The single return at the end lets both
	// outcomes pass the unlock, and a null or different view gives "(no bar)".
	window->Lock();
	BScrollView* view = dynamic_cast<BScrollView*>(scroll);
	BScrollBar* bar = view != nullptr ? view->ScrollBar(B_VERTICAL) : nullptr;
	std::string text = "(no bar)";
	if (bar != nullptr) {
		float min, max, small, big;
		bar->GetRange(&min, &max);
		bar->GetSteps(&small, &big);
		char line[64];
		// %g prints whole floats without decimals, so a range of 0 to 80 with steps 2 and 16
		// becomes "0 80 2 16".
		snprintf(line, sizeof(line), "%g %g %g %g", min, max, small, big);
		text = line;
	}
	window->Unlock();
	return text;
}

TEST_F(RegisterScenario, WindowFrameAndListScrolling)
{
	StartApp();
	fWindow->Lock();
	BRect frame = fWindow->Frame();
	BView* selection = fWindow->PageAt(kSelectionPage)->FindView("scroll");
	BView* keywords = fWindow->PageAt(kKeywordsPage)->FindView("scroll");
	// The lock is given up before Continue, because the window's own thread needs it to handle the
	// click.
	fWindow->Unlock();
	EXPECT_EQ(frame, BRect(80, 40, 440, 340));

	Continue();
	// Five products of 16 points.
	EXPECT_EQ(ListScrolling(fWindow, selection), "0 80 2 16");
	BWindow* license = OpenLicense(4, "Level Pack");
	ASSERT_NE(license, nullptr);
	Click(license, "plus");
	CloseLicense(license, "ok", "Level Pack");
	EXPECT_EQ(ListScrolling(fWindow, selection), "0 80 2 16");
	Continue();
	ASSERT_EQ(CurrentPage(), kKeywordsPage);
	EXPECT_EQ(ListScrolling(fWindow, keywords), "0 24 2 22");
}

// What the screen shows of a view's place: only the page's grey when the
// view is hidden. Read without the window's lock, which an alert holds.
bool ShowsOnlyGrey(BWindow* window, BRect frame)
{
	// False means either that another colour was found or that nothing could be read. The test for
	// an empty result matters because all_of is true for an empty range.
	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	if (!automation::ReadPixels(window, frame, &pixels, &width, &height) || pixels.empty())
		return false;
	// The mask drops the top byte, so 0xffeeeeee and 0x00eeeeee both count as the grey.
	return std::all_of(pixels.begin(), pixels.end(),
		[](uint32 pixel) { return (pixel & 0xffffff) == 0xeeeeee; });
}

TEST_F(RegisterScenario, GoBackAndContinueHideWhileAnAlertIsUp)
{
	StartApp();
	Continue();
	fWindow->Lock();
	// The places are worked out now, since converting coordinates needs the lock that the alert
	// will hold later.
	BRect back = View("back")->ConvertToWindow(View("back")->Bounds());
	BRect forward = View("forward")->ConvertToWindow(View("forward")->Bounds());
	fWindow->Unlock();
	ASSERT_FALSE(ShowsOnlyGrey(fWindow, forward));

	// Counted before the click, so that the wait below recognises the new alert by the larger
	// number.
	size_t alerts = automation::AlertTexts().size();
	ClickIntoAlert(fWindow, "forward");
	ASSERT_TRUE(automation::WaitUntil([&] { return automation::AlertTexts().size() > alerts; }));
	EXPECT_TRUE(automation::WaitUntil([&] {
		return ShowsOnlyGrey(fWindow, back) && ShowsOnlyGrey(fWindow, forward);
	}));
	Answer(kSelectFirst, "OK");
	EXPECT_TRUE(IsShown(fWindow, "back"));
	EXPECT_TRUE(IsShown(fWindow, "forward"));
	EXPECT_TRUE(automation::WaitUntil([&] { return !ShowsOnlyGrey(fWindow, forward); }));
}

TEST_F(RegisterScenario, MenusAndShortcutsMoveBetweenVisitedPages)
{
	StartApp();
	automation::PressKey('f', B_COMMAND_KEY);
	EXPECT_EQ(CurrentPage(), kSelectionPage);
	BWindow* license = OpenLicense(0, "Maze Maker");
	ASSERT_NE(license, nullptr);
	Click(license, "plus");
	CloseLicense(license, "ok", "Maze Maker");
	automation::PressKey('b', B_COMMAND_KEY);
	EXPECT_EQ(CurrentPage(), kIntroductionPage);
	automation::PressKey('s', B_COMMAND_KEY);
	EXPECT_EQ(CurrentPage(), kSelectionPage);
	automation::PressKey('i', B_COMMAND_KEY);
	EXPECT_EQ(CurrentPage(), kIntroductionPage);
	// Only the introduction and selection pages have been visited, so this shortcut leaves the
	// page unchanged.
	automation::PressKey('o', B_COMMAND_KEY);
	EXPECT_EQ(CurrentPage(), kIntroductionPage) << "pages not yet visited stay disabled";
}

TEST_F(RegisterScenario, ChecksCanBePassedOverWithShiftControl)
{
	StartApp();
	Continue();
	// Both keys must stay down while Continue clicks. No product is chosen, yet the selection page
	// lets go, and the keywords page is skipped.
	automation::KeyDown(automation::KEY_LEFT_SHIFT);
	automation::KeyDown(automation::KEY_LEFT_CONTROL);
	Continue();
	automation::ReleaseAllKeys();
	EXPECT_EQ(CurrentPage(), kOwnerPage);
}

TEST_F(RegisterScenario, TransmissionOffersToGoToTheFailingPage)
{
	const char* invalid =
		"One of the pages has invalid information in it. Click Go There to "
		"go to that page and see what's wrong, or click Cancel to stay on this page.";
	StartApp();
	automation::KeyDown(automation::KEY_LEFT_SHIFT);
	automation::KeyDown(automation::KEY_LEFT_CONTROL);
	// The step limit ends the loop even if some page refuses to advance. The keys are released
	// afterwards so they don't affect the clicks on "copy".
	for (int step = 0; step < kPageCount && CurrentPage() < kTransmissionPage; step++)
		Continue();
	automation::ReleaseAllKeys();
	ASSERT_EQ(CurrentPage(), kTransmissionPage);

	ClickIntoAlert(fWindow, "copy");
	Answer(invalid, "Cancel");
	EXPECT_EQ(CurrentPage(), kTransmissionPage);

	ClickIntoAlert(fWindow, "copy");
	// Go There leads straight to a second alert, from the selection page, where no product was
	// chosen. The wait makes sure that this newer alert is the last one before it is answered.
	ASSERT_TRUE(automation::PressAlertButton("Go There"));
	EXPECT_TRUE(automation::WaitUntil([] {
		return automation::AlertTexts().back() == kSelectFirst;
	}));
	Answer(kSelectFirst, "OK");
	EXPECT_EQ(CurrentPage(), kSelectionPage);
}

TEST_F(RegisterScenario, KeywordProductsStopAtTheKeywordsPage)
{
	StartApp();
	Continue();
	BWindow* license = OpenLicense(4, "Level Pack");
	ASSERT_NE(license, nullptr);
	Click(license, "plus");
	CloseLicense(license, "ok", "Level Pack");
	Continue();
	ASSERT_EQ(CurrentPage(), kKeywordsPage);
	ClickIntoAlert(fWindow, "forward");
	Answer(
		"You must enter a keyword for the product you have selected, it is required for "
		"registration.",
		"OK");
	EXPECT_EQ(CurrentPage(), kKeywordsPage);
	EXPECT_TRUE(IsFocus(fWindow, "keyword"));
	automation::TypeText("LEVELS-42");
	Continue();
	EXPECT_EQ(CurrentPage(), kOwnerPage);
	// The owner page has not been filled in; the held keys go with the click that leaves it.
	automation::KeyDown(automation::KEY_LEFT_SHIFT);
	automation::KeyDown(automation::KEY_LEFT_CONTROL);
	Click(fWindow, "back");
	automation::ReleaseAllKeys();
	EXPECT_EQ(CurrentPage(), kKeywordsPage);
	EXPECT_EQ(FieldText(fWindow, "keyword"), "LEVELS-42") << "the keyword comes back";
}

TEST_F(RegisterScenario, ReplyWithoutE_MailForcesReceiptAndPostalAddress)
{
	// The temporary stream closes at the end of the statement, so the name is on disk before the
	// application starts and the owner page accepts it later.
	std::ofstream(SettingsPath()) << "Name: Ann Buyer\n";
	StartApp();
	Continue();
	BWindow* license = OpenLicense(3, "Glyph Mill");
	ASSERT_NE(license, nullptr);
	Click(license, "plus");
	CloseLicense(license, "ok", "Glyph Mill");
	// The first step goes to the owner page, as this product needs no keyword, and the second
	// passes it with the stored name.
	Continue();
	Continue();
	ASSERT_EQ(CurrentPage(), kEMailPage);
	automation::PressKey(automation::KEY_BACKSPACE);
	Continue();
	ASSERT_EQ(CurrentPage(), kReceiptPage);
	// Without an e-mail address the receipt can't be switched off, and its cost is shown.
	EXPECT_FALSE(IsEnabled(fWindow, "receiptcheck"));
	EXPECT_EQ(Label(fWindow, "receiptlabel"), "Cost: US$1");
	Continue();
	ASSERT_EQ(CurrentPage(), kPostalPage);
	automation::PressKey(automation::KEY_BACKSPACE);
	ClickIntoAlert(fWindow, "forward");
	Answer(
		"You must provide a postal address. Depending on the requirements of the products "
		"you have selected, you may be able to go back and provide an E-Mail address instead. "
		"Or, you have requested that a receipt be sent to you on the last page.",
		"OK");
	EXPECT_EQ(CurrentPage(), kPostalPage);
}

TEST_F(RegisterScenario, ArrowReleasedOutsideDoesNothing)
{
	StartApp();
	Continue();
	BWindow* license = OpenLicense(0, "Maze Maker");
	ASSERT_NE(license, nullptr);
	BView* plus = View(license, "plus");
	// The press starts on the arrow but ends outside it, so the quantity stays 0. The full click
	// afterwards gives 1, which shows the arrow still works.
	automation::MouseDown(plus, BPoint(6, 6));
	automation::MoveMouse(plus, BPoint(60, 6));
	automation::MouseUp(plus, BPoint(60, 6));
	Settle(license);
	EXPECT_EQ(Label(license, "quantity"), "0");
	automation::Click(plus, BPoint(6, 6));
	Settle(license);
	EXPECT_EQ(Label(license, "quantity"), "1");
	CloseLicense(license, "cancel", "Maze Maker");
}

// Earlier versions kept the settings loose in the settings folder: the
// first start moves them into the order tool's folder and uses them.
TEST_F(RegisterScenario, SettingsFromTheOlderPlaceMoveAtTheFirstStart)
{
	// XDG_CONFIG_HOME must be set, because a std::string can't be built from a null pointer.
	const std::string config = getenv("XDG_CONFIG_HOME");
	std::filesystem::remove_all(OwnSettingsFolder());
	std::ofstream(config + "/Zelk Settings") << "Name: Ann Buyer\n";
	std::ofstream(config + "/Mail Settings") << "[account]\nreal_name: Cy Mailer\n";
	StartApp();
	EXPECT_EQ(FieldText(fWindow, "registername"), "Ann Buyer");
	EXPECT_FALSE(std::filesystem::exists(config + "/Zelk Settings"));
	EXPECT_FALSE(std::filesystem::exists(config + "/Mail Settings"));
	// Compared while the application is still running: the move has kept the text as it was.
	EXPECT_EQ(ReadFile(SettingsPath()), "Name: Ann Buyer\n");
	EXPECT_EQ(ReadFile(OwnSettingsFolder() + "/Mail Settings"), "[account]\nreal_name: Cy Mailer\n");
	// Left in place, this account could fill the fields of a later start that has no settings.
	std::filesystem::remove(OwnSettingsFolder() + "/Mail Settings");
}

TEST_F(RegisterScenario, FirstMailAccountFillsTheFieldsWithoutSettings)
{
	std::string mailSettings = OwnSettingsFolder() + "/Mail Settings";
	std::ofstream(mailSettings) << "[account]\nreal_name: Cy Mailer\nreply_to: cy@example.com\n";
	StartApp();
	EXPECT_EQ(FieldText(fWindow, "registername"), "Cy Mailer");
	// Taken from the mail account, the address has no newline at its end, unlike one restored from
	// the settings.
	EXPECT_EQ(FieldText(fWindow, "emailaddress"), "cy@example.com");
	QuitApp();
	remove(mailSettings.c_str());
}

}  // namespace
