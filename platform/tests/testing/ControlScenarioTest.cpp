/*
 * Drives controls, alerts and text fields with simulated mouse and key input, then checks values,
 * the messages the window received, the pixels shown and the answers of alerts. The control tests
 * build their views, show the window, send input and call Idle() before looking at the result,
 * because input is handled apart from the test's thread. Changes to views already shown are made
 * with the window locked. An alert's Go() blocks until it is answered, so it mostly runs on a
 * second thread while the test finds the alert and answers it.
 */
#include "ScenarioFixture.h"

#include <app/Application.h>
#include <interface/Alert.h>
#include <interface/Button.h>
#include <interface/CheckBox.h>
#include <interface/ListView.h>
#include <interface/MenuBar.h>
#include <interface/MenuField.h>
#include <interface/MenuItem.h>
#include <interface/PopUpMenu.h>
#include <interface/RadioButton.h>
#include <interface/ScrollBar.h>
#include <interface/StringItem.h>
#include <interface/TextControl.h>
#include <interface/TextView.h>
#include <server/DisplayServer.h>

#include <csignal>
#include <future>
#include <vector>
#include <thread>

TEST_F(ScenarioTest, ButtonsCheckBoxesAndRadioButtons)
{
	MakeWindow("Controls");
	// Each control sends a code of its own, so the list of received codes shows both who sent and
	// in what order.
	auto* button = new BButton(BRect(10, 10, 90, 35), "go", "Go", new BMessage('go  '));
	auto* check = new BCheckBox(BRect(10, 40, 150, 58), "sound", "Sound", new BMessage('snd '));
	auto* linear = new BRadioButton(BRect(10, 60, 150, 78), "linear", "Linear",
		new BMessage('lin '));
	auto* random = new BRadioButton(BRect(10, 80, 150, 98), "random", "Random",
		new BMessage('rnd '));
	for (BView* v : std::vector<BView*>{button, check, linear, random})
		fWindow->AddChild(v);
	Show();

	automation::Click(button, automation::Center(button));
	// Points are in the view's own coordinates: this one lies near the left edge of the check box,
	// wherever that sits in the window.
	automation::Click(check, BPoint(5, 8));
	automation::Click(linear, BPoint(5, 8));
	automation::Click(random, BPoint(5, 8));
	Idle();
	EXPECT_EQ(fWindow->Codes(), (std::vector<uint32>{'go  ', 'snd ', 'lin ', 'rnd '}));
	EXPECT_EQ(check->Value(), B_CONTROL_ON);
	EXPECT_EQ(linear->Value(), B_CONTROL_OFF);	// one on per parent
	EXPECT_EQ(random->Value(), B_CONTROL_ON);
	int32 value = -1;
	// The second message is the check box's, and it carries the value after the click. The -1 set
	// before makes a missing field fail the check.
	fWindow->Received()[1].FindInt32("be:value", &value);
	EXPECT_EQ(value, B_CONTROL_ON);

	// A press released outside, and a disabled control, do nothing.
	automation::MouseDown(button, BPoint(5, 5));
	// The button is only 80 wide, so x 200 is outside it and the press is dropped.
	automation::MouseUp(button, BPoint(200, 5));
	ASSERT_TRUE(fWindow->Lock());
	check->SetEnabled(false);
	fWindow->Unlock();
	automation::Click(check, BPoint(5, 8));
	Idle();
	// Still the four codes from before: neither the abandoned press nor the click on the disabled
	// box added one.
	EXPECT_EQ(fWindow->Codes().size(), 4u);
	EXPECT_EQ(check->Value(), B_CONTROL_ON);
}

