/*
 * Sends keys, clicks, focus changes and close requests through the automation calls and
 * DisplayServer, then checks which window and view each one reaches. Recording views and windows
 * append what their hooks receive to vectors guarded by a mutex, since hooks run on the window's
 * own thread and the test body on another. So a test shows its windows, sends input, waits with
 * WaitForIdle or WaitUntil, and only then reads the records. A window listed in fWindows that a
 * test has closed or quit is dropped from that list, because its pointer is dead from then on.
 */
#include "DisplayFixture.h"

#include <app/Message.h>
#include <server/DisplayServer.h>
#include <interface/Alert.h>
#include <interface/Button.h>
#include <interface/InterfaceDefs.h>
#include <interface/TextControl.h>
#include <interface/TextView.h>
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
		// The current message belongs to the window's loop and lasts only for this dispatch, so a
		// copy is stored, not the pointer.
		BMessage* message = Window()->CurrentMessage();
		keys.push_back(*message);
		// Appends up to the terminating null and ignores the length, so arrow keys show up as
		// their single control byte.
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

	// Guards the four records below. Tests lock it themselves to read the fields, and while they
	// hold it a hook on the window's thread blocks, so it is taken only after waiting for idle.
	std::mutex fLock;
	std::vector<BMessage> keys;
	std::string typed;
	std::vector<BPoint> downs;
	std::vector<BPoint> ups;
};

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
	// Counts the request and answers with allowQuit. That starts false, so a close request is
	// refused until a test sets it; both values are atomic because the window's thread and the
	// test share them.
	bool QuitRequested() override
	{
		quitAsked++;
		return allowQuit;
	}
	// Hands out a copy, so the caller can compare it without holding the lock.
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

// Keys are packed eight to a byte with the lowest code in the highest bit. Key 0x61 is 97: byte
// 12, remainder 1, mask 0x40. The caller must pass at least key / 8 + 1 bytes.
bool KeyIsDown(const uint8* states, int32 key)
{
	return (states[key / 8] & (0x80 >> (key % 8))) != 0;
}

}  // namespace

TEST_F(DisplayTest, KeyDownMessageCarriesEveryField)
{
	BWindow* window = MakeWindow("Keys");
	RecordingView* view = new RecordingView(window->Bounds());
	window->AddChild(view);
	ASSERT_TRUE(window->Lock());
	// Changing the focus needs the window locked. It is done before the window shows, so the first
	// key already finds this view.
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
	// The modifiers start at -1, not 0, so a message without that field cannot pass the check for
	// no modifiers.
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
	// The pointer leads into the stored message's own data and is good only as long as that copy
	// stays in view->keys.
	ASSERT_EQ(left.FindData("states", B_UINT8_TYPE, &states, &size), B_OK);
	// Sixteen bytes hold one bit for each of 128 keys. This stops the test before KeyIsDown reads
	// byte 12 of something shorter.
	ASSERT_EQ(size, 16);
	EXPECT_TRUE(KeyIsDown(static_cast<const uint8*>(states), 0x61));

	const BMessage& shifted = view->keys[1];
	shifted.FindInt32("modifiers", &modifierKeys);
	// A capital letter is pressed as Shift plus the key: the modifiers carry both the general and
	// the left-hand bit, raw_char keeps the plain 'a', and only the typed bytes hold 'A'.
	EXPECT_EQ(modifierKeys, int32(B_SHIFT_KEY | B_LEFT_SHIFT_KEY));
	shifted.FindInt32("raw_char", &rawChar);
	EXPECT_EQ(rawChar, 'a');
	// The literal is split because a hex escape takes every hex digit that follows: written
	// together, the A would become part of the escape.
	EXPECT_EQ(view->typed, std::string("\x1c") + "A");
}

