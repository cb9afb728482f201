/*
 * Shows real windows and checks what reaches their views and the server: resizing, pulses,
 * drawing, size limits and the offers of the frame. CountingView counts the calls made to it, and
 * the tests compare those counts. Windows and views are changed with the window locked; the lock
 * is released before waiting, so that the window can handle its messages. Waits are for a
 * condition or for an idle window, with one plain pause where a pulse is given time to rest.
 */
#include "DisplayFixture.h"

#include <server/DisplayServer.h>

#include <atomic>
#include <functional>

namespace {

class CountingView : public BView {
public:
	CountingView(BRect frame, uint32 mode, uint32 flags)
		: BView(frame, "counting", mode, flags)
	{
	}
	void Pulse() override { pulses++; }
	void FrameResized(float width, float height) override
	{
		resized++;
		lastSize = BPoint(width, height);
	}
	void Draw(BRect) override { draws++; }

	// The counters are atomic because the tests also read them without the window's lock, as in
	// the waits for pulses.
	std::atomic<int> pulses{0};
	std::atomic<int> resized{0};
	std::atomic<int> draws{0};
	// Not atomic, so read it only with the window locked.
	BPoint lastSize;
};

}  // namespace

TEST_F(DisplayTest, ChildrenFollowTheWindowAsTheirResizingModesSay)
{
	BWindow* window = MakeWindow("Resize", BRect(0, 0, 199, 99));
	struct Case {
		uint32 mode;
		BRect before;
		BRect after;  // once the window is 50 wider and 20 taller
	};
	// The window grows from 200 x 100 to 250 x 120. Following right and bottom moves a view by the
	// full 50 and 20, following all sides stretches it by as much, and centring moves it by half,
	// from 90 to 115 and from 40 to 50.
	const Case cases[] = {
		{B_FOLLOW_LEFT | B_FOLLOW_TOP, BRect(10, 10, 29, 29), BRect(10, 10, 29, 29)},
		{B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM, BRect(10, 10, 29, 29), BRect(60, 30, 79, 49)},
		{B_FOLLOW_ALL, BRect(10, 10, 189, 89), BRect(10, 10, 239, 109)},
		{B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, BRect(0, 0, 199, 19), BRect(0, 0, 249, 19)},
		{B_FOLLOW_H_CENTER | B_FOLLOW_V_CENTER, BRect(90, 40, 109, 59), BRect(115, 50, 134, 69)},
	};
	std::vector<CountingView*> views;
	for (const Case& c : cases) {
		// FrameResized is called only for views with B_FRAME_EVENTS.
		views.push_back(new CountingView(c.before, c.mode, B_WILL_DRAW | B_FRAME_EVENTS));
		window->AddChild(views.back());
	}
	Show(window);
	ASSERT_TRUE(window->Lock());
	window->ResizeBy(50, 20);
	EXPECT_EQ(window->Bounds(), BRect(0, 0, 249, 119));
	// The lock is still held, so the children must have their new frames, and have been told of
	// them, by the time ResizeBy returns.
	for (size_t i = 0; i < views.size(); i++)
		EXPECT_EQ(views[i]->Frame(), cases[i].after) << i;
	EXPECT_EQ(views[0]->resized, 0);
	EXPECT_EQ(views[2]->resized, 1);
	// Sizes are last minus first pixel: 239 - 10 = 229 and 109 - 10 = 99.
	EXPECT_EQ(views[2]->lastSize, BPoint(229, 99));
	window->Unlock();
	ASSERT_TRUE(automation::WaitForIdle(window));
	// The new area of the window shows its pixels too.
	EXPECT_EQ(automation::PixelAt(window, BPoint(245, 115)).red, ui_background_color().red);
}

