/*
 * Plays a user at a real window with synthetic keys, clicks and wheel turns, and checks what text
 * views, text fields, buttons and scroll bars make of them. A test builds its views, shows the
 * window when input or drawing is involved, sends the input, calls Idle() so that the window's
 * thread has caught up, and then compares text, focus, clipboard, message codes or pixels. Changes
 * made straight to a view happen under the window lock, since the window's thread works on the
 * same view. Several tests run a table of cases over one window, so the order of rows and the
 * state reset between them matter.
 */
#include "ScenarioFixture.h"

#include <app/Clipboard.h>
#include <interface/Button.h>
#include <interface/TextControl.h>
#include <interface/ScrollBar.h>
#include <interface/ScrollView.h>
#include <interface/TextView.h>

#include <functional>
#include <string>

#include <support/TypeConstants.h>

namespace {

// The text is copied while the lock is held, because Text() points into the view's own buffer and
// the window's thread may change that on the next key.
std::string TextOf(BWindow* window, BTextView* view)
{
	window->Lock();
	std::string text = view->Text();
	window->Unlock();
	return text;
}

}  // namespace

TEST_F(ScenarioTest, TypingIntoATextView)
{
	MakeWindow("Typing");
	BTextView* text = new BTextView(BRect(10, 10, 200, 100), "text", BRect(0, 0, 190, 90),
		B_FOLLOW_NONE, B_WILL_DRAW | B_NAVIGABLE);
	fWindow->AddChild(text);
	Show();
	automation::Click(text, BPoint(5, 5));
	ASSERT_TRUE(automation::TypeText("Hello, World!"));
	Idle();
	EXPECT_EQ(TextOf(fWindow, text), "Hello, World!");

	// Backspace, caret moves and a selection made with Shift.
	automation::PressKey(automation::KEY_BACKSPACE);
	// Backspace has left "Hello, World" with the caret at 12. Left moves it to 11, before the d,
	// and two Shift+Left select 9 to 11, the "rl", which "ZZ" then replaces.
	automation::PressKey(automation::KEY_LEFT);
	automation::PressKey(automation::KEY_LEFT, B_SHIFT_KEY);
	automation::PressKey(automation::KEY_LEFT, B_SHIFT_KEY);
	automation::TypeText("ZZ");
	Idle();
	EXPECT_EQ(TextOf(fWindow, text), "Hello, WoZZd");

	// SelectAll() is called from the test's thread and not through a key, so it needs the lock.
	// The typing after it replaces the whole selection, and the newline in it makes the second
	// line counted below.
	ASSERT_TRUE(fWindow->Lock());
	text->SelectAll();
	fWindow->Unlock();
	automation::TypeText("x\ny");
	Idle();
	EXPECT_EQ(TextOf(fWindow, text), "x\ny");
	ASSERT_TRUE(fWindow->Lock());
	EXPECT_EQ(text->CountLines(), 2);
	fWindow->Unlock();
}

TEST_F(ScenarioTest, TextViewLimitsAndReadOnlyMode)
{
	MakeWindow("Limits");
	BTextView* text = new BTextView(BRect(10, 10, 200, 100), "text", BRect(0, 0, 190, 90),
		B_FOLLOW_NONE, B_WILL_DRAW | B_NAVIGABLE);
	fWindow->AddChild(text);
	ASSERT_TRUE(fWindow->Lock());
	text->SetMaxBytes(4);
	text->DisallowChar('q');
	// No click follows here, so the view must be given the focus by hand or the typed keys would
	// not reach it.
	text->MakeFocus(true);
	fWindow->Unlock();
	Show();
	// The beep count runs on and is not reset, so the test compares the difference from this
	// starting value.
	const int32 beeps = automation::BeepCount();
	automation::TypeText("abqcdef");
	Idle();
	EXPECT_EQ(TextOf(fWindow, text), "abcd");
	// The refused q and the two letters beyond the limit beeped.
	EXPECT_EQ(automation::BeepCount() - beeps, 3);

	ASSERT_TRUE(fWindow->Lock());
	text->MakeEditable(false);
	fWindow->Unlock();
	automation::TypeText("zz");
	// With four bytes in the view the limit alone would keep "zz" out. Backspace is the key that
	// shows editing is off, as it would otherwise leave "abc".
	automation::PressKey(automation::KEY_BACKSPACE);
	Idle();
	EXPECT_EQ(TextOf(fWindow, text), "abcd");
}

