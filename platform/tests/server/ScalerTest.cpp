// A picture between whole scales: as large as fits, filtered, and redrawn
// only where a change reaches.
#include <server/DisplayServerPlacement.h>
#include <server/DisplayServerScaler.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(FullScreenPlacement, LargestFitWithTheAspectKept)
{
	struct Case {
		int32 width, height, screenWidth, screenHeight;
		bool filtered;
		int32 left, top, pictureWidth, pictureHeight;
	} cases[] = {
		{800, 621, 1920, 1080, true, 264, 0, 1391, 1080},
		{800, 621, 1366, 768, true, 188, 0, 989, 768},
		{800, 621, 1600, 1242, false, 0, 0, 1600, 1242},  // exactly twice
		{800, 621, 3840, 2160, true, 528, 0, 2783, 2160},
		{722, 602, 1280, 1280, true, 0, 106, 1280, 1067},  // the width decides
		{800, 621, 800, 600, false, 0, 0, 800, 621},	   // too large: as it is
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " on "
										<< c.screenWidth << " x " << c.screenHeight);
		const DisplayServerPlacement p = DisplayServerPlacement::FullScreen(c.width, c.height,
			BRect(0, 0, c.screenWidth - 1, c.screenHeight - 1));
		EXPECT_EQ(p.IsFiltered(), c.filtered);
		EXPECT_EQ(p.left, c.left);
		EXPECT_EQ(p.top, c.top);
		EXPECT_EQ(p.pictureWidth, c.pictureWidth);
		EXPECT_EQ(p.pictureHeight, c.pictureHeight);
		// The side that decides spans the screen, the aspect is kept.
		EXPECT_TRUE(p.pictureWidth == c.screenWidth || p.pictureHeight == c.screenHeight
			|| !c.filtered);
		EXPECT_NEAR(double(p.pictureWidth) / p.pictureHeight, double(c.width) / c.height, 0.002);
		// The picture's last output pixel is the window's last pixel.
		const BPoint last = p.WindowPoint(float(p.left + p.pictureWidth - 1),
			float(p.top + p.pictureHeight - 1));
		EXPECT_EQ(last, BPoint(c.width - 1, c.height - 1));
	}
}

class ScalerTest : public testing::Test {
protected:
	static constexpr int32 kWidth = 40;
	static constexpr int32 kHeight = 30;

	void SetUp() override
	{
		placement = DisplayServerPlacement::FullScreen(kWidth, kHeight, BRect(0, 0, 69, 59));
		window.assign(size_t(kWidth) * kHeight, 0x000000ff);
		output.assign(size_t(placement.pictureWidth) * placement.pictureHeight, 0x00ff0000);
	}

	void ScaleAll()
	{
		DisplayServerScaler::Scale(window.data(), kWidth, kHeight, output.data(),
			placement.pictureWidth * 4, placement,
			DisplayServerRect{0, 0, placement.pictureWidth - 1, placement.pictureHeight - 1});
	}

	uint32 At(int32 x, int32 y) const { return output[size_t(y) * placement.pictureWidth + x]; }

	DisplayServerPlacement placement;
	std::vector<uint32> window;
	std::vector<uint32> output;
};

TEST_F(ScalerTest, FilledEdgeToEdgeAndMixedAtAnEdge)
{
	ASSERT_TRUE(placement.IsFiltered());  // 40 x 30 on 70 x 60: 1.75
	// The left half white: output pixels fully inside either half keep its
	// colour, those on the border mix the two.
	for (int32 y = 0; y < kHeight; y++)
		std::fill_n(&window[size_t(y) * kWidth], kWidth / 2, 0x00ffffff);
	ScaleAll();
	for (int32 y = 0; y < placement.pictureHeight; y++) {
		EXPECT_EQ(At(0, y) & 0xffffff, 0xffffffu) << y;
		EXPECT_EQ(At(placement.pictureWidth - 1, y) & 0xffffff, 0x0000ffu) << y;
	}
	const uint32 border = At(placement.pictureWidth / 2, 10) & 0xffffff;
	EXPECT_NE(border, 0xffffffu);
	EXPECT_NE(border, 0x0000ffu);
	EXPECT_EQ(border & 0xff, 0xffu);  // blue throughout, red and green part way
}

TEST_F(ScalerTest, AChangeTouchesOnlyTheOutputItReaches)
{
	ScaleAll();
	const std::vector<uint32> before = output;
	const DisplayServerRect changed{10, 12, 13, 14};
	for (int32 y = changed.top; y <= changed.bottom; y++)
		std::fill_n(&window[size_t(y) * kWidth + changed.left], changed.Width(), 0x00ffffff);
	const DisplayServerRect reach = DisplayServerScaler::Reach(changed, placement);
	DisplayServerScaler::Scale(window.data(), kWidth, kHeight, output.data(),
		placement.pictureWidth * 4, placement, reach);
	const std::vector<uint32> partly = output;
	// Redone whole, the picture is the same: the reach missed nothing.
	ScaleAll();
	EXPECT_EQ(partly, output);
	for (int32 y = 0; y < placement.pictureHeight; y++) {
		for (int32 x = 0; x < placement.pictureWidth; x++) {
			const bool inside = x >= reach.left && x <= reach.right && y >= reach.top
				&& y <= reach.bottom;
			if (!inside) {
				ASSERT_EQ(partly[size_t(y) * placement.pictureWidth + x],
					before[size_t(y) * placement.pictureWidth + x])
					<< x << ", " << y;
			}
		}
	}
	EXPECT_LT(reach.Area(), int64(placement.pictureWidth) * placement.pictureHeight / 8);
}

}  // namespace
