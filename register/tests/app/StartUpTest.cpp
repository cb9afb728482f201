/*
 * Runs the application on a thread of its own while the test thread answers the alert, then checks
 * that it ended without a window.
 */
#include "app/ZelkApp.h"

#include <testing/Automation.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// This test program carries none of the order tool's resources.
TEST(StartUp, WithoutTheResourcesSaysSoAndEnds)
{
	automation::Drive();
	std::atomic<bool> ended{false};
	std::thread runner([&] {
		{
			ZelkApp app;
			app.Run();
		}
		ended = true;
	});
	EXPECT_TRUE(automation::PressAlertButton("OK"));
	ASSERT_FALSE(automation::AlertTexts().empty());
	EXPECT_EQ(automation::AlertTexts().back(), "Whoops, forgot to make the resources.");
	bool done = automation::WaitUntil([&] { return ended.load(); });
	EXPECT_TRUE(done) << "the application did not end";
	// Destroying a thread that is still joinable terminates the test program, so a hanging one is
	// detached first.
	if (!done) {
		runner.detach();
		return;
	}
	runner.join();
	EXPECT_TRUE(automation::ListWindows().empty()) << "no order window";
}

}  // namespace