TEST_F(ScenarioTest, WordWrapBreaksBetweenWords)
{
	MakeWindow("Wrap");
	// A BRect includes both its edges, so a text rect from 0 to 99 is 100 pixels wide, the width
	// each wrapped line is held to below.
	BTextView* text = new BTextView(BRect(10, 10, 109, 200), "text", BRect(0, 0, 99, 190),
		B_FOLLOW_NONE, B_WILL_DRAW);
	fWindow->AddChild(text);
	ASSERT_TRUE(fWindow->Lock());
	text->SetText("one two three four five six seven eight nine ten");
	const int32 wrapped = text->CountLines();
	for (int32 i = 1; i < wrapped; i++) {
		int32 start = text->OffsetAt(BPoint(0, text->LineHeight() * i + 1));
		EXPECT_EQ(text->ByteAt(start - 1), ' ') << "line " << i;
		EXPECT_LE(text->LineWidth(i - 1), 100.0f);
	}
	// The text holds no newline, so without wrapping it is one line. The wrapped count was taken
	// earlier because this call changes the layout.
	text->SetWordWrap(false);
	EXPECT_EQ(text->CountLines(), 1);
	fWindow->Unlock();
	// At least three lines guarantee that the loop above checked two breaks or more and did not
	// pass by having nothing to do.
	EXPECT_GT(wrapped, 2);
}

TEST_F(ScenarioTest, TabMovesBetweenFields)
{
	MakeWindow("Fields");
	auto* first = new BTextControl(BRect(10, 10, 200, 30), "first", "First:", "", nullptr);
	auto* second = new BTextControl(BRect(10, 40, 200, 60), "second", "Second:", "", nullptr);
	// The button gets no target of its own, so its message goes to the window it is attached to,
	// where Codes() picks it up.
	auto* button = new BButton(BRect(10, 70, 90, 95), "ok", "OK", new BMessage('okay'));
	fWindow->AddChild(first);
	fWindow->AddChild(second);
	fWindow->AddChild(button);
	Show();
	automation::Click(first, BPoint(100, 10));
	automation::TypeText("Ada");
	automation::PressKey(automation::KEY_TAB);
	automation::TypeText("Lovelace");
	Idle();
	EXPECT_STREQ(first->Text(), "Ada");
	EXPECT_STREQ(second->Text(), "Lovelace");

	automation::PressKey(automation::KEY_TAB);
	Idle();
	EXPECT_EQ(fWindow->CurrentFocus(), button);
	automation::PressKey(automation::KEY_SPACE);  // a focused button takes Space
	automation::PressKey(automation::KEY_TAB);	  // wraps round
	Idle();
	// The focus inside a text control is held by its inner text view, not by the control, so that
	// is what CurrentFocus() is compared with.
	EXPECT_EQ(fWindow->CurrentFocus(), first->TextView());
	// Shift+Tab goes the other way round the ring: from the first field back to the last, the
	// button.
	automation::PressKey(automation::KEY_TAB, B_SHIFT_KEY);
	Idle();
	EXPECT_EQ(fWindow->CurrentFocus(), button);
	// One code only: Space pressed the button once, and none of the Tabs passing over it invoked
	// it.
	EXPECT_EQ(fWindow->Codes(), std::vector<uint32>{'okay'});
}

TEST_F(ScenarioTest, TextControlInvokesOnEnterAndDefaultButtonOtherwise)
{
	MakeWindow("Enter");
	auto* name = new BTextControl(BRect(10, 10, 200, 30), "name", "Name:", "x",
		new BMessage('name'));
	auto* button = new BButton(BRect(10, 70, 90, 95), "ok", "OK", new BMessage('okay'));
	fWindow->AddChild(name);
	fWindow->AddChild(button);
	ASSERT_TRUE(fWindow->Lock());
	// The default button has to be set after it is in the window and under the lock. While it is
	// set, Enter in the name field must give 'okay' and not the field's own 'name'.
	fWindow->SetDefaultButton(button);
	EXPECT_TRUE(button->IsDefault());
	fWindow->Unlock();
	Show();
	// Enter goes to the default button wherever the focus is. A click puts
	// the caret where it is, here after the text.
	automation::Click(name, BPoint(180, 10));
	automation::TypeText("Bea");
	automation::PressKey(automation::KEY_ENTER);
	Idle();
	EXPECT_EQ(fWindow->Codes(), (std::vector<uint32>{'okay'}));

	ASSERT_TRUE(fWindow->Lock());
	// Without a default button the same key reaches the field, which sends its own message. The
	// codes add up over the test, so 'okay' from the first Enter still stands before 'name'.
	fWindow->SetDefaultButton(nullptr);
	fWindow->Unlock();
	automation::PressKey(automation::KEY_ENTER);
	Idle();
	EXPECT_EQ(fWindow->Codes(), (std::vector<uint32>{'okay', 'name'}));
	// The field began with "x" and the click put the caret behind it, so "Bea" was appended, and
	// neither Enter left a trace in the text.
	EXPECT_STREQ(name->Text(), "xBea");
}

