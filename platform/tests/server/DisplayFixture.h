/*
 * Gives display tests a window whose canvas paints through a callback, and helpers to judge the
 * pixels read back. A test makes the window, adds the canvas, sets its paint function and only
 * then calls Show, which returns once the window is idle, so the first drawing is finished before
 * pixels are read. Windows made here are remembered and closed in TearDown.
 */
#ifndef DISPLAY_FIXTURE_H
#define DISPLAY_FIXTURE_H

#include <app/Messenger.h>
#include <interface/View.h>
#include <interface/Window.h>
#include <testing/Automation.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// A window with one view that draws what the test asks, and quits its
// windows when the test ends.
class DrawingView : public BView {
public:
	std::function<void(BView*)> paint;

	explicit DrawingView(BRect frame)
		: BView(frame, "canvas", B_FOLLOW_ALL, B_WILL_DRAW)
	{
	}
	void Draw(BRect) override
	{
		if (paint)
			paint(this);
	}
};

class DisplayTest : public ::testing::Test {
protected:
	BWindow* MakeWindow(const char* title, BRect frame = BRect(100, 100, 299, 199))
	{
		BWindow* window = new BWindow(frame, title, B_TITLED_WINDOW, B_NOT_RESIZABLE);
		fWindows.push_back(window);
		return window;
	}

	DrawingView* AddCanvas(BWindow* window)
	{
		DrawingView* view = new DrawingView(window->Bounds());
		view->SetViewColor(255, 255, 255);
		window->AddChild(view);
		return view;
	}

	void Show(BWindow* window)
	{
		window->Show();
		ASSERT_TRUE(automation::WaitForIdle(window));
	}

	void TearDown() override
	{
		automation::ReleaseAllKeys();
		// Quit needs the window locked and deletes it with its views. LockTarget fails for a
		// window that is already gone, which is then skipped.
		for (BWindow* window : fWindows) {
			BMessenger messenger(window);
			if (messenger.LockTarget())
				window->Quit();
		}
	}

	std::vector<BWindow*> fWindows;
};

inline bool SameColor(rgb_color a, rgb_color b)
{
	return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The box around the pixels (0x??RRGGBB) whose blue is darker than mid-grey.
inline BRect Inked(const std::vector<uint32>& pixels, int32 width, int32 height)
{
	// Stays BRect() if no pixel is dark.
	BRect inked;
	for (int32 y = 0; y < height; y++) {
		for (int32 x = 0; x < width; x++) {
			if ((pixels[size_t(y) * width + x] & 0xff) < 128)
				inked = inked | BRect(x, y, x, y);
		}
	}
	return inked;
}

#endif
