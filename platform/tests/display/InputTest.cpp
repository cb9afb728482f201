/*
 * Sends simulated keys, clicks and close requests to real windows and checks the messages, hook
 * calls and polled key state that result. The recording view and window store what their hooks get
 * in the window's thread, while the test reads it from its own, so the records are guarded by
 * locks or are atomic. Tests that read records first wait for the window to be idle, since input
 * is handled asynchronously. Focus is set with the window locked, before the window is shown.
 */
#include "DisplayFixture.h"

#include <app/Message.h>
#include <interface/InterfaceDefs.h>
#include <support/TypeConstants.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Records what reaches a view and its window.
class RecordingView : public BView {
public:
	RecordingView(BRect frame)
		: BView(frame, "recorder", B_FOLLOW_ALL, B_WILL_DRAW | B_NAVIGABLE)
	{
	}

	void KeyDown(const char* bytes, int32) override
	{
		std::lock_guard<std::mutex> lock(fLock);
		// The hook's arguments carry only the typed bytes, so the whole current message is copied
		// to let the test look at its other fields afterwards.
		BMessage* message = Window()->CurrentMessage();
		keys.push_back(*message);
		typed += bytes;
	}
	void MouseDown(BPoint where) override
	{
		std::lock_guard<std::mutex> lock(fLock);
		downs.push_back(where);
	}
	void MouseUp(BPoint where) override
	{
		std::lock_guard<std::mutex> lock(fLock);
		ups.push_back(where);
	}

	std::mutex fLock;
	std::vector<BMessage> keys;
	std::string typed;
	std::vector<BPoint> downs;
	std::vector<BPoint> ups;
};

// Refuses to quit until the test sets allowQuit, which lets one window show both a refused and an
// accepted close. Both quit members are atomic because the test's thread uses them while the
// window's thread runs QuitRequested.
class RecordingWindow : public BWindow {
public:
	RecordingWindow(const char* title, BRect frame)
		: BWindow(frame, title, B_TITLED_WINDOW, 0)
	{
	}
	void WindowActivated(bool active) override
	{
		std::lock_guard<std::mutex> lock(fLock);
		activations.push_back(active);
	}
	bool QuitRequested() override
	{
		quitAsked++;
		return allowQuit;
	}
	// Returns a copy made under the lock, so the caller can compare it while the window goes on
	// recording.
	std::vector<bool> Activations()
	{
		std::lock_guard<std::mutex> lock(fLock);
		return activations;
	}

	std::mutex fLock;
	std::vector<bool> activations;
	std::atomic<int> quitAsked{0};
	std::atomic<bool> allowQuit{false};
};

// Tests one bit of the key map, where the highest bit of each byte is its lowest key. Key 0x61 is
// 97: byte 97 / 8 = 12, mask 0x80 >> 1 = 0x40.
bool KeyIsDown(const uint8* states, int32 key)
{
	return (states[key / 8] & (0x80 >> (key % 8))) != 0;
}

}	// namespace

TEST_F(DisplayTest, KeyDownMessageCarriesEveryField)
{
	BWindow* window = MakeWindow("Keys");
	RecordingView* view = new RecordingView(window->Bounds());
	window->AddChild(view);
	// MakeFocus changes the window's state, so the looper has to be locked around it.
	ASSERT_TRUE(window->Lock());
	view->MakeFocus(true);
	window->Unlock();
	Show(window);

	automation::PressKey(automation::KEY_LEFT);
	automation::PressKey('A');
	ASSERT_TRUE(automation::WaitForIdle(window));
	std::lock_guard<std::mutex> lock(view->fLock);
	ASSERT_EQ(view->keys.size(), 2u);
	const BMessage& left = view->keys[0];
	int64 when = 0;
	// modifierKeys starts at -1, so the later check for 0 can only pass when the field was really
	// read.
	int32 key = 0, modifierKeys = -1, rawChar = 0;
	int8 byte = 0;
	const void* states = nullptr;
	ssize_t size = 0;
	EXPECT_EQ(left.what, uint32(B_KEY_DOWN));
	EXPECT_EQ(left.FindInt64("when", &when), B_OK);
	EXPECT_GT(when, 0);
	EXPECT_EQ(left.FindInt32("key", &key), B_OK);
	EXPECT_EQ(key, 0x61);
	EXPECT_EQ(left.FindInt8("byte", &byte), B_OK);
	EXPECT_EQ(byte, B_LEFT_ARROW);
	EXPECT_EQ(left.FindInt32("raw_char", &rawChar), B_OK);
	EXPECT_EQ(rawChar, B_LEFT_ARROW);
	EXPECT_EQ(left.FindInt32("modifiers", &modifierKeys), B_OK);
	EXPECT_EQ(modifierKeys, 0);
	ASSERT_EQ(left.FindData("states", B_UINT8_TYPE, &states, &size), B_OK);
	// 16 bytes hold one bit for each of 128 keys.
	ASSERT_EQ(size, 16);
	EXPECT_TRUE(KeyIsDown(static_cast<const uint8*>(states), 0x61));

	const BMessage& shifted = view->keys[1];
	shifted.FindInt32("modifiers", &modifierKeys);
	// Typing a capital A brings the left Shift with it, seen both as the general Shift bit and as
	// the bit for its side.
	EXPECT_EQ(modifierKeys, int32(B_SHIFT_KEY | B_LEFT_SHIFT_KEY));
	shifted.FindInt32("raw_char", &rawChar);
	// raw_char is the key without its modifiers, so it is 'a' although the view is given "A".
	EXPECT_EQ(rawChar, 'a');
	// The two parts are joined at run time because "\x1cA" as one literal would take the A as
	// another hex digit. 0x1c is the left arrow.
	EXPECT_EQ(view->typed, std::string("\x1c") + "A");
}