TEST_F(ScenarioTest, CutCopyAndPasteGoThroughTheClipboard)
{
	MakeWindow("Clip");
	BTextView* text = new BTextView(BRect(10, 10, 200, 100), "text", BRect(0, 0, 190, 90),
		B_FOLLOW_NONE, B_WILL_DRAW | B_NAVIGABLE);
	fWindow->AddChild(text);
	ASSERT_TRUE(fWindow->Lock());
	text->SetText("copy me");
	text->MakeFocus(true);
	text->Select(0, 4);
	fWindow->Unlock();
	Show();
	automation::PressKey('c', B_COMMAND_KEY);	  // Alt+C
	// Right with a selection drops it and leaves the caret at its end, offset 4. Pasting there
	// gives "copy" + "copy" + " me"; with the selection still in place the paste would have
	// replaced it and changed nothing.
	automation::PressKey(automation::KEY_RIGHT);  // caret after "copy"
	automation::PressKey('v', B_CONTROL_KEY);	  // Ctrl works as well
	Idle();
	EXPECT_EQ(TextOf(fWindow, text), "copycopy me");

	automation::PressKey('a', B_COMMAND_KEY);
	automation::PressKey('x', B_COMMAND_KEY);
	Idle();
	EXPECT_EQ(TextOf(fWindow, text), "");
	// A second BClipboard object with the name "system" sees the same clipboard as the views, so
	// this checks what other code would get.
	BClipboard clipboard("system");
	ASSERT_TRUE(clipboard.Lock());
	const void* data = nullptr;
	ssize_t size = 0;
	ASSERT_EQ(clipboard.Data()->FindData("text/plain", B_MIME_TYPE, &data, &size), B_OK);
	// The bytes belong to the clipboard's message, so they are copied before Unlock(), and by
	// their size, as the data need not end in a zero.
	EXPECT_EQ(std::string(static_cast<const char*>(data), size_t(size)), "copycopy me");
	clipboard.Unlock();
}

TEST_F(ScenarioTest, TextViewInAScrollViewDrivesItsBar)
{
	MakeWindow("Comment");
	BTextView* text = new BTextView(BRect(10, 10, 200, 99), "text", BRect(3, 3, 187, 86),
		B_FOLLOW_NONE, B_WILL_DRAW | B_NAVIGABLE);
	// The scroll view takes the text view in as its child, so only the scroll view is added to the
	// window. The last two arguments ask for a vertical bar alone.
	BScrollView* scroll = new BScrollView("scroll", text, B_FOLLOW_NONE, 0, false, true);
	fWindow->AddChild(scroll);
	Show();
	BScrollBar* bar = scroll->ScrollBar(B_VERTICAL);
	auto range = [&] {
		float min = 0, max = 0;
		bar->GetRange(&min, &max);
		return max;
	};
	EXPECT_EQ(range(), 0);

	// Thirty typed lines: the bar covers them, and the caret on the last
	// one stays in sight, the bar showing where the text is.
	auto caretInSight = [&] {
		// The caret's line must lie wholly in the view. The + 1 is there because bottom is the
		// last row inside: bounds from 0 to 89 are 90 pixels high, and a line ending at 90 still
		// fits.
		const BPoint caret = text->PointAt(text->TextLength());
		return caret.y >= text->Bounds().top
			&& caret.y + text->LineHeight() <= text->Bounds().bottom + 1
			&& bar->Value() == text->Bounds().top;
	};
	automation::Click(text, BPoint(5, 5));
	// Twenty-nine lines end in a newline and the thirtieth does not, so there is no empty line
	// after "last".
	for (int i = 0; i < 30; i++)
		ASSERT_TRUE(automation::TypeText(i < 29 ? "line\n" : "last"));
	Idle();
	ASSERT_TRUE(fWindow->Lock());
	EXPECT_EQ(range(), 3 + 30 * text->LineHeight() + 3 - 90);
	EXPECT_LT(bar->Proportion(), 0.25f);
	EXPECT_TRUE(caretInSight());
	fWindow->Unlock();

	// The wheel scrolls it back up, and typing brings the caret back.
	automation::ScrollWheel(text, automation::Center(text), -100);
	Idle();
	// The wheel turn is longer than the way back, so this also checks that scrolling stops at the
	// top and does not go below 0.
	EXPECT_EQ(text->Bounds().top, 0);
	EXPECT_EQ(bar->Value(), 0);
	// The wheel moved the view but not the caret, which is still behind "last". The typed
	// character goes there and pulls the view down again.
	automation::TypeText("!");
	Idle();
	ASSERT_TRUE(fWindow->Lock());
	EXPECT_GT(text->Bounds().top, 0);
	EXPECT_TRUE(caretInSight());
	fWindow->Unlock();

	// Emptied, the text needs no scrolling any more.
	ASSERT_TRUE(fWindow->Lock());
	text->SetText("short");
	EXPECT_EQ(range(), 0);
	EXPECT_EQ(text->Bounds().top, 0);
	fWindow->Unlock();
}

