#include "RegisterScenario.h"

#include "base/Messages.h"
#include "order/PaymentMethods.h"
#include "pages/PageIndex.h"
#include "widgets/AlignedText.h"
#include "windows/PayView.h"

#include <app/Clipboard.h>
#include <support/TypeConstants.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

// The order tool as a buyer with only a keyboard meets it: Enter, Tab,
// Space, the arrows and pastes.
class KeyboardScenario : public RegisterScenario {
protected:
	void SetUp() override
	{
		RegisterScenario::SetUp();
		StartApp();
	}

	void Paste(const std::string& text)
	{
		BClipboard clipboard("system");
		ASSERT_TRUE(clipboard.Lock());
		clipboard.Clear();
		clipboard.Data()->AddData("text/plain", B_MIME_TYPE, text.data(), ssize_t(text.size()));
		clipboard.Commit();
		clipboard.Unlock();
		automation::PressKey('v', B_CONTROL_KEY);
	}

	std::string FocusName(BWindow* window)
	{
		window->Lock();
		BView* focus = window->CurrentFocus();
		std::string name = focus != nullptr ? focus->Name() : "(none)";
		window->Unlock();
		return name;
	}

	static std::string ReadFile(const std::string& path)
	{
		std::ifstream file(path);
		std::stringstream text;
		text << file.rdbuf();
		return text.str();
	}
};

// A field, what is typed or pasted into it, and what the field, the page,
// the order to be sent and the beeper then hold.
TEST_F(KeyboardScenario, FieldsKeepTheirRulesWhateverIsTypedOrPasted)
{
	const std::string digits32(32, '7');
	using Part = std::string OrderData::*;
	struct Case {
		const char* what;
		int page;
		int32 method;  // for the payment page
		const char* field;
		std::function<void()> input;
		std::string holds;
		int pageAfter;
		Part inOrder;
		bool beeps;
		const char* answer = nullptr;  // the button of the alert the page then shows
	} cases[] = {
		{"Enter in the name presses Continue", kOwnerPage, -1, "registername",
			[] { automation::TypeText("Ann Buyer"); automation::PressKey(automation::KEY_ENTER); },
			"Ann Buyer", kEMailPage, &OrderData::ownerName, false},
		{"a name pasted over two lines stays one", kOwnerPage, -1, "registername",
			[this] { Paste("Ann\nBuyer\r\n"); }, "Ann Buyer  ", kOwnerPage,
			&OrderData::ownerName, false},
		{"Enter in the e-mail field is a new line", kEMailPage, -1, "emailaddress",
			[] { automation::TypeText("a@b.cd"); automation::PressKey(automation::KEY_ENTER);
				automation::TypeText("e@f.gh"); },
			"a@b.cd\ne@f.gh", kEMailPage, &OrderData::eMailText, false},
		{"Enter in the name on the card is Continue: the example number is asked about",
			kPaymentPage, PAY_VISA, "cardname",
			[] { automation::TypeText("Ann"); automation::PressKey(automation::KEY_ENTER); },
			"Ann", kPaymentPage, &OrderData::cardName, true, "Stop"},
		{"letters and too many digits pasted into the card number", kPaymentPage, PAY_VISA,
			"cardnumber", [this, &digits32] { Paste("4111 abc-" + digits32); },
			"4111 -" + std::string(18, '7'), kPaymentPage, &OrderData::cardNumber, true},
		{"a card number pasted within the rules", kPaymentPage, PAY_VISA, "cardnumber",
			[this] { Paste("4111 1111 1111 1111"); }, "4111 1111 1111 1111", kPaymentPage,
			&OrderData::cardNumber, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		GoTo(c.page);
		if (c.method >= 0) {
			BMessage choice(MSG_METHOD_CHOSEN);
			choice.AddInt32("index", c.method);
			fWindow->PostMessage(&choice, View("payment"));
			Settle(fWindow);
		}
		Click(fWindow, c.field);
		fWindow->PostMessage(MSG_SELECT_ALL, View(c.field));
		automation::KeyDown(automation::KEY_BACKSPACE);
		automation::KeyUp(automation::KEY_BACKSPACE);
		Settle(fWindow);
		const int32 beeps = automation::BeepCount();
		c.input();
		// The window waits for its alert's answer: answered first, then it settles.
		if (c.answer != nullptr) {
			EXPECT_TRUE(automation::PressAlertButton(c.answer));
		}
		Settle(fWindow);
		const int32 pageBeeps = automation::BeepCount() - beeps;
		EXPECT_EQ(FieldText(fWindow, c.field), c.holds);
		EXPECT_EQ(CurrentPage(), c.pageAfter);
		fWindow->Lock();
		const OrderData order = fWindow->PageData();
		fWindow->Unlock();
		EXPECT_EQ(order.*c.inOrder, c.holds);
		EXPECT_EQ(pageBeeps > 0, c.beeps);
	}
}

// Return in the bonus field is OK; a pasted bonus is filtered, beeps, and
// the cost shown is what OK stores.
TEST_F(KeyboardScenario, TheLicenceWindowAnswersReturnAndPastes)
{
	Continue();
	BWindow* license = OpenLicense(0, "Maze Maker");
	ASSERT_NE(license, nullptr);
	Click(license, "plus");
	ASSERT_TRUE(IsFocus(license, "bonus"));
	const int32 beeps = automation::BeepCount();
	Paste("7 dollars");
	Settle(license);
	EXPECT_GT(automation::BeepCount(), beeps);
	EXPECT_EQ(FieldText(license, "bonus"), "7 ");
	EXPECT_EQ(Label(license, "totalcost"), "Cost: US$22");
	automation::PressKey(automation::KEY_ENTER);
	EXPECT_TRUE(automation::WaitForWindowGone("Maze Maker"));
	Settle(fWindow);
	EXPECT_EQ(Label(fWindow, "programtotal"), "Total Cost: US$22");
}

// Tab reaches the product list; the arrows move along it without opening
// anything, Space opens the licence window of the selected product.
TEST_F(KeyboardScenario, ProductsAreChosenWithTabArrowsAndSpace)
{
	automation::PressKey(automation::KEY_TAB);
	Settle(fWindow);
	EXPECT_EQ(FocusName(fWindow), "forward") << "the disabled Go Back is passed over";
	automation::PressKey(automation::KEY_ENTER);
	ASSERT_EQ(CurrentPage(), kSelectionPage);
	std::string round;
	for (int i = 0; i < 3; i++) {
		automation::PressKey(automation::KEY_TAB);
		Settle(fWindow);
		round += FocusName(fWindow) + " ";
	}
	EXPECT_EQ(round, "products back forward ");
	automation::PressKey(automation::KEY_TAB);
	automation::PressKey(automation::KEY_DOWN);
	automation::PressKey(automation::KEY_DOWN);
	Settle(fWindow);
	EXPECT_FALSE(automation::FindWindow("Maze Maker").IsValid());
	EXPECT_FALSE(automation::FindWindow("Tile Painter").IsValid());
	automation::PressKey(automation::KEY_SPACE);
	ASSERT_TRUE(automation::WaitForWindow("Tile Painter"));
	BWindow* license = automation::WindowOf(automation::FindWindow("Tile Painter"));
	ASSERT_NE(license, nullptr);
	ASSERT_TRUE(automation::WaitUntil([&] { return automation::ActiveWindow() == license; }));
	CloseLicense(license, "cancel", "Tile Painter");
}

// Whatever the name field was given, the settings file keeps one value a
// line and gives every field back at the next start.
TEST_F(KeyboardScenario, TheSettingsFileKeepsOneValueALine)
{
	GoTo(kOwnerPage);
	fWindow->PostMessage(MSG_SELECT_ALL, View("registername"));
	Settle(fWindow);
	Paste("Ann\nBuyer");
	Settle(fWindow);
	GoTo(kEMailPage);
	fWindow->PostMessage(MSG_SELECT_ALL, View("emailaddress"));
	Settle(fWindow);
	automation::TypeText("ann@example.com");
	Settle(fWindow);
	QuitApp();
	EXPECT_EQ(ReadFile(SettingsPath()),
		"Name: Ann Buyer\nEmailCount: 1\nEmail: ann@example.com\n"
		"AddrCount: 3\nAddr: My Company Name\nAddr: 2001 My Street Address\n"
		"Addr: Coastal Paradise, HI 00000\n");
	StartApp();
	EXPECT_EQ(FieldText(fWindow, "registername"), "Ann Buyer");
	EXPECT_EQ(FieldText(fWindow, "emailaddress"), "ann@example.com\n");
}

}  // namespace