TEST_F(ScenarioTest, SpaceAndEnterDoWhatAClickDoes)
{
	enum Kind {
		kCheck,
		kRadio
	};
	enum Action {
		kSpace,
		kEnter,
		kClick,
		kClickReleasedOutside
	};
	// Each case gives the value before and after one action, and whether the control's message
	// must reach the window. Value and message are checked apart because a radio button that is
	// already on keeps its value and must send nothing.
	struct Case {
		const char* name;
		Kind kind;
		int32 before;
		bool enabled;
		Action action;
		int32 after;
		bool sends;
	};
	const Case cases[] = {
		{"Space turns a check box on", kCheck, B_CONTROL_OFF, true, kSpace, B_CONTROL_ON, true},
		{"Enter turns it off", kCheck, B_CONTROL_ON, true, kEnter, B_CONTROL_OFF, true},
		{"a disabled one ignores keys", kCheck, B_CONTROL_OFF, false, kSpace, B_CONTROL_OFF, false},
		{"a press let go outside", kCheck, B_CONTROL_OFF, true, kClickReleasedOutside,
			B_CONTROL_OFF, false},
		{"Space turns a radio button on", kRadio, B_CONTROL_OFF, true, kSpace, B_CONTROL_ON, true},
		{"Space on a radio button that is on", kRadio, B_CONTROL_ON, true, kSpace, B_CONTROL_ON,
			false},
		{"a click on a radio button that is on", kRadio, B_CONTROL_ON, true, kClick,
			B_CONTROL_ON, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		MakeWindow(c.name);
		// The cast gives both branches a common type; two pointers to sibling classes would not
		// compile in a conditional expression.
		BControl* control = c.kind == kCheck
			? static_cast<BControl*>(new BCheckBox(BRect(10, 10, 150, 28), "c", "Choice",
				new BMessage('chos')))
			: new BRadioButton(BRect(10, 10, 150, 28), "c", "Choice", new BMessage('chos'));
		// A second radio button, on unless the first one is, to show the group.
		auto* other = new BRadioButton(BRect(10, 40, 150, 58), "o", "Other", nullptr);
		fWindow->AddChild(control);
		fWindow->AddChild(other);
		control->SetValue(c.before);
		// A pair of radio buttons starts with exactly one on. Beside a check box the other button
		// starts on too, which is harmless since the two do not form a group.
		other->SetValue(c.kind == kRadio && c.before == B_CONTROL_ON ? B_CONTROL_OFF
																	 : B_CONTROL_ON);
		control->SetEnabled(c.enabled);
		Show();
		ASSERT_TRUE(fWindow->Lock());
		// Keys go to the view with the focus, so the disabled control gets it as well: its case
		// then shows that it ignores Space, not that the key went elsewhere.
		control->MakeFocus(true);
		fWindow->Unlock();
		switch (c.action) {
			case kSpace: automation::PressKey(automation::KEY_SPACE); break;
			case kEnter: automation::PressKey(automation::KEY_ENTER); break;
			case kClick: automation::Click(control, BPoint(5, 8)); break;
			case kClickReleasedOutside:
				automation::MouseDown(control, BPoint(5, 8));
				// The control is 18 high, so y 40 is below it. The point lies over the other
				// button, which must not react to a press it did not get.
				automation::MouseUp(control, BPoint(5, 40));
				break;
		}
		Idle();
		EXPECT_EQ(control->Value(), c.after);
		// Setting the values before the window was shown must not have sent anything either, or
		// the code would turn up here in the cases that send nothing.
		EXPECT_EQ(fWindow->Codes(), c.sends ? std::vector<uint32>{'chos'} : std::vector<uint32>{});
		if (c.kind == kRadio) {
			// The other button always holds the opposite value, so turning one on has turned its
			// neighbour off.
			EXPECT_EQ(other->Value(), c.after == B_CONTROL_ON ? B_CONTROL_OFF : B_CONTROL_ON);
		}
		// Each case makes its own window, so the fixture's cleanup is run by hand at the end of
		// each round. Clearing the pointer keeps the next round and the cleanup after the test
		// from working with the old window.
		TearDown();
		fWindow = nullptr;
	}
}

namespace {

// The darkest pixel the window shows over a view's area (view coordinates).
rgb_color DarkestPixel(BView* view, BRect area)
{
	// The lock covers only the conversion of the area and is given back before the pixels are
	// read.
	BWindow* window = view->Window();
	window->Lock();
	const BRect shown = view->ConvertToWindow(area);
	window->Unlock();
	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	// If nothing can be read the answer is white, which cannot pass for a dark mark: the grey test
	// below then fails at its upper bound.
	if (!automation::ReadPixels(window, shown, &pixels, &width, &height) || pixels.empty())
		return {255, 255, 255, 0};
	// Brightness is the plain sum of red, green and blue, and the top byte is left out. A pixel of
	// 0x989898 gives 3 * 152 = 456.
	auto sum = [](uint32 p) { return (p >> 16 & 0xff) + (p >> 8 & 0xff) + (p & 0xff); };
	uint32 darkest = pixels[0];
	for (uint32 p : pixels) {
		if (sum(p) < sum(darkest))
			darkest = p;
	}
	return {uint8(darkest >> 16), uint8(darkest >> 8), uint8(darkest), 255};
}

}  // namespace

// Label, marks and frames of a disabled control are one grey, the one the
// menus show: nothing of a disabled control is drawn darker.
TEST_F(ScenarioTest, DisabledControlsAreOneGrey)
{
	MakeWindow("Disabled");
	auto* bar = new BMenuBar(BRect(0, 0, 299, 19), "bar");
	bar->AddItem(new BMenuItem("Hill", nullptr));
	auto* button = new BButton(BRect(10, 24, 90, 46), "button", "Hill", nullptr);
	auto* check = new BCheckBox(BRect(100, 24, 190, 42), "check", "Hill", nullptr);
	auto* radio = new BRadioButton(BRect(200, 24, 290, 42), "radio", "Hill", nullptr);
	auto* text = new BTextControl(BRect(10, 52, 290, 72), "text", "Hill", "", nullptr);
	text->SetDivider(60);
	auto* menu = new BPopUpMenu("pick");
	menu->AddItem(new BMenuItem("Hill", nullptr));
	auto* field = new BMenuField(BRect(10, 78, 290, 98), "field", "Hill", menu);
	field->SetDivider(60);
	auto* list = new BListView(BRect(10, 104, 140, 124), "list");
	// The item lives on the stack while the list holds a pointer to it, so it has to be taken out
	// of the list before the test returns.
	BStringItem item("Hill");
	item.SetEnabled(false);
	list->AddItem(&item);
	// Minimum and maximum are both 0: with nothing to scroll, the bar should look disabled without
	// being told so.
	auto* scroll = new BScrollBar(BRect(150, 104, 290, 117), "scroll", nullptr, 0, 0,
		B_HORIZONTAL);
	// Both are switched on so that their marks are drawn and measured as well.
	check->SetValue(B_CONTROL_ON);
	radio->SetValue(B_CONTROL_ON);
	for (BView* v : std::vector<BView*>{bar, button, check, radio, text, field, list, scroll})
		fWindow->AddChild(v);
	bar->ItemAt(0)->SetEnabled(false);
	for (BControl* c : std::vector<BControl*>{button, check, radio, text})
		c->SetEnabled(false);
	field->SetEnabled(false);
	Show();

	ASSERT_TRUE(fWindow->Lock());
	const BRect barItem = bar->ItemAt(0)->Frame();
	const BRect listItem = list->ItemFrame(0);
	fWindow->Unlock();
	// The label areas stop at 55, short of the divider at 60, so the frame and contents of the
	// field next to them are not measured.
	const struct {
		const char* name;
		BView* view;
		BRect area;	 // invalid: the whole view
	} cases[] = {
		{"menu bar item", bar, barItem},
		{"button", button, BRect()},
		{"check box", check, BRect()},
		{"radio button", radio, BRect()},
		{"text control label", text, BRect(0, 0, 55, 19)},
		{"menu field label", field, BRect(0, 0, 55, 19)},
		{"list item", list, listItem},
		{"scroll bar without range", scroll, BRect()},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		ASSERT_TRUE(fWindow->Lock());
		const BRect area = c.area.IsValid() ? c.area : c.view->Bounds();
		fWindow->Unlock();
		// Smoothed text may cover no pixel whole, so a label alone comes out a shade paler.
		const rgb_color darkest = DarkestPixel(c.view, area);
		// Equal channels make it a grey. The bounds then allow a few shades around 152, so a mark
		// that is darker fails as surely as one that is too pale.
		EXPECT_TRUE(darkest.red == darkest.green && darkest.green == darkest.blue);
		EXPECT_GE(darkest.red, 150);
		EXPECT_LE(darkest.red, 154);
	}
	ASSERT_TRUE(fWindow->Lock());
	// Done under the lock because the window is still open and may draw the list at any moment.
	list->RemoveItem(&item);
	fWindow->Unlock();
}

namespace {

// Runs an alert's Go() on a thread of its own, as a program's window would.
std::future<int32> GoLater(const char* text, const char* b0, const char* b1,
	const char* b2, alert_type type)
{
	// Made on the thread that runs it: a new window belongs to its maker until shown.
	return std::async(std::launch::async, [=] {
		// The capture copies the pointers, not the texts, so the strings must outlive the thread.
		// The callers pass literals, which do.
		return (new BAlert("", text, b0, b1, b2, B_WIDTH_AS_USUAL, type))->Go();
	});
}

}  // namespace

TEST_F(ScenarioTest, AlertsReturnTheChosenButton)
{
	struct Case {
		alert_type type;
		const char* press;	// nullptr: Enter
		int32 expected;
	};
	// The result is the button's index from the left, starting at 0.
	const Case cases[] = {
		{B_INFO_ALERT, "Cancel", 0},
		{B_WARNING_ALERT, "Continue", 1},
		{B_STOP_ALERT, nullptr, 2},	 // Enter picks the last button
	};
	for (const Case& c : cases) {
		auto answer = GoLater("Really go?", "Cancel", "Continue", "Stop", c.type);
		// The alerts are made with an empty title, so that is what they are found by.
		ASSERT_TRUE(automation::WaitUntil([] { return automation::FindWindow("").IsValid(); }));
		if (c.press != nullptr) {
			ASSERT_TRUE(automation::PressAlertButton(c.press));
		} else {
			BMessenger alert = automation::FindWindow("");
			// A key goes to the active window, and an alert can exist before it is active. Enter
			// sent too early could miss it.
			ASSERT_TRUE(automation::WaitUntil([&] { return automation::ActiveWindow() == alert; }));
			automation::PressKey(automation::KEY_ENTER);
		}
		ASSERT_EQ(answer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
		EXPECT_EQ(answer.get(), c.expected);
		// The next round searches for the same empty title and could otherwise find this alert
		// while it is closing.
		EXPECT_TRUE(automation::WaitForWindowGone(""));
	}
	EXPECT_EQ(automation::AlertTexts().back(), "Really go?");
	// With no alert open, the call gives up after its timeout and returns false.
	EXPECT_FALSE(automation::PressAlertButton("Nothing open", 10000));
}

// Every button of an alert can be chosen from the keyboard: Tab goes along
// the buttons from the left, Space presses the focused one, Enter is still
// the last one, and Escape lets the question go.
TEST_F(ScenarioTest, AlertsAreAnsweredByKeys)
{
	using automation::KEY_ENTER;
	using automation::KEY_ESCAPE;
	using automation::KEY_SPACE;
	using automation::KEY_TAB;
	struct Press {
		int32 key;
		uint32 modifiers;
	};
	struct Case {
		const char* what;
		// A nullptr stands for a button that is not there.
		const char* buttons[3];
		std::vector<Press> keys;
		int32 expected;
	};
	// For Escape the label decides, not the place: No wins at index 0 and Stop at index 1, and
	// without such a label the last button is taken. For Tab, the last button has the focus at
	// first. With three buttons one Tab therefore wraps to 0 and a second goes to 1, while Tab and
	// then Shift+Tab lead from 2 to 0 and back to 2.
	const Case cases[] = {
		{"Escape is Cancel", {"Cancel", "Go There", nullptr}, {{KEY_ESCAPE, 0}}, 0},
		{"Escape is Stop rather than Continue", {"Continue", "Stop", nullptr},
			{{KEY_ESCAPE, 0}}, 1},
		{"Escape is the last button when none lets the question go",
			{"Left", "Right", nullptr}, {{KEY_ESCAPE, 0}}, 1},
		{"Escape is No rather than Yes", {"No", "Yes", nullptr}, {{KEY_ESCAPE, 0}}, 0},
		{"Escape is Stop rather than OK", {"Stop", "OK", nullptr}, {{KEY_ESCAPE, 0}}, 0},
		{"Escape with one button", {"OK", nullptr, nullptr}, {{KEY_ESCAPE, 0}}, 0},
		{"Tab reaches the first button", {"Continue", "Stop", nullptr},
			{{KEY_TAB, 0}, {KEY_SPACE, 0}}, 0},
		{"Tab goes left to right", {"Cancel", "No", "Yes"},
			{{KEY_TAB, 0}, {KEY_TAB, 0}, {KEY_SPACE, 0}}, 1},
		{"Shift+Tab goes back", {"Cancel", "No", "Yes"},
			{{KEY_TAB, 0}, {KEY_TAB, B_SHIFT_KEY}, {KEY_SPACE, 0}}, 2},
		{"Enter is the last button whatever has the focus", {"Continue", "Stop", nullptr},
			{{KEY_TAB, 0}, {KEY_ENTER, 0}}, 1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		auto answer = GoLater("Which one?", c.buttons[0], c.buttons[1], c.buttons[2],
			B_WARNING_ALERT);
		ASSERT_TRUE(automation::WaitUntil([] { return automation::FindWindow("").IsValid(); }));
		BMessenger alert = automation::FindWindow("");
		ASSERT_TRUE(automation::WaitUntil([&] { return automation::ActiveWindow() == alert; }));
		for (const Press& press : c.keys) {
			automation::PressKey(press.key, press.modifiers);
			// Each key must have taken effect before the next: Space presses whichever button has
			// the focus, so Tab has to have moved it by then.
			automation::WaitForIdle(alert);
		}
		ASSERT_EQ(answer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
		EXPECT_EQ(answer.get(), c.expected);
		EXPECT_TRUE(automation::WaitForWindowGone(""));
	}
}

TEST_F(ScenarioTest, UndrivenHeadlessAlertAnswersItselfWithTheDefault)
{
	// With nobody driving the display, Go() returns without any input, so it can be called
	// directly on this thread.
	DisplayServer::Get().SetDriven(false);
	BAlert* alert = new BAlert("", "Nobody is watching.", "No", "Yes");
	// The question must still be written somewhere, so stderr is captured around Go() and searched
	// for the text.
	testing::internal::CaptureStderr();
	const int32 answer = alert->Go();
	const std::string written = testing::internal::GetCapturedStderr();
	// Driving is switched on again as soon as the answer is in, since the other tests depend on
	// it.
	automation::Drive();
	EXPECT_EQ(answer, 1);
	EXPECT_NE(written.find("Nobody is watching."), std::string::npos);
}

// A logout must not wait for a question nobody will answer: an open alert
// takes its default button once a quit signal came.
TEST_F(ScenarioTest, AQuitSignalAnswersAnOpenAlertWithTheDefault)
{
	BApplication app("application/x-vnd.platform-test");
	auto answer = GoLater("Leave now?", "Stay", "Leave", nullptr, B_WARNING_ALERT);
	ASSERT_TRUE(automation::WaitUntil([] { return automation::FindWindow("").IsValid(); }));
	// By default SIGTERM would end the whole test program, so a handler has to be in place by now.
	// The signal must make the open alert answer with Leave, its last button, at index 1.
	raise(SIGTERM);
	ASSERT_EQ(answer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
	EXPECT_EQ(answer.get(), 1);
	EXPECT_TRUE(automation::WaitForWindowGone(""));
}

TEST_F(ScenarioTest, BeepsAreCounted)
{
	// Only the difference is checked, since the counter may already hold earlier beeps.
	const int32 before = automation::BeepCount();
	beep();
	beep();
	EXPECT_EQ(automation::BeepCount(), before + 2);
}

// Tab from a changed text field: the field hears that it lost the focus
// while it still has it, so it invokes and draws itself unfocused (no caret,
// no focus frame), whatever takes the focus next.
TEST_F(ScenarioTest, ATextFieldLeftWithTabInvokesAndLooksUnfocused)
{
	MakeWindow("Fields");
	auto* first = new BTextControl(BRect(10, 10, 290, 30), "first", "First", "",
		new BMessage('frst'));
	auto* second = new BTextControl(BRect(10, 40, 290, 60), "second", "Second", "",
		new BMessage('scnd'));
	first->SetDivider(60);
	second->SetDivider(60);
	fWindow->AddChild(first);
	fWindow->AddChild(second);
	Show();
	ASSERT_TRUE(fWindow->Lock());
	first->MakeFocus(true);
	// The field and its frame, without the label.
	const BRect fieldArea(first->Divider(), 0, first->Bounds().right, first->Bounds().bottom);
	fWindow->Unlock();
	Idle();
	// The second field is empty like the first and lacks the focus, so any difference between the
	// two comes from the focus alone.
	const rgb_color unfocusedLook = DarkestPixel(second, fieldArea);
	const rgb_color focusedLook = DarkestPixel(first, fieldArea);
	// If the two looked alike here, the comparison at the end would pass without proving anything,
	// so the test stops.
	ASSERT_NE(focusedLook.red, unfocusedLook.red) << "the caret or frame shows the focus";

	automation::TypeText("x");
	automation::PressKey(automation::KEY_TAB);
	Idle();
	// Only the first field's code may be there: the second got the focus but was not changed.
	EXPECT_EQ(fWindow->Codes(), std::vector<uint32>{'frst'}) << "the change is invoked";
	ASSERT_TRUE(fWindow->Lock());
	// The focus is held by the text view inside the control, so that is the view to ask.
	EXPECT_TRUE(second->TextView()->IsFocus());
	EXPECT_FALSE(first->TextView()->IsFocus());
	// The typed x would be the darkest thing in the field and hide what is being compared, so the
	// text is cleared before the pixels are read again.
	first->TextView()->SetText("");
	second->TextView()->SetText("");
	fWindow->Unlock();
	Idle();
	// Empty and unfocused once more: the first looks as the second did.
	rgb_color firstNow = DarkestPixel(first, fieldArea);
	EXPECT_EQ(firstNow.red, unfocusedLook.red);
	EXPECT_EQ(firstNow.blue, unfocusedLook.blue);
}