namespace {

// Replaces what is on the system clipboard with plain text. Clear(), AddData() and Commit() must
// run in this order under one lock, as Commit() is what publishes the new contents. A failed
// ASSERT leaves this helper but not the test that called it.
void PutOnClipboard(const std::string& text)
{
	BClipboard clipboard("system");
	ASSERT_TRUE(clipboard.Lock());
	clipboard.Clear();
	clipboard.Data()->AddData("text/plain", B_MIME_TYPE, text.data(), ssize_t(text.size()));
	clipboard.Commit();
	clipboard.Unlock();
}

}  // namespace

// A paste keeps what typing keeps: refused characters stay out, the limit
// cuts it, and either beeps once; the caret ends after what went in.
TEST_F(ScenarioTest, APasteKeepsTheRulesOfTyping)
{
	// One paste at the end of the text in before, under the limit and the refused characters
	// given. The beeps are those of the paste alone, one however many characters are dropped:
	// "cqdq" loses two and beeps once.
	struct Case {
		const char* what;
		int32 maxBytes;
		const char* disallowed;
		const char* before;
		const char* pasted;
		const char* after;
		int32 beeps;
	} cases[] = {
		{"within the rules", 10, "", "ab", "cd", "abcd", 0},
		{"cut at the limit", 4, "", "ab", "cdef", "abcd", 1},
		{"refused characters left out", 10, "q", "ab", "cqdq", "abcd", 1},
		{"nothing room for", 2, "", "ab", "cd", "ab", 1},
	};
	MakeWindow("Paste");
	BTextView* text = new BTextView(BRect(10, 10, 200, 100), "text", BRect(0, 0, 190, 90),
		B_FOLLOW_NONE, B_WILL_DRAW | B_NAVIGABLE);
	fWindow->AddChild(text);
	Show();
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		ASSERT_TRUE(fWindow->Lock());
		text->SetMaxBytes(c.maxBytes);
		// The cases share one view, so every letter is allowed again first; otherwise the q
		// refused in one row would stay refused in the next.
		for (char q = 'a'; q <= 'z'; q++)
			text->AllowChar(uint32(q));
		for (const char* q = c.disallowed; *q != '\0'; q++)
			text->DisallowChar(uint32(*q));
		text->SetText(c.before);
		text->MakeFocus(true);
		// An empty selection at the end is the caret, so the paste adds to the text and replaces
		// nothing.
		text->Select(text->TextLength(), text->TextLength());
		fWindow->Unlock();
		PutOnClipboard(c.pasted);
		const int32 beeps = automation::BeepCount();
		automation::PressKey('v', B_COMMAND_KEY);
		Idle();
		EXPECT_EQ(TextOf(fWindow, text), c.after);
		EXPECT_EQ(automation::BeepCount() - beeps, c.beeps);
		automation::TypeText("z");
		Idle();
		const std::string typed = TextOf(fWindow, text);
		// A letter typed after the paste shows where the caret is, but only where there is room
		// for it. "abcd" with a limit of 10 becomes "abcdz"; with a limit of 4 the z is refused
		// and tells nothing.
		if (std::string(c.after).size() < size_t(c.maxBytes)) {
			EXPECT_EQ(typed, std::string(c.after) + "z") << "the caret follows the paste";
		}
	}
}

