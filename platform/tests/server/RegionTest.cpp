// The changed region of a window, and what the server composes from it.

#include "DisplayFixture.h"

#include <server/DisplayServer.h>
#include <server/DisplayServerRegion.h>

#include <initializer_list>

namespace {

using Rect = DisplayServerRect;

// Sums the rectangles one by one, which shows whether a merge took in pixels that nobody included.
int64 Area(const DisplayServerRegion& region)
{
	int64 area = 0;
	for (const Rect& r : region)
		area += r.Area();
	return area;
}

// Tests pixel by pixel, edges included, because several rectangles of the region may cover one
// rect between them. A single Intersects() on the whole rect would already be true for a partial
// overlap.
bool Covers(const DisplayServerRegion& region, const Rect& rect)
{
	for (int32 y = rect.top; y <= rect.bottom; y++) {
		for (int32 x = rect.left; x <= rect.right; x++) {
			if (!region.Intersects(Rect{x, y, x, y}))
				return false;
		}
	}
	return true;
}

}  // namespace

TEST(DisplayServerRegion, KeepsApartWhatLiesApartAndMergesWhatCostsNothing)
{
	struct Case {
		const char* what;
		std::initializer_list<Rect> included;
		int32 rects;
		int64 area;	 // of the rectangles, overlaps counted twice
	};
	// Two rectangles join when the box around them is no larger than the two together. Side by
	// side, the box is 20 x 10 = 200, equal to 100 + 100; for the diagonal pair it is 15 x 15 =
	// 225 against 200, so they stay apart.
	const Case cases[] = {
		{"opposite corners stay two", {{0, 0, 9, 9}, {790, 590, 799, 599}}, 2, 200},
		{"a rectangle inside another adds nothing", {{0, 0, 9, 9}, {2, 2, 5, 5}}, 1, 100},
		{"side by side they make one", {{0, 0, 9, 9}, {10, 0, 19, 9}}, 1, 200},
		{"one covering the others takes them in",
			{{0, 0, 9, 9}, {20, 0, 29, 9}, {0, 0, 29, 9}}, 1, 300},
		{"a merge that reaches a third takes it too",
			{{0, 0, 9, 9}, {20, 0, 29, 9}, {10, 0, 19, 9}}, 1, 300},
		{"diagonal overlap stays two", {{0, 0, 9, 9}, {5, 5, 14, 14}}, 2, 200},
		{"invalid rectangles are nothing", {{5, 5, 4, 9}, {0, 0, -1, -1}}, 0, 0},
	};
	for (const Case& c : cases) {
		DisplayServerRegion region;
		for (const Rect& r : c.included)
			region.Include(r);
		EXPECT_EQ(region.CountRects(), c.rects) << c.what;
		EXPECT_EQ(Area(region), c.area) << c.what;
		for (const Rect& r : c.included) {
			if (r.IsValid()) {
				EXPECT_TRUE(Covers(region, r)) << c.what;
			}
		}
	}
}

TEST(DisplayServerRegion, FractionalRectanglesCoverTheirWholePixels)
{
	DisplayServerRegion region;
	region.Include(BRect(1.5, 2.25, 3.75, 4.0));
	ASSERT_EQ(region.CountRects(), 1);
	// Each edge is rounded down to the pixel it lies in: 1.5 to 1, 2.25 to 2, 3.75 to 3. The right
	// and bottom pixels count as covered.
	EXPECT_EQ(*region.begin(), (Rect{1, 2, 3, 4}));
	// Right lies left of left here, so the rectangle is empty and must change nothing.
	region.Include(BRect(5, 5, 4, 4));
	EXPECT_EQ(region.CountRects(), 1);
}

TEST(DisplayServerRegion, ManyRectanglesMergeIntoFewAndStillCoverAll)
{
	// A grid of small squares far apart, as many sprites would make.
	DisplayServerRegion region;
	std::vector<Rect> added;
	for (int32 i = 0; i < 60; i++) {
		// Ten columns 80 apart and six rows 90 apart; number 23 lands at (240, 180). Each square
		// is 6 x 6 pixels.
		const int32 x = (i % 10) * 80, y = (i / 10) * 90;
		added.push_back({x, y, x + 5, y + 5});
		region.Include(added.back());
	}
	EXPECT_LE(region.CountRects(), DisplayServerRegion::kMaxRects);
	EXPECT_GT(region.CountRects(), 1);
	for (const Rect& r : added)
		EXPECT_TRUE(Covers(region, r)) << r.left << "," << r.top;
	// The box around all sixty is 726 x 456 = 331056 pixels, above the limit of 240000, so merging
	// everything into one would fail here.
	EXPECT_LT(Area(region), 800 * 600 / 2) << "merged into a box of nearly everything";
}

