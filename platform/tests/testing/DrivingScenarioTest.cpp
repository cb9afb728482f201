#include "ScenarioFixture.h"

#include <interface/View.h>
#include <kernel/OS.h>

#include <atomic>

namespace {

// Follows the pointer while the button is down, holding the window's lock
// the whole time, as a slider of the programs does; it gives up after a
// few seconds so that a test that cannot reach it ends.
class HoldingView : public BView {
public:
	explicit HoldingView(BRect frame)
		: BView(frame, "holding", B_FOLLOW_NONE, B_WILL_DRAW)
	{}

	void MouseDown(BPoint where) override
	{
		holding = true;
		uint32 buttons = B_PRIMARY_MOUSE_BUTTON;
		const bigtime_t end = system_time() + 3000000;
		while ((buttons & B_PRIMARY_MOUSE_BUTTON) != 0 && system_time() < end) {
			GetMouse(&where, &buttons, false);
			snooze(2000);
		}
		released = (buttons & B_PRIMARY_MOUSE_BUTTON) == 0;
		last = where;
		holding = false;
		done = true;
	}

	std::atomic<bool> holding{false};
	std::atomic<bool> done{false};
	bool released = false;
	BPoint last;
};

}  // namespace

TEST_F(ScenarioTest, InputReachesAViewThatHoldsItsWindow)
{
	MakeWindow("Holding");
	auto* view = new HoldingView(BRect(20, 20, 219, 59));
	fWindow->AddChild(view);
	Show();
	automation::MouseDown(view, BPoint(10, 10));
	ASSERT_TRUE(automation::WaitUntil([&] { return view->holding.load(); }));
	// Each of these runs while the view holds the lock.
	EXPECT_EQ(automation::Center(view), BPoint(99, 19));
	automation::MoveMouse(view, BPoint(150, 30));
	automation::MouseUp(view, BPoint(150, 30));
	ASSERT_TRUE(automation::WaitUntil([&] { return view->done.load(); }));
	Idle();
	EXPECT_TRUE(view->released);
	EXPECT_EQ(view->last, BPoint(150, 30));
}

TEST_F(ScenarioTest, AGoneWindowIsSafeToAddress)
{
	MakeWindow("Brief");
	Show();
	BMessenger window = automation::FindWindow("Brief");
	ASSERT_TRUE(window.IsValid());
	EXPECT_EQ(window, BMessenger(fWindow));
	EXPECT_EQ(automation::ActiveWindow(), window);
	automation::CloseWindow(window);
	ASSERT_TRUE(automation::WaitForWindowGone("Brief"));
	ASSERT_TRUE(automation::WaitUntil([&] { return !window.IsValid(); }));
	fWindow = nullptr;	// deleted by its own thread

	// Whatever a test still does with it finds nothing, and harms nothing.
	automation::CloseWindow(window);
	automation::ClickWindow(window, BPoint(5, 5));
	EXPECT_FALSE(automation::WaitForIdle(window));
	EXPECT_EQ(automation::FindView(window, "anything"), nullptr);
	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	EXPECT_FALSE(automation::ReadPixels(window, BRect(0, 0, 9, 9), &pixels, &width, &height));
	EXPECT_EQ(automation::WindowOf(window), nullptr);
	EXPECT_FALSE(automation::FindWindow("Brief").IsValid());
}