// The field that gives the focus away is drawn again, without its caret:
// one caret in a window, never two.
TEST_F(ScenarioTest, TheFieldThatLosesTheFocusLosesItsCaret)
{
	MakeWindow("Carets");
	auto* first = new BTextControl(BRect(10, 10, 200, 30), "first", "First:", "", nullptr);
	auto* second = new BTextControl(BRect(10, 40, 200, 60), "second", "Second:", "", nullptr);
	fWindow->AddChild(first);
	fWindow->AddChild(second);
	Show();
	BTextView* field = first->TextView();
	const rgb_color black = {0, 0, 0, 255};
	// Nothing is typed into the first field, so the black pixels inside its text view can only be
	// its caret.
	auto caretPixels = [&] { return automation::CountPixels(field, field->Bounds(), black); };
	// Declared outside the table because the last move fills it in and the window is closed after
	// the loop.
	BWindow* other = nullptr;
	struct Move {
		const char* how;
		std::function<void()> away;
		bool secondHasTheFocus;
	} moves[] = {
		{"Tab", [] { automation::PressKey(automation::KEY_TAB); }, true},
		{"a click", [&] { automation::Click(second, BPoint(150, 10)); }, true},
		{"another window shown over it", [&] {
			 other = new BWindow(BRect(300, 300, 399, 359), "Other", B_TITLED_WINDOW, 0);
			 other->Show();
			 // Activation arrives some time after Show(), so the move is finished only when the
			 // other window is the active one.
			 ASSERT_TRUE(automation::WaitUntil([&] { return automation::ActiveWindow() == other; }));
		 },
			false},
	};
	for (const Move& move : moves) {
		SCOPED_TRACE(move.how);
		// Each round starts by giving the focus back to the first field, whatever the move before
		// did with it.
		automation::Click(first, BPoint(150, 10));
		Idle();
		ASSERT_GT(caretPixels(), 0) << "the focused empty field shows its caret";
		move.away();
		Idle();
		EXPECT_EQ(caretPixels(), 0);
		ASSERT_TRUE(fWindow->Lock());
		EXPECT_EQ(second->TextView()->IsFocus(), move.secondHasTheFocus);
		fWindow->Unlock();
	}
	// The window is asked to quit by message, so it closes on its own thread. The two waits then
	// make sure that it is gone and that the first window is active again before the caret is
	// counted.
	BMessenger(other).SendMessage(B_QUIT_REQUESTED);
	ASSERT_TRUE(automation::WaitForWindowGone("Other"));
	ASSERT_TRUE(automation::WaitUntil([&] { return automation::ActiveWindow() == fWindow; }));
	Idle();
	EXPECT_GT(caretPixels(), 0) << "the caret comes back with the window's activation";
}

