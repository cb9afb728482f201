// Full screen on the headless screen: the picture as large as fits with its
// aspect kept, centred on black; clicks on the screen map back to the
// window's own coordinates; leaving restores the window's own placement.
// A window's own desktop window between whole zooms maps back as well.
#include "DisplayFixture.h"

#include <server/DisplayServer.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

class ClickView : public BView {
public:
	explicit ClickView(BRect frame)
		: BView(frame, "clicks", B_FOLLOW_ALL, B_WILL_DRAW)
	{
		SetViewColor(0, 160, 0);
	}
	void MouseDown(BPoint where) override
	{
		std::lock_guard<std::mutex> lock(fLock);
		downs.push_back(where);
	}
	std::vector<BPoint> Downs()
	{
		std::lock_guard<std::mutex> lock(fLock);
		return downs;
	}

	std::mutex fLock;
	std::vector<BPoint> downs;
};

class FullScreenTest : public DisplayTest {
protected:
	void TearDown() override
	{
		DisplayTest::TearDown();
		automation::SetScreen(1024, 768, B_RGB32);
	}
};

TEST_F(FullScreenTest, ScaleCentringPointerAndRestore)
{
	struct Case {
		int32 screenWidth, screenHeight;
		int32 scale, left, top, pictureWidth, pictureHeight;
	} cases[] = {
		{1024, 768, 3, 0, 42, 1024, 683},	 // the width decides, between 3 and 4
		{1920, 1200, 6, 60, 0, 1800, 1200},	 // the height decides, a whole scale
		{800, 600, 2, 0, 33, 800, 533},
		{250, 150, 1, 0, 0, 300, 200},	// larger than the screen: from its corner
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.screenWidth);
		automation::SetScreen(c.screenWidth, c.screenHeight, B_RGB32);
		BWindow* window = MakeWindow("Full", BRect(40, 30, 339, 229));	// 300 x 200
		ClickView* view = new ClickView(window->Bounds());
		window->AddChild(view);
		Show(window);
		const DisplayServerPlacement own = automation::OutputPlacement(window);
		EXPECT_FALSE(own.fullScreen);

		window->SetFullScreen(true);
		EXPECT_TRUE(window->IsFullScreen());
		ASSERT_TRUE(automation::WaitForIdle(window));
		const DisplayServerPlacement full = automation::OutputPlacement(window);
		EXPECT_TRUE(full.fullScreen);
		EXPECT_EQ(full.scale, c.scale);
		EXPECT_EQ(full.left, c.left);
		EXPECT_EQ(full.top, c.top);
		EXPECT_EQ(full.pictureWidth, c.pictureWidth);
		EXPECT_EQ(full.pictureHeight, c.pictureHeight);

		std::vector<uint32> pixels;
		int32 width = 0, height = 0;
		ASSERT_TRUE(automation::ReadOutput(window, &pixels, &width, &height));
		ASSERT_EQ(width, c.screenWidth);
		ASSERT_EQ(height, c.screenHeight);
		auto at = [&](int32 x, int32 y) { return pixels[size_t(y) * width + x]; };
		EXPECT_EQ(at(c.left, c.top), 0x00A000u);
		const int32 right = std::min(c.left + c.pictureWidth, width) - 1;
		const int32 bottom = std::min(c.top + c.pictureHeight, height) - 1;
		EXPECT_EQ(at(right, bottom), 0x00A000u);
		if (c.left > 0) {
			EXPECT_EQ(at(c.left - 1, c.top), 0u);
			EXPECT_EQ(at(right + 1, bottom), 0u);
		}
		if (c.top > 0) {
			EXPECT_EQ(at(c.left, c.top - 1), 0u);
			EXPECT_EQ(at(right, bottom + 1), 0u);
		}

		// Every device pixel whose centre lies on a window pixel maps back to
		// it: here the last of (10, 20).
		automation::ClickOutput(window,
			float(c.left + std::ceil(11.0 * c.pictureWidth / 300 - 0.5) - 1),
			float(c.top + std::ceil(21.0 * c.pictureHeight / 200 - 0.5) - 1));
		ASSERT_TRUE(automation::WaitForIdle(window));
		ASSERT_EQ(view->Downs().size(), 1u);
		EXPECT_EQ(view->Downs()[0], BPoint(10, 20));

		window->SetFullScreen(false);
		EXPECT_FALSE(window->IsFullScreen());
		const DisplayServerPlacement back = automation::OutputPlacement(window);
		EXPECT_FALSE(back.fullScreen);
		EXPECT_EQ(back.scale, own.scale);
		EXPECT_EQ(back.left, 0);
		EXPECT_EQ(back.outputWidth, own.outputWidth);
		EXPECT_EQ(window->Frame(), BRect(40, 30, 339, 229));
		automation::ClickOutput(window, 5, 7);
		ASSERT_TRUE(automation::WaitForIdle(window));
		ASSERT_EQ(view->Downs().size(), 2u);
		EXPECT_EQ(view->Downs()[1], BPoint(5 / own.scale, 7 / own.scale));
		window->Lock();
		window->Quit();
		fWindows.clear();
	}
}

