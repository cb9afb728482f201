// Full screen on the headless screen: the picture as large as fits with its
// aspect kept, centred on black; clicks on the screen map back to the
// window's own coordinates; leaving restores the window's own placement.
#include "DisplayFixture.h"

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

		// Every device pixel of a window pixel maps back to it: here the last
		// of (10, 20).
		automation::ClickOutput(window, float(c.left + std::ceil(11.0 * c.pictureWidth / 300) - 1),
			float(c.top + std::ceil(21.0 * c.pictureHeight / 200) - 1));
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

// A chosen scale that does not fit is lowered to the largest that does.
TEST(ScaleToFit, LargestWholeScaleThatFits)
{
	struct Case {
		int32 width, height, screenWidth, screenHeight, scale;
	} cases[] = {
		{800, 600, 1920, 1200, 2},
		{800, 600, 1600, 1199, 1},
		{800, 600, 1024, 768, 1},
		{800, 600, 640, 480, 1},  // never less than 1
		{300, 200, 3840, 2160, 10},
		{0, 0, 1024, 768, 1},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(LargestScaleThatFits(c.width, c.height,
					  BRect(0, 0, c.screenWidth - 1, c.screenHeight - 1)),
			c.scale)
			<< c.width << " x " << c.height << " on " << c.screenWidth << " x " << c.screenHeight;
	}
}

}  // namespace
