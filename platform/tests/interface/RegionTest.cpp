/*
 * Builds regions from steps of Include and Exclude and checks which pixels the resulting
 * rectangles cover. Area and Overlaps work as a pair: the area adds up the rectangles as stored,
 * so it is the true count of pixels only when no two of them intersect. How a region splits itself
 * into rectangles is left open.
 */
#include <interface/Region.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Pixels covered, counting a pixel as often as the rectangles hold it.
float Area(const BRegion& region)
{
	float area = 0;
	for (int32 i = 0; i < region.CountRects(); i++) {
		BRect r = region.RectAt(i);
		// The edges belong to the rectangle, so BRect(0, 0, 9, 0) has a width of 9 but covers 10
		// pixels.
		area += (r.Width() + 1) * (r.Height() + 1);
	}
	return area;
}

bool Overlaps(const BRegion& region)
{
	for (int32 i = 0; i < region.CountRects(); i++) {
		for (int32 j = i + 1; j < region.CountRects(); j++) {
			if (region.RectAt(i).Intersects(region.RectAt(j)))
				return true;
		}
	}
	return false;
}

struct Step {
	bool include;
	BRect rect;
};

struct RegionCase {
	const char* name;
	std::vector<Step> steps;
	float area;
	BRect frame;
	std::vector<BPoint> inside;
	std::vector<BPoint> outside;
};

}  // namespace

TEST(Region, HoldsEachPixelOnceWhateverIsIncludedOrExcluded)
{
	// The areas follow from the steps: the overlapping squares give 100 + 100 - 25 = 175, and the
	// hole of 4 by 4 leaves 100 - 16 = 84. The bars give 3 * 18 and 1 * 18, and the gap between
	// 2.5 and 3.6 must stay outside.
	const RegionCase cases[] = {
		{"apart", {{true, BRect(0, 0, 9, 0)}, {true, BRect(10, 0, 19, 0)}}, 20,
			BRect(0, 0, 19, 0), {{0, 0}, {19, 0}}, {{20, 0}, {5, 1}}},
		{"overlapping", {{true, BRect(0, 0, 9, 9)}, {true, BRect(5, 5, 14, 14)}}, 175,
			BRect(0, 0, 14, 14), {{14, 14}, {9, 9}, {0, 9}}, {{12, 2}, {2, 12}}},
		{"inside another", {{true, BRect(0, 0, 9, 9)}, {true, BRect(2, 2, 3, 3)}}, 100,
			BRect(0, 0, 9, 9), {{2, 2}}, {{10, 10}}},
		{"a hole cut", {{true, BRect(0, 0, 9, 9)}, {false, BRect(3, 3, 6, 6)}}, 84,
			BRect(0, 0, 9, 9), {{2, 3}, {7, 6}, {3, 2}}, {{3, 3}, {6, 6}}},
		{"cut whole", {{true, BRect(0, 0, 9, 9)}, {false, BRect(-1, -1, 10, 10)}}, 0, BRect(),
			{}, {{5, 5}}},
		{"bars at fractions", {{true, BRect(0.5f, 0, 2.5f, 17)}, {true, BRect(3.6f, 0, 3.6f, 17)}},
			3 * 18 + 18, BRect(0.5f, 0, 3.6f, 17), {{3.6f, 9}}, {{3.0f, 9}}},
		{"invalid rectangles", {{true, BRect()}, {false, BRect()}}, 0, BRect(), {}, {{0, 0}}},
	};
	for (const RegionCase& c : cases) {
		SCOPED_TRACE(c.name);
		BRegion region;
		for (const Step& step : c.steps) {
			if (step.include)
				region.Include(step.rect);
			else
				region.Exclude(step.rect);
		}
		EXPECT_FLOAT_EQ(Area(region), c.area);
		EXPECT_FALSE(Overlaps(region));
		EXPECT_EQ(region.Frame(), c.frame);
		for (BPoint p : c.inside)
			EXPECT_TRUE(region.Contains(p)) << p.x << "," << p.y;
		for (BPoint p : c.outside)
			EXPECT_FALSE(region.Contains(p)) << p.x << "," << p.y;
	}
}

TEST(Region, IncludesAnotherRegionAndIsEmptiedAndSet)
{
	BRegion a(BRect(0, 0, 9, 9));
	BRegion b(BRect(5, 0, 14, 9));
	a.Include(&b);
	// Including a region in itself must change nothing, even though the list being read is the one
	// being added to.
	a.Include(&a);
	EXPECT_FLOAT_EQ(Area(a), 150);
	// One shared pixel, (14, 9), is enough to intersect; a rectangle starting at 15 misses.
	EXPECT_TRUE(a.Intersects(BRect(14, 9, 20, 20)));
	EXPECT_FALSE(a.Intersects(BRect(15, 0, 20, 20)));
	// An index past the end gives an invalid rectangle.
	EXPECT_FALSE(a.RectAt(a.CountRects()).IsValid());
	a.MakeEmpty();
	EXPECT_EQ(a.CountRects(), 0);
	EXPECT_FALSE(a.Frame().IsValid());
	a.Set(BRect(1, 1, 2, 2));
	EXPECT_EQ(a.CountRects(), 1);
	EXPECT_EQ(a.Frame(), BRect(1, 1, 2, 2));
}