// A window at a zoom between whole numbers on a desktop window of its own:
// the window sized to the zoom, drawn at the whole scale above it, and every
// output pixel of a window pixel clicked maps back to it.
TEST_F(FullScreenTest, WindowedBetweenWholeZooms)
{
	automation::SetWindowZoom(1.5);
	BWindow* window = MakeWindow("Zoomed", BRect(40, 30, 339, 229));  // 300 x 200
	automation::SetWindowZoom(1);
	ClickView* view = new ClickView(window->Bounds());
	window->AddChild(view);
	Show(window);
	const DisplayServerPlacement own = automation::OutputPlacement(window);
	EXPECT_FALSE(own.fullScreen);
	EXPECT_TRUE(own.IsFiltered());
	EXPECT_EQ(own.outputWidth, 450);
	EXPECT_EQ(own.outputHeight, 300);
	EXPECT_EQ(DisplayServer::Get().ScaleOf(window->_ServerId()), 2);

	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	ASSERT_TRUE(automation::ReadOutput(window, &pixels, &width, &height));
	EXPECT_EQ(width, 450);
	EXPECT_EQ(height, 300);
	EXPECT_EQ(pixels.back(), 0x00A000u);

	// Output pixels and the window pixels under their centres.
	const struct {
		BPoint output, window;
	} clicks[] = {
		{BPoint(0, 0), BPoint(0, 0)},
		{BPoint(15, 30), BPoint(10, 20)},
		// Shows part of (10, 20) and of (11, 21): its centre lies on the latter.
		{BPoint(16, 31), BPoint(11, 21)},
		{BPoint(17, 32), BPoint(11, 21)},
		{BPoint(449, 299), BPoint(299, 199)},
	};
	std::vector<BPoint> expected;
	for (const auto& click : clicks) {
		automation::ClickOutput(window, click.output.x, click.output.y);
		expected.push_back(click.window);
	}
	ASSERT_TRUE(automation::WaitForIdle(window));
	EXPECT_EQ(view->Downs(), expected);

	// Resized past the 1024 x 768 screen at 1.5, it shows as large as fits.
	window->Lock();
	window->ResizeTo(899, 599);
	window->Unlock();
	ASSERT_TRUE(automation::WaitForIdle(window));
	const DisplayServerPlacement resized = automation::OutputPlacement(window);
	EXPECT_EQ(resized.outputWidth, 1024);
	EXPECT_EQ(resized.outputHeight, 683);
	EXPECT_EQ(DisplayServer::Get().ScaleOf(window->_ServerId()), 2);
	window->Lock();
	window->Quit();
	fWindows.clear();
}

// Along a row and a column of the picture, the output pixels map back to
// every window pixel in turn, none skipped, each to one whose output pixels
// (OutputRect) it is among: at whole zooms and between them.
TEST(Placement, OutputPixelsMapBackToTheWindowPixelTheyShow)
{
	const struct {
		const char* name;
		DisplayServerPlacement placement;
	} cases[] = {
		{"windowed, 2", DisplayServerPlacement::Windowed(300, 200, 2)},
		{"windowed, 1.5", DisplayServerPlacement::Windowed(300, 200, 1.5)},
		{"windowed, as large as fits", DisplayServerPlacement::Windowed(800, 621, 768.0 / 621)},
		{"full screen, between scales",
			DisplayServerPlacement::FullScreen(300, 200, BRect(0, 0, 1023, 767))},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		const DisplayServerPlacement& placement = c.placement;
		const float left = float(placement.left), top = float(placement.top);
		EXPECT_EQ(placement.WindowPoint(left - 1, top - 1), BPoint(-1, -1));
		float last = -1;
		for (int32 x = 0; x < placement.pictureWidth; x++) {
			const float on = placement.WindowPoint(left + x, top).x;
			ASSERT_TRUE(on == last || on == last + 1) << "output " << x << " on " << on;
			const BRect output = placement.OutputRect(BRect(on, 0, on, 0));
			ASSERT_TRUE(output.left <= left + x && left + x <= output.right) << x;
			last = on;
		}
		EXPECT_EQ(last, placement.width - 1);
		last = -1;
		for (int32 y = 0; y < placement.pictureHeight; y++) {
			const float on = placement.WindowPoint(left, top + y).y;
			ASSERT_TRUE(on == last || on == last + 1) << "output " << y << " on " << on;
			const BRect output = placement.OutputRect(BRect(0, on, 0, on));
			ASSERT_TRUE(output.top <= top + y && top + y <= output.bottom) << y;
			last = on;
		}
		EXPECT_EQ(last, placement.height - 1);
	}
}

// A chosen zoom that does not fit is lowered to the largest that does, the
// aspect kept.
TEST(ZoomToFit, LargestZoomThatFits)
{
	struct Case {
		int32 width, height, screenWidth, screenHeight;
		double zoom;
	} cases[] = {
		{800, 600, 1920, 1200, 2},
		{800, 600, 1600, 1199, 1199.0 / 600},  // the height decides
		{800, 600, 1024, 768, 1.28},
		{800, 621, 1366, 768, 768.0 / 621},
		{800, 600, 640, 480, 1},  // never less than 1
		{300, 200, 3840, 2160, 10.8},
		{0, 0, 1024, 768, 1},
	};
	for (const Case& c : cases) {
		EXPECT_NEAR(LargestZoomThatFits(c.width, c.height,
						BRect(0, 0, c.screenWidth - 1, c.screenHeight - 1)),
			c.zoom, 1e-9)
			<< c.width << " x " << c.height << " on " << c.screenWidth << " x " << c.screenHeight;
	}
}

}  // namespace
