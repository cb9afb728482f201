/*
 * Puts text into the E-Mail and postal address fields and checks which alert answers "Continue"
 * and which page the buyer is on afterwards. A test lists its cases as Check rows, and RunChecks
 * goes to the page anew for each row, so a row does not depend on where the one before it ended.
 * QuietCheck asks the same page through Validate(true) and expects a verdict without an alert.
 * Expected texts come from LoadString where the application keeps them as resources, and are
 * written out here otherwise.
 */
#include "RegisterScenario.h"

#include "base/Messages.h"
#include "order/LoadResource.h"
#include "pages/ZelkPage.h"

#include <app/Message.h>

#include <algorithm>
#include <vector>

namespace {

const char* kTwoOrFewerLines =
	"You have entered two or fewer lines for your postal address. "
	"Please make sure the address is completed such that mail would reach you if it "
	"originated from anywhere within the United States. Click OK if the address is correct, "
	"or Stop if you would like to change it.";

// The alert quotes the one doubtful line, not the whole field, so callers pass that line alone.
std::string DoesNotLookRight(const std::string& address)
{
	return "The address '" + address +
		"' doesn't look right to me. If you think it's okay, "
		"click Continue. If it needs editing, click Stop and fix it before proceeding.";
}

std::string ExampleAddresses()
{
	std::string text = LoadString(8);
	// The resource separates the examples with commas, while the field takes one address on a
	// line.
	std::replace(text.begin(), text.end(), ',', '\n');
	return text;
}

// A field's text, then "Continue": the alert that answers, and where the
// buyer is once it is answered.
struct Check {
	std::string text;
	std::string alert;	// empty: none
	// Not used when alert is empty, so those rows pass nullptr.
	const char* button;
	int page;
};

class PageCheckScenario : public RegisterScenario {
protected:
	void SetUp() override
	{
		RegisterScenario::SetUp();
		StartApp();
	}


	void SetField(const char* name, const std::string& text)
	{
		fWindow->Lock();
		BTextView* field = dynamic_cast<BTextView*>(automation::FindView(fWindow, name));
		ASSERT_NE(field, nullptr) << name;
		field->SetText(text.c_str());
		fWindow->Unlock();
	}

	void RunChecks(int page, const char* field, const std::vector<Check>& checks)
	{
		for (const Check& check : checks) {
			SCOPED_TRACE(check.text);
			GoTo(page);
			SetField(field, check.text);
			// The list of alert texts keeps growing, so the count from before the click is what
			// tells a new alert from an old one. A row must add exactly one alert, or none.
			size_t alerts = automation::AlertTexts().size();
			ClickIntoAlert(fWindow, "forward");
			if (!check.alert.empty())
				Answer(check.alert, check.button);
			// For a row without an alert this is also the wait for the click, because
			// ClickIntoAlert does not wait.
			EXPECT_EQ(CurrentPage(), check.page);
			EXPECT_EQ(automation::AlertTexts().size(), alerts + (check.alert.empty() ? 0 : 1));
		}
	}

	// The page's check as the one before a transmission runs it: nothing shown.
	bool QuietCheck(int page)
	{
		size_t alerts = automation::AlertTexts().size();
		fWindow->Lock();
		bool passed = fWindow->PageAt(page)->Validate(true);
		fWindow->Unlock();
		EXPECT_EQ(automation::AlertTexts().size(), alerts);
		return passed;
	}

	int32 SelectionStart(const char* name)
	{
		fWindow->Lock();
		// Stays -1 when the field is not found, which no real selection start can equal.
		int32 from = -1, to = -1;
		if (BTextView* field = dynamic_cast<BTextView*>(automation::FindView(fWindow, name)))
			field->GetSelection(&from, &to);
		fWindow->Unlock();
		return from;
	}
};

TEST_F(PageCheckScenario, E_MailAddressesAreChecked)
{
	RunChecks(kEMailPage, "emailaddress", {
											  {ExampleAddresses(), LoadString(25), "OK", kEMailPage},
											  {"your.name@example.com\nann@example.org", LoadString(25), "OK", kEMailPage},
											  // Only the whole first example is the example.
											  {"your.name@example.co.uk", "", nullptr, kReceiptPage},
											  {"ann@example.com\nann at example.com", DoesNotLookRight("ann at example.com"), "Continue", kReceiptPage},
											  {"", "", nullptr, kReceiptPage},
										  });

	GoTo(kEMailPage);
	SetField("emailaddress", "ann@example.com\nann@example");
	EXPECT_TRUE(QuietCheck(kEMailPage)) << "a doubtful address does not stop a transmission";
	ClickIntoAlert(fWindow, "forward");
	Answer(DoesNotLookRight("ann@example"), "Stop");
	EXPECT_EQ(CurrentPage(), kEMailPage);
	EXPECT_EQ(SelectionStart("emailaddress"), 16) << "the doubtful address is selected";
	SetField("emailaddress", ExampleAddresses());
	EXPECT_FALSE(QuietCheck(kEMailPage));
}

TEST_F(PageCheckScenario, AnE_MailAddressRequiredByAProductCannotBeLeftOut)
{
	Continue();
	BWindow* license = OpenLicense(1, "Tile Painter");
	ASSERT_NE(license, nullptr);
	Click(license, "plus");
	CloseLicense(license, "ok", "Tile Painter");
	// A lone line break counts as no address. Without a product that needs one, the empty field
	// passes, as the test before this shows.
	RunChecks(kEMailPage, "emailaddress", {
											  {"\n",
												  "One of the products you have selected requires an E-Mail address. Please "
												  "enter your E-Mail address as described on this page.",
												  "OK", kEMailPage},
											  {"ann@example.com", "", nullptr, kReceiptPage},
										  });
}

TEST_F(PageCheckScenario, PostalAddressesAreChecked)
{
	// Only lines with text count: "Ann Buyer", a blank line and "12 Elm Lane" make two, so the
	// question is asked. "OK" then goes on and "Stop" stays. A field left wholly empty is not
	// questioned, but one with nothing except line breaks is.
	RunChecks(kPostalPage, "postaladdress", {
												{LoadString(12), LoadString(26), "OK", kPostalPage},
												{"\n\n\n", kTwoOrFewerLines, "Stop", kPostalPage},
												{"Ann Buyer\n\n12 Elm Lane\n", kTwoOrFewerLines, "OK", kPaymentPage},
												{"Ann Buyer\n12 Elm Lane\nSpringfield 12345", "", nullptr, kPaymentPage},
												{"", "", nullptr, kPaymentPage},
											});

	GoTo(kPostalPage);
	SetField("postaladdress", "Ann Buyer\n");
	EXPECT_TRUE(QuietCheck(kPostalPage)) << "the question is not asked quietly";
	SetField("postaladdress", LoadString(12));
	EXPECT_FALSE(QuietCheck(kPostalPage));
}

TEST_F(PageCheckScenario, AReceiptNeedsAPostalAddress)
{
	GoTo(kReceiptPage);
	// The wish for a receipt is what makes the empty address fail here; the same empty field
	// passes in the test above.
	Click(fWindow, "receiptcheck");
	RunChecks(kPostalPage, "postaladdress", {
												{"", "You must provide a postal address. Depending on the requirements of the "
													 "products you have selected, you may be able to go back and provide an E-Mail "
													 "address instead. Or, you have requested that a receipt be sent to you on the "
													 "last page.",
													"OK", kPostalPage},
											});
}

}  // namespace