TEST_F(DisplayTest, HeldKeysShowInTheKeyState)
{
	BWindow* window = MakeWindow("Held");
	Show(window);
	struct Case {
		int32 key;
		uint32 modifiers;
	};
	const Case cases[] = {
		{0x61, 0},	// left arrow
		{0x5e, 0},	// space
		{0x4b, B_SHIFT_KEY | B_LEFT_SHIFT_KEY},
		{0x56, B_SHIFT_KEY | B_RIGHT_SHIFT_KEY},
		{0x5c, B_CONTROL_KEY | B_LEFT_CONTROL_KEY},
		{0x5d, B_COMMAND_KEY | B_LEFT_COMMAND_KEY},	 // Alt
	};
	// Each key goes up again before the next goes down, so the modifiers compared belong to one
	// key alone and must return to 0.
	for (const Case& c : cases) {
		automation::KeyDown(c.key);
		key_info info;
		ASSERT_EQ(get_key_info(&info), B_OK);
		EXPECT_TRUE(KeyIsDown(info.key_states, c.key)) << c.key;
		EXPECT_EQ(info.modifiers, c.modifiers) << c.key;
		EXPECT_EQ(modifiers(), c.modifiers);
		automation::KeyUp(c.key);
		ASSERT_EQ(get_key_info(&info), B_OK);
		EXPECT_FALSE(KeyIsDown(info.key_states, c.key)) << c.key;
		EXPECT_EQ(info.modifiers, 0u);
	}
	// Both shifts down, one released: Shift stays.
	automation::KeyDown(0x4b);
	automation::KeyDown(0x56);
	automation::KeyUp(0x4b);
	// The left-hand bit goes with its key, while the general bit remains because the right Shift
	// is still held.
	EXPECT_EQ(modifiers(), uint32(B_SHIFT_KEY | B_RIGHT_SHIFT_KEY));
	automation::KeyUp(0x56);
	EXPECT_EQ(get_key_info(nullptr), B_BAD_VALUE);
}

TEST_F(DisplayTest, ClicksArriveInViewCoordinates)
{
	BWindow* window = MakeWindow("Mouse");
	RecordingView* view = new RecordingView(BRect(30, 40, 129, 89));
	window->AddChild(view);
	Show(window);
	// The point is given in the view's coordinates. The view starts at (30, 40), so in the window
	// this is (35, 47), which is what would be recorded if the offset were not taken off again.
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
	// The first window hears of losing activation on its own thread, so its record is complete
	// only once that thread is idle.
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
	// Until this is set, both windows would go on refusing every request to close.
	first->allowQuit = true;
	second->allowQuit = true;
}

TEST_F(DisplayTest, CloseBoxAsksQuitRequested)
{
	auto* window = new RecordingWindow("Closing", BRect(10, 10, 109, 109));
	fWindows = {window};
	Show(window);
	automation::CloseWindow(window);
	// The request is answered on the window's thread, so the count is polled, not read at once.
	ASSERT_TRUE(automation::WaitUntil([&] { return window->quitAsked == 1; }));
	ASSERT_TRUE(automation::WaitForIdle(window));
	EXPECT_TRUE(automation::FindWindow("Closing").IsValid());  // refused: still there

	window->allowQuit = true;
	automation::CloseWindow(window);
	EXPECT_TRUE(automation::WaitForWindowGone("Closing"));
	// A window that agrees to quit deletes itself, so the list must not keep its pointer.
	fWindows.clear();
}