// A bar whose target is all in sight is drawn disabled, with no thumb over
// the dark trough; one with more to show has both.
TEST_F(ScenarioTest, AScrollBarWithEverythingInSightLooksDisabled)
{
	MakeWindow("Bars");
	BTextView* text = new BTextView(BRect(10, 10, 200, 99), "text", BRect(3, 3, 187, 86),
		B_FOLLOW_NONE, B_WILL_DRAW);
	BScrollView* scroll = new BScrollView("scroll", text, B_FOLLOW_NONE, 0, false, true);
	fWindow->AddChild(scroll);
	Show();
	BScrollBar* bar = scroll->ScrollBar(B_VERTICAL);
	// The colour looked for in the bar: the case expects a trough exactly when at least one pixel
	// has it.
	const rgb_color track = {200, 200, 200, 255};
	// A negative proportion leaves the bar as the text set it. Otherwise the case sets a range of
	// 0 to 80 and its own proportion, so that the last row has a range to scroll but a proportion
	// of 1, and the proportion must decide.
	struct Case {
		const char* what;
		int lines;
		float proportion;  // set after the text, as a list does for its rows
		bool trough;
	} cases[] = {
		{"one line", 1, -1, false},
		{"forty lines", 40, -1, true},
		{"a range but everything in sight", 1, 1, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		std::string content;
		for (int i = 0; i < c.lines; i++)
			content += "line\n";
		ASSERT_TRUE(fWindow->Lock());
		text->SetText(content.c_str());
		if (c.proportion >= 0) {
			bar->SetRange(0, 80);
			bar->SetProportion(c.proportion);
		}
		fWindow->Unlock();
		Idle();
		EXPECT_EQ(automation::CountPixels(bar, bar->Bounds(), track) > 0, c.trough);
	}
	ASSERT_TRUE(fWindow->Lock());
	// The last case is still in force, so the range reaches 80 and the value could move. It starts
	// at 0, and the click near the lower end must leave it there.
	bar->SetValue(0);
	fWindow->Unlock();
	automation::Click(bar, BPoint(7, bar->Bounds().bottom - 3));
	Idle();
	EXPECT_EQ(bar->Value(), 0) << "its arrows scroll nothing";
}

namespace {

// A text view that remembers the area it was last asked to draw.
class UpdateRecordingText : public BTextView {
public:
	UpdateRecordingText(BRect frame, BRect textRect)
		: BTextView(frame, "text", textRect, B_FOLLOW_NONE, B_WILL_DRAW | B_NAVIGABLE)
	{
	}

	// Adds up the areas of all Draw() calls since the last TakeDrawn(). The first is taken as it
	// is, because an empty BRect has its corner at 0, 0 and joining it would stretch the area to
	// the view's top left.
	void Draw(BRect update) override
	{
		fDrawn = fDrawn.IsValid() ? (fDrawn | update) : update;
		BTextView::Draw(update);
	}

	// Hands over the area and starts afresh. Call it with the window locked, as Draw() changes the
	// same field on the window's thread.
	BRect TakeDrawn()
	{
		BRect drawn = fDrawn;
		fDrawn = BRect();
		return drawn;
	}

private:
	// Invalid as long as nothing has been drawn.
	BRect fDrawn;
};

}  // namespace

// A key redraws the lines it changed and the caret's, not the whole view:
// a line break or a longer run changes what follows, and that is redrawn too.
TEST_F(ScenarioTest, AKeyRedrawsOnlyTheLinesItChanges)
{
	MakeWindow("Lines");
	UpdateRecordingText* text = new UpdateRecordingText(BRect(10, 10, 200, 180),
		BRect(2, 2, 188, 168));
	fWindow->AddChild(text);
	ASSERT_TRUE(fWindow->Lock());
	text->SetText("zero\none\ntwo\nthree\nfour\nfive\nsix\n");
	text->MakeFocus(true);
	const int32 twoEnds = text->OffsetAt(BPoint(150, 2 + 2 * text->LineHeight() + 1));
	text->Select(twoEnds, twoEnds);
	const float line = text->LineHeight();
	fWindow->Unlock();
	Show();
	struct Case {
		const char* what;
		std::function<void()> key;
		int32 firstLine;
		int32 lastLine;	 // -1: to the bottom
	} cases[] = {
		{"a letter", [] { automation::TypeText("s"); }, 2, 2},
		{"backspace", [] { automation::PressKey(automation::KEY_BACKSPACE); }, 2, 2},
		{"the caret along its line", [] { automation::PressKey(automation::KEY_LEFT); }, 2, 2},
		{"the caret to the next line", [] { automation::PressKey(automation::KEY_DOWN); }, 2, 3},
		{"a new line", [] { automation::PressKey(automation::KEY_ENTER); }, 3, -1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		ASSERT_TRUE(fWindow->Lock());
		// Throws away what was drawn before the key, so that only the key's own redrawing is
		// measured.
		text->TakeDrawn();
		fWindow->Unlock();
		c.key();
		Idle();
		ASSERT_TRUE(fWindow->Lock());
		const BRect drawn = text->TakeDrawn();
		const BRect bounds = text->Bounds();
		fWindow->Unlock();
		ASSERT_TRUE(drawn.IsValid());
		EXPECT_GE(drawn.top, 2 + c.firstLine * line - 1);
		if (c.lastLine >= 0)
			EXPECT_LE(drawn.bottom, 2 + (c.lastLine + 1) * line);
		else
			EXPECT_EQ(drawn.bottom, bounds.bottom);
	}
}
