#include <atomic>
#include <cmath>

#include <gtest/gtest.h>

#include <app/Message.h>
#include <interface/Font.h>
#include <interface/Window.h>
#include <testing/Automation.h>

#include "TestWindows.h"
#include "dialogs/StringControl.h"

namespace {

constexpr uint32 kClicked = 'clkd';

class LabelWindow : public BWindow {
public:
	LabelWindow()
		: BWindow(BRect(700, 100, 899, 199), "Labels", B_TITLED_WINDOW, B_NOT_RESIZABLE)
	{
	}

	void MessageReceived(BMessage* message) override
	{
		if (message->what == kClicked)
			clicks++;
		else
			BWindow::MessageReceived(message);
	}

	// Atomic because the window's thread counts while the test's thread reads.
	std::atomic<int32> clicks{0};
};

bool SameColor(rgb_color a, rgb_color b)
{
	// Alpha is left out: only the visible colour counts.
	return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

class StringControlTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		fWindow = new LabelWindow();
		fPlain = new StringControl(BRect(10, 10, 150, 40), "Plain", "Plain", nullptr, nullptr,
			nullptr, nullptr, B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE);
		// A copy of the global bold font, so that setting the size leaves be_bold_font itself
		// alone.
		BFont font(be_bold_font);
		font.SetSize(20);
		fColoured = new StringControl(BRect(10, 50, 150, 90), "Next", "Next",
			new BMessage(kClicked), &kRed, &kWhite, &font, B_FOLLOW_LEFT | B_FOLLOW_TOP,
			B_WILL_DRAW | B_NAVIGABLE);
		// The window owns its children from here on and deletes them when it quits; TearDown
		// therefore only closes the window.
		fWindow->AddChild(fPlain);
		fWindow->AddChild(fColoured);
		fWindow->Show();
		ASSERT_TRUE(automation::WaitForWindow("Labels"));
		fWindow->Activate();
		ASSERT_TRUE(automation::WaitUntil([this] { return fWindow->IsActive(); }));
	}

	void TearDown() override { QuitAndWait(fWindow); }

	rgb_color High(StringControl* control)
	{
		fWindow->Lock();
		rgb_color color = control->HighColor();
		fWindow->Unlock();
		return color;
	}

	static constexpr rgb_color kRed = {255, 0, 0, 255};
	static constexpr rgb_color kWhite = {255, 255, 255, 255};
	LabelWindow* fWindow = nullptr;
	StringControl* fPlain = nullptr;
	StringControl* fColoured = nullptr;
};

TEST_F(StringControlTest, DefaultsAreBlackHighlightedInBlueInThePlainFont)
{
	EXPECT_TRUE(SameColor(fPlain->NormalColor(), {0, 0, 0, 255}));
	EXPECT_TRUE(SameColor(fPlain->HighlightColor(), {0, 100, 255, 255}));
	EXPECT_TRUE(SameColor(High(fPlain), {0, 0, 0, 255}));
	BFont font;
	fPlain->GetFont(&font);
	EXPECT_EQ(font.Size(), be_plain_font->Size());
}

TEST_F(StringControlTest, PointerAndFocusHighlight)
{
	BRect label(0, 0, 60, 25);
	EXPECT_EQ(automation::CountPixels(fColoured, label, kRed), 0);
	automation::MoveMouse(fColoured, BPoint(5, 5));
	ASSERT_TRUE(automation::WaitForIdle(fWindow));
	EXPECT_TRUE(SameColor(High(fColoured), kRed));
	EXPECT_GT(automation::CountPixels(fColoured, label, kRed), 20) << "the label drawn in red";
	// The pointer goes into the other label, so the coloured one sees it leave.
	automation::MoveMouse(fPlain, BPoint(5, 5));
	ASSERT_TRUE(automation::WaitForIdle(fWindow));
	EXPECT_TRUE(SameColor(High(fColoured), kWhite)) << "leaving ends the highlight";
	EXPECT_EQ(automation::CountPixels(fColoured, label, kRed), 0);

	fWindow->Lock();
	fColoured->MakeFocus(true);
	fWindow->Unlock();
	EXPECT_TRUE(SameColor(High(fColoured), kRed));
	automation::MoveMouse(fColoured, BPoint(5, 5));
	automation::MoveMouse(fPlain, BPoint(5, 5));
	ASSERT_TRUE(automation::WaitForIdle(fWindow));
	EXPECT_TRUE(SameColor(High(fColoured), kRed)) << "leaving while focused keeps it";
	fWindow->Lock();
	// The pointer is already outside, so losing the focus is all that ends the highlight here.
	fColoured->MakeFocus(false);
	fWindow->Unlock();
	EXPECT_TRUE(SameColor(High(fColoured), kWhite));
}

TEST_F(StringControlTest, DisabledIgnoresThePointer)
{
	fWindow->Lock();
	fColoured->SetEnabled(false);
	fWindow->Unlock();
	automation::MoveMouse(fColoured, BPoint(5, 5));
	ASSERT_TRUE(automation::WaitForIdle(fWindow));
	EXPECT_TRUE(SameColor(High(fColoured), kWhite));
}

TEST_F(StringControlTest, AClickSendsAtOnce)
{
	fWindow->Lock();
	BRect frame = fColoured->Frame();
	fWindow->Unlock();
	// The click is given in window coordinates: the frame starts at (10, 50), so it lands at (13,
	// 53), just inside the label.
	automation::ClickWindow(fWindow, BPoint(frame.left + 3, frame.top + 3));
	ASSERT_TRUE(automation::WaitForIdle(fWindow));
	// The click and the message it sends are separate events for the same window; the second wait
	// covers a message queued while the click was handled.
	ASSERT_TRUE(automation::WaitForIdle(fWindow));
	EXPECT_EQ(fWindow->clicks, 1) << "no need to have seen the pointer enter";
}

TEST_F(StringControlTest, PreferredSizeIsTheLabelWithAPixelAround)
{
	BFont font;
	fWindow->Lock();
	fColoured->GetFont(&font);
	font_height heights;
	font.GetHeight(&heights);
	float width = 0;
	float height = 0;
	fColoured->GetPreferredSize(&width, &height);
	fColoured->ResizeToPreferred();
	BRect bounds = fColoured->Bounds();
	BPoint origin = fColoured->TextOrigin();
	fWindow->Unlock();
	// The text width is rounded up before the two border pixels are added: 41.3 would give 42 + 2
	// = 44.
	EXPECT_FLOAT_EQ(width, ceilf(font.StringWidth("Next")) + 2);
	EXPECT_FLOAT_EQ(height, ceilf(heights.ascent + heights.descent) + 2);
	EXPECT_FLOAT_EQ(bounds.Width(), width);
	EXPECT_FLOAT_EQ(bounds.Height(), height);
	EXPECT_FLOAT_EQ(origin.x, 1);
	// The baseline lies one pixel plus the unrounded ascent below the top.
	EXPECT_FLOAT_EQ(origin.y, heights.ascent + 1);
}

}