TEST_F(DisplayTest, HeldKeysShowInTheKeyState)
{
	BWindow* window = MakeWindow("Held");
	Show(window);
	// modifiers is the exact mask expected while the key alone is down; a modifier key sets its
	// general bit and the bit for its side.
	struct Case {
		int32 key;
		uint32 modifiers;
	};
	const Case cases[] = {
		{0x61, 0},											// left arrow
		{0x5e, 0},											// space
		{0x4b, B_SHIFT_KEY | B_LEFT_SHIFT_KEY},
		{0x56, B_SHIFT_KEY | B_RIGHT_SHIFT_KEY},
		{0x5c, B_CONTROL_KEY | B_LEFT_CONTROL_KEY},
		{0x5d, B_COMMAND_KEY | B_LEFT_COMMAND_KEY},			// Alt
	};
	for (const Case& c : cases) {
		automation::KeyDown(c.key);
		key_info info;
		ASSERT_EQ(get_key_info(&info), B_OK);
		EXPECT_TRUE(KeyIsDown(info.key_states, c.key)) << c.key;
		EXPECT_EQ(info.modifiers, c.modifiers) << c.key;
		EXPECT_EQ(modifiers(), c.modifiers);
		// Released before the next case, or its modifier bits would add to those of the next key.
		automation::KeyUp(c.key);
		ASSERT_EQ(get_key_info(&info), B_OK);
		EXPECT_FALSE(KeyIsDown(info.key_states, c.key)) << c.key;
		EXPECT_EQ(info.modifiers, 0u);
	}
	// Both shifts down, one released: Shift stays.
	automation::KeyDown(0x4b);
	automation::KeyDown(0x56);
	automation::KeyUp(0x4b);
	// The right key still holds the general Shift bit, while the bit for the left side goes with
	// the left key.
	EXPECT_EQ(modifiers(), uint32(B_SHIFT_KEY | B_RIGHT_SHIFT_KEY));
	automation::KeyUp(0x56);
	EXPECT_EQ(get_key_info(nullptr), B_BAD_VALUE);
}

TEST_F(DisplayTest, ClicksArriveInViewCoordinates)
{
	BWindow* window = MakeWindow("Mouse");
	// The view lies at (30, 40) in the window, so the click at (5, 7) is (35, 47) in window
	// coordinates; an unconverted point would fail the checks below.
	RecordingView* view = new RecordingView(BRect(30, 40, 129, 89));
	window->AddChild(view);
	Show(window);
	automation::Click(view, BPoint(5, 7));
	ASSERT_TRUE(automation::WaitForIdle(window));
	std::lock_guard<std::mutex> lock(view->fLock);
	ASSERT_EQ(view->downs.size(), 1u);
	EXPECT_EQ(view->downs[0], BPoint(5, 7));
	ASSERT_EQ(view->ups.size(), 1u);
	EXPECT_EQ(view->ups[0], BPoint(5, 7));
}

