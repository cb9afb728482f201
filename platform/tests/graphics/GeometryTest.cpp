/*
 * Pins down the arithmetic of BRect and BPoint, whose right and bottom edges belong to the
 * rectangle. A width is right minus left, one less than the columns covered.
 */
#include <graphics/Rect.h>

#include <gtest/gtest.h>

TEST(Geometry, RectEdgesAreInclusive)
{
	struct Case {
		BRect rect;
		float width;
		int32 integerWidth;
		bool valid;
	};
	const Case cases[] = {
		{BRect(0, 0, 9, 4), 9, 9, true},		// 10 x 5 pixels
		{BRect(0, 0, 0, 0), 0, 0, true},		// one pixel
		{BRect(5, 5, 4.5, 6), -0.5, 0, false},	// right of left: empty
		{BRect(), -1, -1, false},
	};
	for (const Case& c : cases) {
		// Exact comparison works on these floats because values such as -0.5 have an exact binary
		// form.
		EXPECT_EQ(c.rect.Width(), c.width);
		EXPECT_EQ(c.rect.IntegerWidth(), c.integerWidth);
		EXPECT_EQ(c.rect.IsValid(), c.valid);
	}
}

TEST(Geometry, IntersectionUnionAndContainment)
{
	const BRect a(0, 0, 9, 9), b(5, 5, 14, 14), far(20, 20, 30, 30);
	EXPECT_EQ(a & b, BRect(5, 5, 9, 9));
	// The overlap would run from 20 back to 9, so it comes out inverted rather than as a special
	// value.
	EXPECT_FALSE((a & far).IsValid());
	EXPECT_TRUE(a.Intersects(b));
	EXPECT_FALSE(a.Intersects(far));
	// Touching edges share a pixel, so they intersect.
	EXPECT_TRUE(a.Intersects(BRect(9, 9, 12, 12)));
	EXPECT_EQ(a | b, BRect(0, 0, 14, 14));
	// An invalid operand adds nothing to a union, so a default BRect can start off an accumulated
	// one.
	EXPECT_EQ(BRect() | b, b);
	EXPECT_TRUE(a.Contains(BPoint(9, 9)));
	// 9.5 is past the edge coordinate 9, although pixel 9 is inside.
	EXPECT_FALSE(a.Contains(BPoint(9.5, 9)));
	EXPECT_TRUE(a.Contains(BRect(2, 2, 9, 9)));
}

TEST(Geometry, MovingAndInsetting)
{
	BRect r(10, 10, 19, 29);
	// The Copy calls must leave r alone, since each expectation starts again from (10, 10, 19,
	// 29).
	EXPECT_EQ(r.OffsetToCopy(0, 0), BRect(0, 0, 9, 19));
	EXPECT_EQ(r.OffsetByCopy(5, -5), BRect(15, 5, 24, 24));
	EXPECT_EQ(r.InsetByCopy(2, 3), BRect(12, 13, 17, 26));
	BPoint p(50, -4);
	// Each coordinate is clamped by itself: 50 comes down to the right edge 19, -4 goes up to the
	// top edge 10.
	p.ConstrainTo(r);
	EXPECT_EQ(p, BPoint(19, 10));
}