TEST(DisplayServerRegion, ClippingKeepsWhatIsInside)
{
	DisplayServerRegion region;
	region.Include(Rect{-5, -5, 4, 4});
	region.Include(Rect{50, 50, 60, 60});
	region.Include(Rect{200, 0, 210, 10});
	region.ClipTo(100, 100);
	// Clipping to 100 x 100 keeps pixels 0 to 99: the first rectangle shrinks to 0 to 4, the
	// second stays whole, and the third, starting at 200, disappears.
	ASSERT_EQ(region.CountRects(), 2);
	EXPECT_TRUE(Covers(region, Rect{0, 0, 4, 4}));
	EXPECT_FALSE(region.Intersects(Rect{-5, -5, -1, -1}));
	EXPECT_FALSE(region.Intersects(Rect{100, 0, 300, 100}));
}

namespace {

// A colour that no test draws, so finding it means composition never wrote that pixel.
constexpr uint32 kUntouched = 0x123456;

// A canvas as a backend keeps it: composed from the server's changes only.
struct Canvas {
	int32 scale = 1;
	int32 width = 0;
	int32 height = 0;
	std::vector<uint32> pixels;
	DisplayServerRegion composed;

	Canvas(BWindow* window, int32 s)
		: scale(s)
	{
		// Bounds are inclusive, so the width in pixels is one more than right minus left: 0 to 399
		// makes 400.
		width = (window->Bounds().IntegerWidth() + 1) * scale;
		height = (window->Bounds().IntegerHeight() + 1) * scale;
		pixels.assign(size_t(width) * height, kUntouched);
	}

	// Lends its own pixels to the server, which writes either everything or just what changed
	// since the last composition, and reports the rectangles written in composed.
	bool Compose(BWindow* window, bool whole)
	{
		DisplayServerCanvas canvas;
		canvas.pixels = pixels.data();
		canvas.bytesPerRow = width * 4;
		canvas.width = width;
		canvas.height = height;
		canvas.scale = scale;
		return DisplayServer::Get().ComposeChanges(window->_ServerId(), canvas, whole,
			&composed);
	}

	// Drops the top byte, so comparisons look at the colour alone.
	uint32 At(int32 x, int32 y) const { return pixels[size_t(y) * width + x] & 0xffffff; }
};

// The caller must hold the window's lock. The view keeps the colour afterwards.
void Fill(BView* view, BRect rect, rgb_color color)
{
	view->SetHighColor(color);
	view->FillRect(rect);
}

}  // namespace

TEST_F(DisplayTest, PresentsComposeOnlyTheRectanglesThatChanged)
{
	BWindow* window = MakeWindow("Corners", BRect(100, 100, 499, 399));
	DrawingView* view = AddCanvas(window);
	Show(window);
	Canvas canvas(window, 1);
	ASSERT_TRUE(canvas.Compose(window, true));
	// The full composition has used up the changes from opening the window. Painting over its
	// result makes every later write stand out.
	std::fill(canvas.pixels.begin(), canvas.pixels.end(), kUntouched);

	// Two small squares in opposite corners, as the Nom and a ghost would be.
	window->Lock();
	Fill(view, BRect(2, 2, 11, 11), {255, 0, 0, 255});
	Fill(view, BRect(380, 280, 389, 289), {0, 0, 255, 255});
	// Pushes the drawing through to the server; the composition below sees only what has arrived
	// there.
	window->Flush();
	window->Unlock();
	ASSERT_TRUE(canvas.Compose(window, false));

	EXPECT_EQ(canvas.composed.CountRects(), 2);
	// The squares hold 200 pixels. The limit of 392 leaves room for a margin of nearly two pixels
	// on each side, while the box around both would be 388 x 288.
	EXPECT_LT(Area(canvas.composed), 2 * 14 * 14) << "the box around both was composed";
	EXPECT_EQ(canvas.At(5, 5), 0xff0000u);
	EXPECT_EQ(canvas.At(385, 285), 0x0000ffu);
	EXPECT_EQ(canvas.At(200, 150), kUntouched) << "between them nothing is touched";
	EXPECT_EQ(canvas.At(385, 5), kUntouched);

	// Nothing new: nothing composed.
	ASSERT_TRUE(canvas.Compose(window, false));
	EXPECT_TRUE(canvas.composed.IsEmpty());
}