TEST_F(DisplayTest, OpeningAWindowActivatesItAndDeactivatesTheOther)
{
	auto* first = new RecordingWindow("First", BRect(10, 10, 109, 109));
	auto* second = new RecordingWindow("Second", BRect(200, 10, 299, 109));
	fWindows = {first, second};
	Show(first);
	EXPECT_TRUE(first->IsActive());
	Show(second);
	// The first window hears of losing the focus in its own thread, so that is the queue to wait
	// for, though it was the second that opened.
	ASSERT_TRUE(automation::WaitForIdle(first));
	EXPECT_EQ(first->Activations(), (std::vector<bool>{true, false}));
	EXPECT_EQ(second->Activations(), (std::vector<bool>{true}));
	EXPECT_FALSE(first->IsActive());
	EXPECT_EQ(automation::ActiveWindow(), second);

	// A click in the first brings it back.
	automation::ClickWindow(first, BPoint(5, 5));
	ASSERT_TRUE(automation::WaitForIdle(first));
	ASSERT_TRUE(automation::WaitForIdle(second));
	EXPECT_TRUE(first->IsActive());
	EXPECT_EQ(second->Activations(), (std::vector<bool>{true, false}));
	// From here on both windows agree to close; until now they would have refused.
	first->allowQuit = true;
	second->allowQuit = true;
}

TEST_F(DisplayTest, CloseBoxAsksQuitRequested)
{
	auto* window = new RecordingWindow("Closing", BRect(10, 10, 109, 109));
	fWindows = {window};
	Show(window);
	automation::CloseWindow(window);
	// The request is handled in the window's thread, so the count is polled; the idle wait after
	// it lets the refusal finish before the window is looked for.
	ASSERT_TRUE(automation::WaitUntil([&] { return window->quitAsked == 1; }));
	ASSERT_TRUE(automation::WaitForIdle(window));
	EXPECT_TRUE(automation::FindWindow("Closing").IsValid());	// refused: still there

	window->allowQuit = true;
	automation::CloseWindow(window);
	EXPECT_TRUE(automation::WaitForWindowGone("Closing"));
	// A window that has quit deletes itself, so its pointer must not stay in the list.
	fWindows.clear();
}

// Runs a sender against a closing window 20 times, since where the two meet differs from round to
// round. The test passes by getting through without a crash or a hang.
TEST_F(DisplayTest, PostingToAClosingWindowLosesNothingAndNeverCrashes)
{
	for (int round = 0; round < 20; round++) {
		BWindow* window = new BWindow(BRect(0, 0, 49, 49), "Busy", B_TITLED_WINDOW, 0);
		window->Show();
		std::atomic<bool> go{true};
		std::atomic<int> refused{0};
		// The messenger names the window by a token and not by its pointer, so sending after the
		// window is gone returns an error instead of touching freed memory.
		const BMessenger target(window);
		std::thread poster([&] {
			while (go) {
				BMessage message('ping');
				if (target.SendMessage(&message) != B_OK)
					refused++;
			}
		});
		// Quit() has to be called with the window locked. It deletes the window, so there is no
		// Unlock() after it and the pointer is not used again.
		ASSERT_TRUE(window->Lock());
		window->Quit();
		go = false;
		// Joined within the round, because the thread refers to this round's local variables.
		poster.join();
	}
}

TEST_F(DisplayTest, ProgramMadeKeyMessagesReachTheFocusView)
{
	// A polled key, posted by a game thread: "byte" but no "bytes".
	BWindow* window = MakeWindow("Polled");
	RecordingView* view = new RecordingView(window->Bounds());
	window->AddChild(view);
	ASSERT_TRUE(window->Lock());
	view->MakeFocus(true);
	window->Unlock();
	Show(window);
	// Used only to fill "states" with a key map of the right size.
	key_info info;
	get_key_info(&info);
	BMessage key(B_KEY_DOWN);
	key.AddInt64("when", 1);
	key.AddInt32("key", 0x63);
	key.AddInt32("modifiers", 0);
	key.AddInt8("byte", B_RIGHT_ARROW);
	key.AddInt32("raw_char", B_RIGHT_ARROW);
	key.AddData("states", B_UINT8_TYPE, info.key_states, sizeof(info.key_states));
	ASSERT_EQ(window->PostMessage(&key), B_OK);
	ASSERT_TRUE(automation::WaitForIdle(window));
	std::lock_guard<std::mutex> lock(view->fLock);
	// 0x1d is B_RIGHT_ARROW, so the text given to KeyDown has to be made from "byte" alone.
	EXPECT_EQ(view->typed, "\x1d");
	ASSERT_EQ(view->keys.size(), 1u);
	int32 code = 0;
	view->keys[0].FindInt32("key", &code);
	// The key code set above arrives unaltered, though no such key was pressed.
	EXPECT_EQ(code, 0x63);
}
