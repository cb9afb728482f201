#include "ScenarioFixture.h"

#include <interface/Alert.h>
#include <interface/Button.h>
#include <interface/CheckBox.h>
#include <interface/RadioButton.h>
#include <server/DisplayServer.h>

#include <future>
#include <thread>

TEST_F(ScenarioTest, ButtonsCheckBoxesAndRadioButtons)
{
	MakeWindow("Controls");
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
	automation::Click(check, BPoint(5, 8));
	automation::Click(linear, BPoint(5, 8));
	automation::Click(random, BPoint(5, 8));
	Idle();
	EXPECT_EQ(fWindow->Codes(), (std::vector<uint32>{'go  ', 'snd ', 'lin ', 'rnd '}));
	EXPECT_EQ(check->Value(), B_CONTROL_ON);
	EXPECT_EQ(linear->Value(), B_CONTROL_OFF);	// one on per parent
	EXPECT_EQ(random->Value(), B_CONTROL_ON);
	int32 value = -1;
	fWindow->Received()[1].FindInt32("be:value", &value);
	EXPECT_EQ(value, B_CONTROL_ON);

	// A press released outside, and a disabled control, do nothing.
	automation::MouseDown(button, BPoint(5, 5));
	automation::MouseUp(button, BPoint(200, 5));
	ASSERT_TRUE(fWindow->Lock());
	check->SetEnabled(false);
	fWindow->Unlock();
	automation::Click(check, BPoint(5, 8));
	Idle();
	EXPECT_EQ(fWindow->Codes().size(), 4u);
	EXPECT_EQ(check->Value(), B_CONTROL_ON);
}

namespace {

// Runs an alert's Go() on a thread of its own, as a program's window would.
std::future<int32> GoLater(const char* text, const char* b0, const char* b1,
	const char* b2, alert_type type)
{
	// Made on the thread that runs it: a new window belongs to its maker until shown.
	return std::async(std::launch::async, [=] {
		return (new BAlert("", text, b0, b1, b2, B_WIDTH_AS_USUAL, type))->Go();
	});
}

}	// namespace

TEST_F(ScenarioTest, AlertsReturnTheChosenButton)
{
	struct Case {
		alert_type type;
		const char* press;	// nullptr: Enter
		int32 expected;
	};
	const Case cases[] = {
		{B_INFO_ALERT, "Cancel", 0},
		{B_WARNING_ALERT, "Continue", 1},
		{B_STOP_ALERT, nullptr, 2},	// Enter picks the last button
	};
	for (const Case& c : cases) {
		auto answer = GoLater("Really go?", "Cancel", "Continue", "Stop", c.type);
		ASSERT_TRUE(automation::WaitUntil([] { return automation::FindWindow("").IsValid(); }));
		if (c.press != nullptr) {
			ASSERT_TRUE(automation::PressAlertButton(c.press));
		} else {
			BMessenger alert = automation::FindWindow("");
			ASSERT_TRUE(automation::WaitUntil([&] { return automation::ActiveWindow() == alert; }));
			automation::PressKey(automation::KEY_ENTER);
		}
		ASSERT_EQ(answer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
		EXPECT_EQ(answer.get(), c.expected);
		EXPECT_TRUE(automation::WaitForWindowGone(""));
	}
	EXPECT_EQ(automation::AlertTexts().back(), "Really go?");
	EXPECT_FALSE(automation::PressAlertButton("Nothing open", 10000));
}

TEST_F(ScenarioTest, UndrivenHeadlessAlertAnswersItselfWithTheDefault)
{
	DisplayServer::Get().SetDriven(false);
	BAlert* alert = new BAlert("", "Nobody is watching.", "No", "Yes");
	testing::internal::CaptureStderr();
	const int32 answer = alert->Go();
	const std::string written = testing::internal::GetCapturedStderr();
	automation::Drive();
	EXPECT_EQ(answer, 1);
	EXPECT_NE(written.find("Nobody is watching."), std::string::npos);
}

TEST_F(ScenarioTest, BeepsAreCounted)
{
	const int32 before = automation::BeepCount();
	beep();
	beep();
	EXPECT_EQ(automation::BeepCount(), before + 2);
}