TEST_F(DisplayTest, PulseReachesViewsThatAskForIt)
{
	BWindow* window = MakeWindow("Pulse");
	auto* wanting = new CountingView(BRect(0, 0, 9, 9), B_FOLLOW_NONE, B_PULSE_NEEDED);
	auto* other = new CountingView(BRect(10, 0, 19, 9), B_FOLLOW_NONE, 0);
	window->AddChild(wanting);
	window->AddChild(other);
	window->SetPulseRate(5000);
	Show(window);
	// The lock must be free here, since the window's own thread needs it to deliver a pulse.
	EXPECT_TRUE(automation::WaitUntil([&] { return wanting->pulses >= 3; }));
	EXPECT_EQ(other->pulses, 0);
	ASSERT_TRUE(window->Lock());
	window->SetPulseRate(0);
	wanting->Hide();
	window->Unlock();
	ASSERT_TRUE(automation::WaitForIdle(window));
	// Counted only once the window is idle, so a pulse already under way when the rate went to 0
	// is not taken for a new one.
	const int stopped = wanting->pulses;
	ASSERT_TRUE(automation::WaitForIdle(window));
	EXPECT_EQ(wanting->pulses, stopped);
}

// A window none of whose views takes the pulse lets it rest; each way a
// view comes to want it (shown, attached, its flags set) brings it back.
TEST_F(DisplayTest, APulseNobodyTakesRestsUntilAViewWantsIt)
{
	BWindow* window = MakeWindow("Resting pulse");
	auto* hidden = new CountingView(BRect(0, 0, 9, 9), B_FOLLOW_NONE, B_PULSE_NEEDED);
	auto* flagged = new CountingView(BRect(10, 0, 19, 9), B_FOLLOW_NONE, 0);
	window->AddChild(hidden);
	window->AddChild(flagged);
	// Hidden before the window shows, so at first no view takes the pulse: this one is hidden and
	// the other lacks the flag.
	hidden->Hide();
	window->SetPulseRate(5000);
	Show(window);
	struct Step {
		const char* how;
		std::function<void()> wake;
		std::function<void()> rest;
		std::function<int()> pulses;
	};
	// Filled in by the wake of the last step, so that step's rest and pulses may run only after
	// it. The lambdas hold a reference and see the new value.
	CountingView* added = nullptr;
	const Step steps[] = {
		{"shown", [&] { hidden->Show(); }, [&] { hidden->Hide(); }, [&] { return int(hidden->pulses); }},
		{"flagged", [&] { flagged->SetFlags(B_PULSE_NEEDED); }, [&] { flagged->SetFlags(0); },
			[&] { return int(flagged->pulses); }},
		{"attached",
			[&] {
				added = new CountingView(BRect(20, 0, 29, 9), B_FOLLOW_NONE, B_PULSE_NEEDED);
				window->AddChild(added);
			},
			[&] { added->Hide(); }, [&] { return int(added->pulses); }},
	};
	for (const Step& step : steps) {
		SCOPED_TRACE(step.how);
		// Ten periods for the pulse to find nobody and rest. Nothing waits
		// on this: a machine too slow to rest by then only checks less.
		snooze(50000);
		ASSERT_TRUE(window->Lock());
		step.wake();
		window->Unlock();
		EXPECT_TRUE(automation::WaitUntil([&] { return step.pulses() >= 3; }));
		ASSERT_TRUE(window->Lock());
		// Leaves the window without a taker again, so the next step also starts from a resting
		// pulse.
		step.rest();
		window->Unlock();
	}
}

TEST_F(DisplayTest, UpdateIfNeededDrawsAtOnceAndHiddenViewsNotAtAll)
{
	BWindow* window = MakeWindow("Update");
	auto* view = new CountingView(BRect(0, 0, 49, 49), B_FOLLOW_NONE, B_WILL_DRAW);
	window->AddChild(view);
	Show(window);
	ASSERT_TRUE(window->Lock());
	// Showing the window may have drawn the view already, so draws are counted from here. The lock
	// is held to the end, which keeps the window's thread from adding one in between.
	const int before = view->draws;
	view->Invalidate();
	EXPECT_TRUE(window->NeedsUpdate());
	window->UpdateIfNeeded();
	EXPECT_EQ(view->draws, before + 1);
	EXPECT_FALSE(window->NeedsUpdate());
	view->Hide();
	EXPECT_TRUE(view->IsHidden());
	view->Invalidate();
	window->UpdateIfNeeded();
	EXPECT_EQ(view->draws, before + 1);
	window->Unlock();
}