TEST_F(DisplayTest, InvalidatedRectanglesAreDrawnAndShownWithoutTheBoxAroundThem)
{
	BWindow* window = MakeWindow("Invalidate", BRect(100, 100, 499, 399));
	DrawingView* view = AddCanvas(window);
	Show(window);
	Canvas canvas(window, 1);
	ASSERT_TRUE(canvas.Compose(window, true));

	window->Lock();
	// Paints its whole bounds on purpose, so only clipping to the invalidated rectangles can keep
	// the middle white.
	view->paint = [](BView* v) { Fill(v, v->Bounds(), {0, 160, 0, 255}); };
	view->Invalidate(BRect(0, 0, 19, 19));
	view->Invalidate(BRect(370, 270, 399, 299));
	window->Unlock();
	// The redraw runs on the window's thread once the lock is free, so it must finish before
	// composing.
	ASSERT_TRUE(automation::WaitForIdle(window));
	ASSERT_TRUE(canvas.Compose(window, false));

	const rgb_color middle = automation::PixelAt(window, BPoint(200, 150));
	EXPECT_EQ(middle.red, 255) << "a view draws only inside the rectangles invalidated";
	EXPECT_EQ(automation::PixelAt(window, BPoint(10, 10)).green, 160);
	EXPECT_EQ(automation::PixelAt(window, BPoint(390, 290)).green, 160);
	EXPECT_EQ(canvas.composed.CountRects(), 2);
	EXPECT_EQ(canvas.At(390, 290), 0x00a000u);
	EXPECT_EQ(canvas.At(200, 150), 0xffffffu);
}

// On a canvas at twice the window's pixels: a window drawing at scale 1 (each
// pixel repeated) and one drawing at scale 2 (copied as drawn), with layers
// given in window pixels.
TEST_F(DisplayTest, ScaledCompositionAndLayersShowWhatAFullOneShows)
{
	for (int32 drawnAt : {1, 2}) {
		SCOPED_TRACE(drawnAt);
		// The zoom is set just while the window is made, then put back, so only this window draws
		// at it. The canvas stays at scale 2 in both rounds.
		automation::SetWindowZoom(drawnAt);
		BWindow* window = MakeWindow("Layers", BRect(100, 100, 199, 179));
		automation::SetWindowZoom(1);
		DrawingView* view = AddCanvas(window);
		Show(window);
		window->Lock();
		Fill(view, BRect(10, 10, 29, 29), {255, 0, 0, 255});
		window->Flush();
		window->Unlock();
		const int32 id = window->_ServerId();
		Canvas incremental(window, 2);
		ASSERT_TRUE(incremental.Compose(window, true));

		// A menu opens, moves, changes and closes, as menus do.
		std::vector<uint32> menu(20 * 10, 0x00ff00);
		DisplayServer::Get().SetLayer(id, 7, BRect(20, 20, 39, 29), menu.data(), 20 * 4);
		ASSERT_TRUE(incremental.Compose(window, false));
		// Window pixel (25, 25) fills canvas pixels 50 and 51 both ways, so both corners are
		// checked.
		EXPECT_EQ(incremental.At(2 * 25, 2 * 25), 0x00ff00u);
		EXPECT_EQ(incremental.At(2 * 25 + 1, 2 * 25 + 1), 0x00ff00u);
		// The same layer number with a new place moves the layer, so both the old and the new
		// place have to be composed.
		DisplayServer::Get().SetLayer(id, 7, BRect(50, 40, 69, 49), menu.data(), 20 * 4);
		std::fill(menu.begin(), menu.end(), 0xff00ff);
		DisplayServer::Get().SetLayer(id, 8, BRect(-10, 70, 9, 79), menu.data(), 20 * 4);
		ASSERT_TRUE(incremental.Compose(window, false));
		EXPECT_EQ(incremental.At(2 * 25, 2 * 25), 0xff0000u) << "the old place shows again";
		DisplayServer::Get().RemoveLayer(id, 7);
		ASSERT_TRUE(incremental.Compose(window, false));

		Canvas full(window, 2);
		ASSERT_TRUE(full.Compose(window, true));
		// Composing change by change must end in exactly the pixels of a full composition.
		// Comparing to one bool keeps a mismatch from printing both pixel vectors.
		EXPECT_EQ(incremental.pixels == full.pixels, true);
		EXPECT_EQ(full.At(2 * 15 + 1, 2 * 15 + 1), 0xff0000u);
		EXPECT_EQ(full.At(2 * 55, 2 * 45), 0xffffffu);
		EXPECT_EQ(full.At(2 * 5, 2 * 75), 0xff00ffu) << "the part of a layer inside the window";
		DisplayServer::Get().RemoveLayer(id, 8);
	}
}
