/*
 * Closes the order window in many states and checks that the application ends by itself and leaves
 * no window behind. Each round starts a new application with StartApp, brings it into the wanted
 * state and hands over to CloseAndWait. That joins fRunner and clears fWindow only when the
 * application has ended, so a null fWindow marks a finished round, and the next StartApp has to
 * wait for it.
 */
#include "RegisterScenario.h"

#include "base/Messages.h"
#include "order/PaymentMethods.h"
#include "windows/PayView.h"

#include <app/Application.h>
#include <app/Message.h>
#include <testing/ScopedEnvironment.h>
#include <testing/ScopedRemoval.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Titles()
{
	std::string titles;
	// The quotes keep a window without a title visible in the failure message.
	for (const automation::WindowInfo& window : automation::ListWindows())
		titles += "\"" + window.title + "\" ";
	return titles;
}

// The order tool quits whatever is open when its window is closed, and
// nothing outlives the application that made it.
class QuitScenario : public RegisterScenario {
protected:
	void HoldBypass()
	{
		automation::KeyDown(automation::KEY_LEFT_SHIFT);
		automation::KeyDown(automation::KEY_LEFT_CONTROL);
	}

	void ChooseCard()
	{
		GoTo(kPaymentPage);
		BMessage choice(MSG_METHOD_CHOSEN);
		choice.AddInt32("index", PAY_VISA);
		fWindow->PostMessage(&choice, View("payment"));
		Settle(fWindow);
	}

	// A transmission button with the checks passed over.
	void Transmit(const char* button)
	{
		ChooseCard();
		GoTo(kTransmissionPage);
		// Comes after GoTo, which releases all keys when it is done. The keys then stay down until
		// the window is idle, so that they are still held while the click is handled.
		HoldBypass();
		ClickIntoAlert(fWindow, button);
		automation::WaitForIdle(fWindow);
		automation::ReleaseAllKeys();
	}

	// Closes the order window; the application must end by itself.
	void CloseAndWait(const std::function<void()>& meanwhile = nullptr)
	{
		automation::CloseWindow(fWindow);
		// Runs between the request to close and the wait: an open alert keeps the application
		// going until somebody answers it.
		if (meanwhile)
			meanwhile();
		bool ended = automation::WaitUntil([this] { return fEnded.load(); }, 20000000);
		EXPECT_TRUE(ended) << "the application did not end";
		// Joining a thread that does not end would hang the whole test run, so fRunner and fWindow
		// are left as they are.
		if (!ended)
			return;
		fRunner.join();
		fWindow = nullptr;
		EXPECT_TRUE(automation::WaitUntil([] { return automation::ListWindows().empty(); }))
			<< Titles() << " left";
	}
};

TEST_F(QuitScenario, FromEveryPage)
{
	for (int page = 0; page < kPageCount; page++) {
		SCOPED_TRACE(page);
		StartApp();
		if (page == kKeywordsPage) {
			// A product that needs a keyword, or the page is passed over.
			GoTo(kSelectionPage);
			BWindow* license = OpenLicense(4, "Level Pack");
			ASSERT_NE(license, nullptr);
			Click(license, "plus");
			CloseLicense(license, "ok", "Level Pack");
		}
		GoTo(page);
		CloseAndWait();
	}
}

TEST_F(QuitScenario, WithEachWindowOpen)
{
	std::string pdf = testing::TempDir() + "quit-" + std::to_string(getpid()) + ".pdf";
	const automation::ScopedRemoval printout(pdf);
	std::optional<automation::ScopedEnvironment> printer;
	struct Case {
		const char* what;
		std::function<void()> open;
		std::function<void()> meanwhile;  // while the window is closing
	} cases[] = {
		{"licence windows", [&] {
			 GoTo(kSelectionPage);
			 ASSERT_NE(OpenLicense(0, "Maze Maker"), nullptr);
			 ASSERT_NE(OpenLicense(2, "Sound Sampler"), nullptr);
		 },
			nullptr},
		{"preview", [&] {
			 GoTo(kPreviewPage);
			 Click(fWindow, "preview");
			 ASSERT_TRUE(automation::WaitForWindow("Zelk Shareware Preview"));
		 },
			nullptr},
		{"billing window", [&] {
			 ChooseCard();
			 Click(fWindow, "billingus");
			 ASSERT_TRUE(automation::WaitForWindow("Billing"));
		 },
			nullptr},
		{"save panel", [&] {
			 Transmit("save");
			 ASSERT_TRUE(automation::WaitForWindow("Save"));
		 },
			nullptr},
		{"page setup", [&] {
			 Transmit("print");
			 ASSERT_TRUE(automation::WaitForWindow("Page Setup"));
		 },
			nullptr},
		{"printing", [&] {
			 // The variable is set for this case alone and reset after the round; the page setup
			 // case above needs the print button to open its window.
			 printer.emplace("PLATFORM_PRINT_PDF", pdf);
			 Transmit("print");
		 },
			nullptr},
		{"about box", [&] {
			be_app_messenger.SendMessage(MSG_ABOUT);
			ASSERT_TRUE(automation::WaitUntil([] {
				return !automation::AlertTexts().empty()
					&& automation::AlertTexts().back().rfind("Register\n", 0) == 0;
			})); }, [&] { EXPECT_TRUE(automation::PressAlertButton("OK")); }},
		{"an alert of the order window", [&] {
			GoTo(kSelectionPage);
			ClickIntoAlert(fWindow, "forward");
			ASSERT_TRUE(automation::WaitForWindow("")); }, [&] { EXPECT_TRUE(automation::PressAlertButton("OK")); }},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		StartApp();
		c.open();
		// An ASSERT that fails inside open leaves only that lambda, so the application is still
		// closed here.
		CloseAndWait(c.meanwhile);
		printer.reset();
		// The application is still running. Another StartApp would assign to a thread that has not
		// been joined, and that terminates the process.
		if (fWindow != nullptr)
			return;
	}
}

}  // namespace