TEST_F(DisplayTest, ImpossibleFramesAreCutToWhatTheDesktopTakes)
{
	BWindow* huge = MakeWindow("Huge", BRect(0, 0, 1e9, 20));
	BWindow* inverted = MakeWindow("Inverted", BRect(50, 50, 10, 10));
	// A side is kept within 0 to 16383, and 0 still means one pixel. The inverted frame asks for
	// 10 - 50 = -40 and gets 0.
	EXPECT_EQ(huge->Bounds(), BRect(0, 0, 16383, 20));
	EXPECT_EQ(inverted->Bounds(), BRect(0, 0, 0, 0));
	DrawingView* view = AddCanvas(huge);
	view->paint = [](BView* v) {
		v->SetHighColor(255, 0, 0);
		v->FillRect(v->Bounds());
	};
	Show(huge);
	Show(inverted);
	// The very last pixel is painted, so the window's pixels reach as far as its bounds say.
	EXPECT_EQ(automation::PixelAt(huge, BPoint(16383, 20)).red, 255);
	ASSERT_TRUE(inverted->Lock());
	// Resizing later meets the same limits as the first frame.
	inverted->ResizeTo(-40, 1e12);
	EXPECT_EQ(inverted->Bounds(), BRect(0, 0, 0, 16383));
	inverted->Unlock();
}

// What a window's flags ask of the desktop's frame reaches the server's
// record, which the desktop backend tells its window manager; a dialog
// remembers the window it showed over.
TEST_F(DisplayTest, TheFrameOffersWhatTheWindowsFlagsAllow)
{
	struct Case {
		const char* what;
		window_type type;
		uint32 flags;
		bool closable, zoomable, resizable, minimizable, dialog;
	} cases[] = {
		{"a plain titled window", B_TITLED_WINDOW, 0, true, true, true, true, false},
		{"not resizable, so not zoomable", B_TITLED_WINDOW, B_NOT_RESIZABLE, true, false, false,
			true, false},
		{"a window answered by its own buttons", B_TITLED_WINDOW,
			B_NOT_RESIZABLE | B_NOT_CLOSABLE | B_NOT_ZOOMABLE, false, false, false, true, true},
		{"resizable one way", B_TITLED_WINDOW, B_NOT_H_RESIZABLE | B_NOT_ZOOMABLE, true, false,
			true, true, false},
		{"a modal window", B_MODAL_WINDOW, B_NOT_RESIZABLE, true, false, false, false, true},
		{"not minimizable", B_DOCUMENT_WINDOW, B_NOT_MINIMIZABLE, true, true, true, false, false},
	};
	BWindow* owner = MakeWindow("Owner");
	Show(owner);
	// The owner must be active before a dialog shows, since that is the window the dialog is
	// expected to record.
	ASSERT_TRUE(automation::WaitUntil([&] { return automation::ActiveWindow() == owner; }));
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		BWindow* window = new BWindow(BRect(120, 120, 219, 179), c.what, c.type, c.flags);
		fWindows.push_back(window);
		Show(window);
		DisplayServerDecoration decoration;
		int32 over = 0;
		ASSERT_TRUE(DisplayServer::Get().WithWindow(window->_ServerId(),
			[&](DisplayServerWindow& record) {
				// The values are copied out, so the record itself is used only inside the call.
				decoration = record.decoration;
				over = record.shownOver;
			}));
		EXPECT_EQ(decoration.closable, c.closable);
		EXPECT_EQ(decoration.zoomable, c.zoomable);
		EXPECT_EQ(decoration.resizable, c.resizable);
		EXPECT_EQ(decoration.minimizable, c.minimizable);
		EXPECT_EQ(decoration.dialog, c.dialog);
		// A window that is no dialog records 0.
		EXPECT_EQ(over, c.dialog ? owner->_ServerId() : 0);
		window->Lock();
		// Quit needs the lock and takes the window with it, so there is no Unlock and the pointer
		// must not be used afterwards.
		window->Quit();
		// Without this wait the next dialog could show before the owner is active again and record
		// something else.
		ASSERT_TRUE(automation::WaitUntil([&] { return automation::ActiveWindow() == owner; }));
	}
}