namespace {

// The card's expiry from the keyboard: Tab to it, Right for the year, Up
// and Down to change it; Left for the month.
TEST_F(KeyboardScenario, TheExpiryIsSetWithTheArrows)
{
	GoTo(kPaymentPage);
	BMessage choice(MSG_METHOD_CHOSEN);
	choice.AddInt32("index", PAY_VISA);
	fWindow->PostMessage(&choice, View("payment"));
	Settle(fWindow);
	for (int i = 0; i < 10 && FocusName(fWindow) != "cardexpiry"; i++) {
		automation::PressKey(automation::KEY_TAB);
		Settle(fWindow);
	}
	ASSERT_EQ(FocusName(fWindow), "cardexpiry");
	PayView* pay = dynamic_cast<PayView*>(View("payment"));
	ASSERT_NE(pay, nullptr);
	auto expiry = [&] {
		fWindow->Lock();
		int32 value = pay->ExpiryYear() * 100 + pay->ExpiryMonth();
		fWindow->Unlock();
		return value;
	};
	const int32 start = expiry();
	automation::PressKey(automation::KEY_RIGHT);
	automation::PressKey(automation::KEY_UP);
	Settle(fWindow);
	EXPECT_EQ(expiry(), start + 100) << "the year went up";
	automation::PressKey(automation::KEY_LEFT);
	automation::PressKey(automation::KEY_DOWN);
	Settle(fWindow);
	EXPECT_EQ(expiry(), start % 100 > 1 ? start + 99 : start + 100)
		<< "a later year allows an earlier month";
}

}  // namespace