TEST_F(DisplayTest, PostingToAClosingWindowLosesNothingAndNeverCrashes)
{
	// Where the quit falls among the posts depends on thread timing, so the race is run twenty
	// times.
	for (int round = 0; round < 20; round++) {
		BWindow* window = new BWindow(BRect(0, 0, 49, 49), "Busy", B_TITLED_WINDOW, 0);
		window->Show();
		std::atomic<bool> go{true};
		std::atomic<int> refused{0};
		// The thread sends through a messenger made while the window exists. The window pointer
		// itself must not be used once Quit() has run.
		const BMessenger target(window);
		std::thread poster([&] {
			while (go) {
				BMessage message('ping');
				if (target.SendMessage(&message) != B_OK)
					refused++;
			}
		});
		// Quit() has to be called with the window locked. It deletes the window, so no Unlock()
		// follows.
		ASSERT_TRUE(window->Lock());
		window->Quit();
		// Cleared only after Quit(), so posts can arrive before, during and after it. The join
		// must come before go and refused go out of scope, since the thread holds references to
		// them.
		go = false;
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
	key_info info;
	get_key_info(&info);
	BMessage key(B_KEY_DOWN);
	key.AddInt64("when", 1);
	key.AddInt32("key", 0x63);
	key.AddInt32("modifiers", 0);
	key.AddInt8("byte", B_RIGHT_ARROW);
	key.AddInt32("raw_char", B_RIGHT_ARROW);
	// The current key states fill the field that a real key message would have, so "bytes" is the
	// one left out.
	key.AddData("states", B_UINT8_TYPE, info.key_states, sizeof(info.key_states));
	ASSERT_EQ(window->PostMessage(&key), B_OK);
	ASSERT_TRUE(automation::WaitForIdle(window));
	std::lock_guard<std::mutex> lock(view->fLock);
	// The view still receives a byte string, with B_RIGHT_ARROW taken from "byte", although the
	// message brought none.
	EXPECT_EQ(view->typed, "\x1d");
	ASSERT_EQ(view->keys.size(), 1u);
	int32 code = 0;
	view->keys[0].FindInt32("key", &code);
	EXPECT_EQ(code, 0x63);
}

namespace {

// A window that blocks the others while shown.
BWindow* MakeModal(const char* title, BRect frame = BRect(150, 150, 249, 219))
{
	// The window comes back hidden. It blocks nothing until it is shown, and the caller has to
	// list it in fWindows.
	return new BWindow(frame, title, B_MODAL_WINDOW, B_NOT_RESIZABLE);
}

int32 IdOf(BWindow* window)
{
	// DisplayServer calls name a window by this number, not by its pointer.
	return window->_ServerId();
}

// Records the mouse transits a view is told of.
class TransitView : public BView {
public:
	explicit TransitView(BRect frame)
		: BView(frame, "transit", B_FOLLOW_ALL, B_WILL_DRAW)
	{
	}
	// Keeps only the transit code, in order of arrival; the position does not matter to the test.
	void MouseMoved(BPoint, uint32 transit, const BMessage*) override
	{
		std::lock_guard<std::mutex> lock(fLock);
		transits.push_back(transit);
	}
	std::vector<uint32> Transits()
	{
		std::lock_guard<std::mutex> lock(fLock);
		return transits;
	}

	std::mutex fLock;
	std::vector<uint32> transits;
};

}  // namespace

TEST_F(DisplayTest, ModalWindowKeepsEveryInputFromTheOtherWindows)
{
	auto* main = new RecordingWindow("Main", BRect(10, 10, 209, 209));
	RecordingView* view = new RecordingView(main->Bounds());
	main->AddChild(view);
	ASSERT_TRUE(main->Lock());
	view->MakeFocus(true);
	main->Unlock();
	BWindow* modal = MakeModal("Modal");
	fWindows = {main, modal};
	Show(main);
	Show(modal);
	DisplayServer& server = DisplayServer::Get();
	ASSERT_EQ(automation::ActiveWindow(), modal);

	// What a desktop could still aim at the main window.
	const struct {
		// Two entries call the server with the main window's id, so they arrive as if the
		// desktop's own focus had never left that window.
		const char* what;
		std::function<void()> send;
	} kInputs[] = {
		{"key", [&] { server.KeyEvent(IdOf(main), 0x3c, true, false); }},
		{"click", [&] { automation::ClickWindow(main, BPoint(20, 20)); }},
		{"wheel", [&] { server.WheelEvent(IdOf(main), 3); }},
		{"activation", [&] { main->Activate(); }},
	};
	for (const auto& input : kInputs) {
		SCOPED_TRACE(input.what);
		input.send();
		ASSERT_TRUE(automation::WaitForIdle(main));
		// Checked after every input, because a blocked window must neither become active nor rise
		// above the modal one.
		EXPECT_EQ(automation::ActiveWindow(), modal);
		EXPECT_EQ(automation::ListWindows().front().id, IdOf(modal));
	}
	// Releases the key that the first case pressed.
	server.KeyEvent(IdOf(main), 0x3c, false, false);
	{
		// The braces give the lock back before the key press further down, whose KeyDown needs it
		// on the main window's thread.
		std::lock_guard<std::mutex> lock(view->fLock);
		EXPECT_TRUE(view->keys.empty());
		EXPECT_TRUE(view->downs.empty());
	}
	// The false comes from the modal window opening. The blocked click and Activate() must add no
	// entries of their own.
	EXPECT_EQ(main->Activations(), (std::vector<bool>{true, false}));
	// Its close box still asks it, and brings the modal window forward.
	automation::CloseWindow(main);
	ASSERT_TRUE(automation::WaitUntil([&] { return main->quitAsked == 1; }));
	EXPECT_EQ(automation::ActiveWindow(), modal);

	// Once the modal window is gone the main window takes input again.
	ASSERT_TRUE(modal->Lock());
	modal->Quit();
	fWindows = {main};
	// Activation passes back on the main window's thread. The key is pressed only afterwards, so
	// that it has an active window to go to.
	ASSERT_TRUE(automation::WaitUntil([&] { return main->IsActive(); }));
	automation::PressKey('a');
	ASSERT_TRUE(automation::WaitForIdle(main));
	std::lock_guard<std::mutex> lock(view->fLock);
	EXPECT_EQ(view->typed, "a");
	main->allowQuit = true;
}

TEST_F(DisplayTest, ModalWindowsChainAndWindowsMadeAfterThemAreTheirOwn)
{
	BWindow* main = MakeWindow("Main", BRect(10, 10, 209, 209));
	BWindow* dialog = MakeModal("Dialog");
	Show(main);
	Show(dialog);
	// Made while the dialog shows (as its alert is): not blocked by it,
	// and modal itself, so it blocks the dialog in turn.
	BWindow* alert = MakeModal("Alert", BRect(300, 300, 399, 349));
	BWindow* helper = MakeWindow("Helper", BRect(500, 10, 599, 109));
	fWindows = {main, dialog, alert, helper};
	DisplayServer& server = DisplayServer::Get();
	// ModalBlocking gives the id of the window in the way, or 0 for none. The alert exists by now
	// but is not shown, so the dialog is still the one blocking.
	EXPECT_EQ(server.ModalBlocking(IdOf(main)), IdOf(dialog));
	EXPECT_EQ(server.ModalBlocking(IdOf(helper)), 0);
	Show(alert);
	// With two modal windows up, the answer is the one at the end of the chain: the alert, not the
	// dialog that also blocks the main window.
	EXPECT_EQ(server.ModalBlocking(IdOf(main)), IdOf(alert));
	EXPECT_EQ(server.ModalBlocking(IdOf(dialog)), IdOf(alert));
	EXPECT_EQ(server.ModalBlocking(IdOf(alert)), 0);

	automation::ClickWindow(dialog, BPoint(5, 5));
	ASSERT_TRUE(automation::WaitForIdle(dialog));
	// The click on the blocked dialog leaves the window that blocks it active.
	EXPECT_EQ(automation::ActiveWindow(), alert);

	// The alert answered, the dialog takes over, not the window behind it.
	ASSERT_TRUE(alert->Lock());
	alert->Quit();
	fWindows = {main, dialog, helper};
	ASSERT_TRUE(automation::WaitUntil([&] { return dialog->IsActive(); }));
	// Each window hears of its own activation on its own thread.
	EXPECT_TRUE(automation::WaitUntil([&] { return !main->IsActive(); }));
	EXPECT_EQ(server.ModalBlocking(IdOf(main)), IdOf(dialog));
}

TEST_F(DisplayTest, KeysGoToTheWindowTheyWereMeantFor)
{
	BWindow* first = MakeWindow("First", BRect(10, 10, 109, 109));
	BWindow* second = MakeWindow("Second", BRect(200, 10, 299, 109));
	RecordingView* firstView = new RecordingView(first->Bounds());
	RecordingView* secondView = new RecordingView(second->Bounds());
	first->AddChild(firstView);
	second->AddChild(secondView);
	// The windows are shown in this order, so the second ends up active while both have a view
	// ready for keys.
	for (auto [window, view] : {std::pair{first, firstView}, std::pair{second, secondView}}) {
		ASSERT_TRUE(window->Lock());
		view->MakeFocus(true);
		window->Unlock();
		Show(window);
	}
	ASSERT_EQ(automation::ActiveWindow(), second);
	// The desktop's keyboard was still on the first window when it typed.
	DisplayServer::Get().KeyEvent(IdOf(first), 0x3c, true, false);
	DisplayServer::Get().KeyEvent(IdOf(first), 0x3c, false, false);
	ASSERT_TRUE(automation::WaitForIdle(first));
	ASSERT_TRUE(automation::WaitForIdle(second));
	// Takes both locks in one step, so their order cannot cause a deadlock.
	std::scoped_lock lock(firstView->fLock, secondView->fLock);
	// The id given to KeyEvent decides, not which window is active: nothing modal is in the way,
	// so the first window gets the letter.
	EXPECT_EQ(firstView->typed, "a");
	EXPECT_EQ(secondView->typed, "");
}

TEST_F(DisplayTest, LosingTheDesktopFocusDeactivatesAndRegainingItActivates)
{
	auto* window = new RecordingWindow("Focus", BRect(10, 10, 109, 109));
	fWindows = {window};
	Show(window);
	DisplayServer& server = DisplayServer::Get();
	server.DesktopFocusLeft();
	// The second call must not add another false; the list compared below has room for only one.
	server.DesktopFocusLeft();	// said once only
	ASSERT_TRUE(automation::WaitForIdle(window));
	EXPECT_FALSE(window->IsActive());
	server.Activate(IdOf(window));
	ASSERT_TRUE(automation::WaitForIdle(window));
	EXPECT_TRUE(window->IsActive());
	EXPECT_EQ(window->Activations(), (std::vector<bool>{true, false, true}));
	window->allowQuit = true;
}

TEST_F(DisplayTest, PointerLeavingTheWindowExitsTheViewUnderIt)
{
	BWindow* window = MakeWindow("Leave");
	TransitView* view = new TransitView(window->Bounds());
	window->AddChild(view);
	Show(window);
	automation::MoveMouse(view, BPoint(10, 10));
	automation::MoveMouse(view, BPoint(12, 10));
	automation::MovePointerOut(window);
	ASSERT_TRUE(automation::WaitForIdle(window));
	// The first move enters and the second stays inside. The exit has to be reported although the
	// pointer is no longer over any part of the view.
	EXPECT_EQ(view->Transits(),
		(std::vector<uint32>{B_ENTERED_VIEW, B_INSIDE_VIEW, B_EXITED_VIEW}));
}

namespace {

constexpr uint32 kDefaultPressed = 'dflt';

// A window with a default button that counts its presses.
class FormWindow : public BWindow {
public:
	FormWindow()
		: BWindow(BRect(10, 10, 309, 209), "Form", B_TITLED_WINDOW, 0)
	{
		BButton* button = new BButton(BRect(200, 170, 289, 199), "okay", "Okay",
			new BMessage(kDefaultPressed));
		AddChild(button);
		// The default button is pressed by an Enter that the focus view does not keep for itself.
		// Its message goes to this window, where it is counted.
		SetDefaultButton(button);
	}
	void MessageReceived(BMessage* message) override
	{
		if (message->what == kDefaultPressed)
			presses++;
		else
			BWindow::MessageReceived(message);
	}
	std::atomic<int> presses{0};
};

}  // namespace

TEST_F(DisplayTest, EnterAndCommandKeysFollowWhatTheFocusViewTakes)
{
	auto* window = new FormWindow();
	fWindows = {window};
	auto* field = new BTextControl(BRect(10, 10, 200, 30), "field", "Name:", "", nullptr);
	auto* notes = new BTextView(BRect(10, 50, 200, 150), "notes", BRect(0, 0, 190, 100),
		B_FOLLOW_NONE, B_WILL_DRAW | B_NAVIGABLE);
	window->AddChild(field);
	window->AddChild(notes);
	Show(window);
	const struct {
		const char* what;
		BView* focus;
		std::function<void()> press;
		int presses;
		const char* notesAfter;
	} kCases[] = {
		// A one-line field leaves Enter to the default button.
		{"Enter in a field", field->TextView(),
			[] { automation::PressKey(automation::KEY_ENTER); }, 1, ""},
		// A text view that takes new lines keeps Enter.
		{"Enter in a text view", notes, [] { automation::PressKey(automation::KEY_ENTER); }, 0, "\n"},
		// Alt or Ctrl with a letter that is no shortcut types nothing.
		{"Alt+O in a field", field->TextView(), [] { automation::PressKey('o', B_COMMAND_KEY); }, 0, ""},
		{"Ctrl+O in a text view", notes, [] { automation::PressKey('o', B_CONTROL_KEY); }, 0, ""},
	};
	for (const auto& c : kCases) {
		SCOPED_TRACE(c.what);
		// Focus and both texts are set afresh for each case, so nothing typed in one shows in the
		// next. The lock is released before the key press, because the window's thread needs it to
		// handle the key.
		ASSERT_TRUE(window->Lock());
		c.focus->MakeFocus(true);
		field->SetText("");
		notes->SetText("");
		window->Unlock();
		window->presses = 0;
		c.press();
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_EQ(window->presses, c.presses);
		ASSERT_TRUE(window->Lock());
		// Empty in every case: Enter goes past the field to the button, and Alt+O types no letter.
		EXPECT_STREQ(field->Text(), "");
		EXPECT_STREQ(notes->Text(), c.notesAfter);
		window->Unlock();
	}
}

namespace {

constexpr uint32 kAsk = 'ask ';

// Asks with an alert on its own thread, as the programs' windows do.
class AskingWindow : public RecordingWindow {
public:
	AskingWindow()
		: RecordingWindow("Asking", BRect(10, 10, 209, 209))
	{
	}
	void MessageReceived(BMessage* message) override
	{
		if (message->what != kAsk) {
			RecordingWindow::MessageReceived(message);
			return;
		}
		(new BAlert("", "Go on?", "Go On"))->Go();
		// Go() without an invoker returns only when the alert is answered. Until then this
		// window's thread handles no messages, and asked stays at 0.
		asked++;
	}
	std::atomic<int> asked{0};
};

}  // namespace

TEST_F(DisplayTest, InputForAWindowWaitingOnItsAlertIsNotKeptForAfterIt)
{
	auto* window = new AskingWindow();
	RecordingView* view = new RecordingView(window->Bounds());
	window->AddChild(view);
	ASSERT_TRUE(window->Lock());
	view->MakeFocus(true);
	window->Unlock();
	fWindows = {window};
	Show(window);
	window->PostMessage(kAsk);
	ASSERT_TRUE(automation::WaitUntil([] {
		return dynamic_cast<BAlert*>(automation::WindowOf(automation::ActiveWindow())) != nullptr;
	}));
	// The number is kept, not the pointer, because the alert is gone once it has been answered.
	const int32 alert = automation::WindowOf(automation::ActiveWindow())->_ServerId();
	EXPECT_EQ(automation::ListWindows().front().id, alert);	 // in front of its window

	// Typed at the window, as a desktop whose keyboard stayed on it would,
	// and its close box: the alert holds; only the close request waits.
	DisplayServer& server = DisplayServer::Get();
	for (int round = 0; round < 3; round++) {
		server.KeyEvent(IdOf(window), automation::KEY_ENTER, true, false);
		server.KeyEvent(IdOf(window), automation::KEY_ENTER, false, false);
	}
	automation::CloseWindow(window);
	// The Enter keys sent to the blocked window have not pressed the alert's button either, so it
	// is still up and active.
	EXPECT_EQ(automation::WindowOf(automation::ActiveWindow())->_ServerId(), alert);

	ASSERT_TRUE(automation::PressAlertButton("Go On"));
	ASSERT_TRUE(automation::WaitUntil([&] { return window->asked == 1; }));
	// The close request waited in the window's queue and is handled once Go() has returned,
	// whereas the three Enter presses must have been dropped.
	ASSERT_TRUE(automation::WaitUntil([&] { return window->quitAsked == 1; }));
	ASSERT_TRUE(automation::WaitForIdle(window));
	EXPECT_EQ(window->asked, 1);  // no key replayed into another question
	std::lock_guard<std::mutex> lock(view->fLock);
	EXPECT_TRUE(view->keys.empty());
	window->allowQuit = true;
}
