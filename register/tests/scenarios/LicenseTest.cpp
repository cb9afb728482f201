/*
 * Drives the licence window that a click on a product row opens, and compares it with the running
 * total on the order page. A test usually opens the window with OpenLicense, clicks its controls
 * and ends it through CloseLicense; the programtotal label in fWindow then tells whether the
 * choice was stored. A window pointer is good only until its window closes, so a reopened window
 * needs a new one. Products are found by row, so rows 0, 1 and 2 must stay Maze Maker, Tile
 * Painter and Sound Sampler.
 */
#include "RegisterScenario.h"

#include "order/ProductEntry.h"

namespace {

class LicenseScenario : public RegisterScenario {
protected:
	void SetUp() override
	{
		RegisterScenario::SetUp();
		StartApp();
		Continue();
		// A fatal failure here keeps the test body from running, so the tests can count on the
		// selection page being current.
		ASSERT_EQ(CurrentPage(), kSelectionPage);
	}
};

TEST_F(LicenseScenario, CancelLeavesTheChoiceAsItWas)
{
	BWindow* license = OpenLicense(0, "Maze Maker");
	ASSERT_NE(license, nullptr);
	// With no licence there is nothing to take away and no bonus to give; the first licence turns
	// both controls on.
	EXPECT_FALSE(IsEnabled(license, "minus"));
	EXPECT_FALSE(IsShown(license, "bonus"));
	Click(license, "plus");
	EXPECT_TRUE(IsEnabled(license, "minus"));
	EXPECT_TRUE(IsShown(license, "bonus"));
	EXPECT_EQ(Label(license, "totalcost"), "Cost: US$15");
	CloseLicense(license, "cancel", "Maze Maker");
	EXPECT_EQ(Label(fWindow, "programtotal"), "Total Cost: US$0");
}

TEST_F(LicenseScenario, TheRaisingArrowPointsUpAndTheLoweringOneDown)
{
	BWindow* license = OpenLicense(0, "Maze Maker");
	ASSERT_NE(license, nullptr);
	// ArrowDirection looks for black pixels, which it expects of an enabled button, so one licence
	// is added first to enable "minus".
	Click(license, "plus");
	ASSERT_TRUE(IsEnabled(license, "minus"));
	EXPECT_EQ(ArrowDirection(license, "plus"), "up");
	EXPECT_EQ(ArrowDirection(license, "minus"), "down");
	Click(license, "minus");
	EXPECT_EQ(Label(license, "quantity"), "0");
	CloseLicense(license, "cancel", "Maze Maker");
}

TEST_F(LicenseScenario, OkStoresLicencesBonusAndSiteOrWorld)
{
	BWindow* license = OpenLicense(0, "Maze Maker");
	ASSERT_NE(license, nullptr);
	Click(license, "world");
	EXPECT_TRUE(IsShown(license, "bonus"));
	EXPECT_TRUE(IsFocus(license, "bonus"));
	// The click on "world" has already put the focus in the bonus field, so the keys land there
	// without another click.
	automation::TypeText("x5");
	Settle(license);
	EXPECT_EQ(FieldText(license, "bonus"), "5") << "letters are refused";
	// The bonus counts dollar for dollar: 600 for the world licence plus 5.
	EXPECT_EQ(Label(license, "totalcost"), "Cost: US$605");
	CloseLicense(license, "ok", "Maze Maker");
	EXPECT_EQ(Label(fWindow, "programtotal"), "Total Cost: US$605");

	license = OpenLicense(0, "Maze Maker");
	ASSERT_NE(license, nullptr);
	EXPECT_EQ(FieldText(license, "bonus"), "5") << "the stored choice comes back";
	// A second click on "world" takes the licence back. The total below must fall to 0, not to the
	// 5 of the old bonus.
	Click(license, "world");
	EXPECT_FALSE(IsShown(license, "bonus")) << "no licence, no bonus";
	CloseLicense(license, "ok", "Maze Maker");
	EXPECT_EQ(Label(fWindow, "programtotal"), "Total Cost: US$0");
}

// Hiding the bonus clears the product's bonus at once, even in a window
// whose choice is then dropped: the page's total must follow.
TEST_F(LicenseScenario, TheTotalFollowsAWindowThePageItselfCloses)
{
	BWindow* license = OpenLicense(0, "Maze Maker");
	ASSERT_NE(license, nullptr);
	Click(license, "plus");
	automation::TypeText("5");
	Settle(license);
	CloseLicense(license, "ok", "Maze Maker");
	ASSERT_EQ(Label(fWindow, "programtotal"), "Total Cost: US$20");

	license = OpenLicense(0, "Maze Maker");
	ASSERT_NE(license, nullptr);
	// From one licence down to none, which hides the bonus, but without "ok" the stored licence
	// stays. So the total goes from 15 + 5 = 20 to 15, not to 0.
	Click(license, "minus");
	ASSERT_FALSE(IsShown(license, "bonus"));
	Continue();
	EXPECT_TRUE(automation::WaitForWindowGone("Maze Maker"));
	ASSERT_EQ(CurrentPage(), kOwnerPage);
	Settle(fWindow);
	EXPECT_EQ(Label(fWindow, "programtotal"), "Total Cost: US$15");
}

TEST_F(LicenseScenario, PriceBreaksShowAndUnofferedLicencesAreDisabled)
{
	BWindow* license = OpenLicense(1, "Tile Painter");
	ASSERT_NE(license, nullptr);
	EXPECT_FALSE(IsEnabled(license, "site"));
	EXPECT_FALSE(IsEnabled(license, "world"));
	EXPECT_EQ(Label(license, "extension_comment"),
		"(Click arrows to see price breaks at quantity 1, 10, and 50.)");
	EXPECT_EQ(Label(license, "costuser"), "(US$20)");
	// Ten clicks from 0 reach the price break at 10, and the lower price then holds for all ten
	// licences: 10 * 15 = 150.
	for (int i = 0; i < 10; i++)
		Click(license, "plus");
	EXPECT_EQ(Label(license, "costuser"), "(US$15)");
	EXPECT_EQ(Label(license, "totalcost"), "Cost: US$150");
	CloseLicense(license, "ok", "Tile Painter");
	EXPECT_EQ(Label(fWindow, "programtotal"), "Total Cost: US$150");
}

TEST_F(LicenseScenario, LeavingTheSelectionDropsAnOpenWindow)
{
	BWindow* license = OpenLicense(0, "Maze Maker");
	ASSERT_NE(license, nullptr);
	Click(license, "plus");
	OpenLicense(2, "Sound Sampler");
	BWindow* second = automation::WindowOf(automation::FindWindow("Sound Sampler"));
	ASSERT_NE(second, nullptr);
	Click(second, "plus");
	CloseLicense(second, "ok", "Sound Sampler");
	ASSERT_TRUE(automation::WaitForWindow("Maze Maker"));

	// Maze Maker is still open and unconfirmed when the page changes. Its 15 would make the total
	// 40; Sound Sampler alone makes 25.
	fWindow->PostMessage('forw');
	EXPECT_TRUE(automation::WaitForWindowGone("Maze Maker"));
	EXPECT_EQ(CurrentPage(), kOwnerPage);
	EXPECT_EQ(Label(fWindow, "programtotal"), "Total Cost: US$25")
		<< "the unconfirmed choice is dropped";
}

TEST_F(LicenseScenario, ScreenshotOfTheSelectionWithALicenceWindow)
{
	BWindow* license = OpenLicense(1, "Tile Painter");
	ASSERT_NE(license, nullptr);
	Click(license, "plus");
	std::string folder = getenv("NOMLY_BUILD_DIR") != nullptr ? getenv("NOMLY_BUILD_DIR") : "/tmp";
	EXPECT_TRUE(automation::SavePNG(fWindow, (folder + "/register-selection.png").c_str()));
	EXPECT_TRUE(automation::SavePNG(license, (folder + "/register-license.png").c_str()));
	CloseLicense(license, "cancel", "Tile Painter");
}

// Tab goes round the page's field and the window's buttons, never into a
// field of a hidden page, and is never typed.
TEST_F(LicenseScenario, TabStaysOnTheVisibleFieldsOfThePage)
{
	// No product is chosen, so the selection page would answer with an alert; the held keys pass
	// over its check. They are released before the Tab presses, which bring their own modifiers.
	automation::KeyDown(automation::KEY_LEFT_SHIFT);
	automation::KeyDown(automation::KEY_LEFT_CONTROL);
	Continue();
	automation::ReleaseAllKeys();
	ASSERT_EQ(CurrentPage(), kOwnerPage);
	EXPECT_TRUE(IsFocus(fWindow, "registername"));
	int32 beeps = automation::BeepCount();
	auto focusAfter = [this](uint32 modifiers) {
		automation::PressKey(automation::KEY_TAB, modifiers);
		Settle(fWindow);
		fWindow->Lock();
		BView* focus = fWindow->CurrentFocus();
		// The name is copied while the window is locked, since the view belongs to the window's
		// thread.
		std::string name = focus != nullptr ? focus->Name() : "(none)";
		fWindow->Unlock();
		return name;
	};
	std::string round;
	for (int i = 0; i < 3; i++)
		round += focusAfter(0) + " ";
	EXPECT_EQ(round, "back forward registername ");
	// Backwards from the first stop of the round leads to its last one, and a plain Tab comes
	// back.
	EXPECT_EQ(focusAfter(B_SHIFT_KEY), "forward");
	EXPECT_EQ(focusAfter(0), "registername");
	EXPECT_EQ(automation::BeepCount(), beeps);
	EXPECT_EQ(FieldText(fWindow, "registername"), "Your name here.") << "Tab is not typed";
	int32 from, to;
	fWindow->Lock();
	static_cast<BTextView*>(automation::FindView(fWindow, "registername"))->GetSelection(&from, &to);
	fWindow->Unlock();
	EXPECT_EQ(to - from, 15) << "a field Tab reaches has its text selected";
}

}  // namespace
