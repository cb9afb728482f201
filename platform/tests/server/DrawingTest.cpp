/*
 * Checks drawing calls by the exact pixels they leave in a window. Most tests draw in the canvas's
 * paint callback, wait until the window is idle and then read colours or count them; those that
 * play the part of a game draw directly, holding the window's lock. A count over an area catches
 * stray or missing pixels, while single pixels just inside and outside an edge pin down the place.
 */
#include "DisplayFixture.h"

#include <interface/Bitmap.h>
#include <interface/Picture.h>
#include <interface/Region.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

const rgb_color kRed = {255, 0, 0, 255};
const rgb_color kWhite = {255, 255, 255, 255};

}  // namespace

TEST_F(DisplayTest, FilledRectangleCoversExactlyItsPixels)
{
	BWindow* window = MakeWindow("Fill");
	DrawingView* view = AddCanvas(window);
	view->paint = [](BView* v) {
		v->SetHighColor(kRed);
		v->FillRect(BRect(10, 20, 19, 24));	 // 10 x 5 pixels
	};
	Show(window);
	// The count covers the whole view, so red anywhere else would fail it. Both corners of the
	// rectangle belong to it, as BRect edges are inclusive.
	EXPECT_EQ(automation::CountPixels(view, view->Bounds(), kRed), 50);
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(10, 20)), kRed));
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(19, 24)), kRed));
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(20, 24)), kWhite));
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(9, 20)), kWhite));
}

TEST_F(DisplayTest, StrokesAndLowColourFills)
{
	BWindow* window = MakeWindow("Stroke");
	DrawingView* view = AddCanvas(window);
	view->paint = [](BView* v) {
		v->SetHighColor(kRed);
		v->StrokeRect(BRect(10, 10, 19, 19));		  // a one-pixel outline: 36 pixels
		v->StrokeLine(BPoint(40, 5), BPoint(49, 5));  // ten pixels, both ends
		v->SetLowColor(0, 0, 255);
		v->FillRect(BRect(60, 60, 61, 61), B_SOLID_LOW);
	};
	Show(window);
	// Four sides of 10 pixels share their 4 corners: 4 * 10 - 4 = 36. The areas counted here and
	// below keep the outline and the line apart.
	EXPECT_EQ(automation::CountPixels(view, BRect(0, 0, 30, 30), kRed), 36);
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(15, 15)), kWhite));
	EXPECT_EQ(automation::CountPixels(view, BRect(30, 0, 59, 9), kRed), 10);
	// B_SOLID_LOW takes the low colour, so the 2 x 2 square is blue though the high colour is
	// still red.
	EXPECT_EQ(automation::CountPixels(view, view->Bounds(), {0, 0, 255, 255}), 4);
}

TEST_F(DisplayTest, StringStaysWithinItsMeasuredExtent)
{
	BWindow* window = MakeWindow("Text");
	DrawingView* view = AddCanvas(window);
	const BPoint origin(20, 50);
	view->paint = [origin](BView* v) {
		BFont font(be_bold_font);
		font.SetSize(24);
		v->SetFont(&font);
		v->SetHighColor(0, 0, 0);
		v->DrawString("Maze", origin);
	};
	Show(window);
	float width = 0;
	font_height height;
	// The font is set on the view by the paint callback, so measuring gives the right width only
	// after Show has waited for the drawing.
	ASSERT_TRUE(window->Lock());
	width = view->StringWidth("Maze");
	view->GetFontHeight(&height);
	window->Unlock();
	ASSERT_GT(width, 40);

	std::vector<uint32> pixels;
	int32 w = 0, h = 0;
	ASSERT_TRUE(automation::ReadPixels(window, view->Bounds(), &pixels, &w, &h));
	BRect inked;
	for (int32 y = 0; y < h; y++) {
		for (int32 x = 0; x < w; x++) {
			if ((pixels[y * w + x] & 0xff) < 128)
				inked = inked | BRect(x, y, x, y);
		}
	}
	// Without any ink the comparisons below would have no meaning, so the test stops here.
	ASSERT_TRUE(inked.IsValid());
	// The origin is on the baseline: ink may rise by the ascent and fall by the descent. One pixel
	// is allowed on each side for smoothed edges.
	EXPECT_GE(inked.left, origin.x - 1);
	EXPECT_LE(inked.right, origin.x + width + 1);
	EXPECT_GE(inked.top, origin.y - height.ascent - 1);
	EXPECT_LE(inked.bottom, origin.y + height.descent + 1);
	// Capitals reach most of the ascent; the ink spans most of the width.
	EXPECT_LE(inked.top, origin.y - height.ascent * 0.6);
	EXPECT_GE(inked.Width(), width * 0.8);
}

TEST_F(DisplayTest, APictureIsDrawnWhereverItIsPlacedAndNothingWhenRecorded)
{
	BWindow* window = MakeWindow("Picture");
	DrawingView* view = AddCanvas(window);
	view->paint = [](BView* v) {
		v->SetHighColor(kRed);
		// From here on drawing goes into the picture until EndPicture hands it back. The callback
		// owns it and deletes it after the last use.
		v->BeginPicture(new BPicture);
		v->FillRect(BRect(0, 0, 4, 2));	 // 5 x 3 pixels, recorded only
		BPicture* picture = v->EndPicture();
		v->DrawPicture(picture, BPoint(10, 10));
		v->DrawPicture(picture, BPoint(30.5f, 40));	 // half a pixel: shared edges
		delete picture;
		// With no recording open, EndPicture has nothing to return.
		EXPECT_EQ(v->EndPicture(), nullptr);
	};
	Show(window);
	// The rectangle was recorded at (0, 0), so red here would mean that recording also drew.
	EXPECT_EQ(automation::CountPixels(view, BRect(0, 0, 9, 9), kRed), 0);
	// The area ends at 29, short of the second copy, so only the first one's 5 x 3 pixels count.
	EXPECT_EQ(automation::CountPixels(view, BRect(0, 0, 29, 29), kRed), 15);
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(10, 10)), kRed));
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(14, 12)), kRed));
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(15, 12)), kWhite));
	// Five columns a row, the outer two half covered.
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(32, 41)), kRed));
	// The second copy spans 30.5 to 35.5: columns 31 to 34 are fully red, 30 and 35 are a mixture,
	// and 36 is untouched. Row 41 is the middle of its three rows.
	EXPECT_FALSE(SameColor(automation::PixelAt(view, BPoint(30, 41)), kWhite));
	EXPECT_FALSE(SameColor(automation::PixelAt(view, BPoint(35, 41)), kWhite));
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(36, 41)), kWhite));
}

TEST_F(DisplayTest, ARegionFillsEachOfItsPixels)
{
	BWindow* window = MakeWindow("Region");
	DrawingView* view = AddCanvas(window);
	view->paint = [](BView* v) {
		BRegion region(BRect(10, 10, 19, 19));
		region.Include(BRect(15, 15, 24, 24));	// 25 pixels shared
		region.Include(BRect(40, 10, 40, 19));
		v->SetHighColor(kRed);
		v->FillRegion(&region);
	};
	Show(window);
	// The 25 shared pixels count once, so the region has 185 pixels from the squares and 10 from
	// the column.
	EXPECT_EQ(automation::CountPixels(view, view->Bounds(), kRed), 100 + 100 - 25 + 10);
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(24, 24)), kRed));
	// This point lies in the box around the two squares but in neither: the first ends at column
	// 19 and the second starts at row 15.
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(20, 14)), kWhite));
}

TEST_F(DisplayTest, EachCharacterOfAStringGoesToItsOwnPlace)
{
	BWindow* window = MakeWindow("Places");
	DrawingView* view = AddCanvas(window);
	const BPoint places[] = {{20, 40}, {100, 40}, {60, 80}};
	view->paint = [&places](BView* v) {
		BFont font(be_fixed_font);
		font.SetSize(12);
		v->SetFont(&font);
		v->SetHighColor(0, 0, 0);
		v->DrawString("HIJK", places, 3);  // K has no place: not drawn
	};
	Show(window);
	const rgb_color black = {0, 0, 0, 255};
	// Ink just right of and above each place, none between or elsewhere.
	int32 inkedNear = 0;
	// Each place is the left end of a character's baseline, so its ink is looked for in the 10
	// columns to the right and the 12 rows above, baseline included.
	for (const BPoint& at : places)
		inkedNear += automation::CountPixels(view, BRect(at.x, at.y - 12, at.x + 9, at.y), black);
	EXPECT_GT(inkedNear, 3 * 4);
	// The areas between the first two places, right of the second and below the third must stay
	// empty. A K drawn after J, or a string run on from the first place, would leave ink outside
	// the boxes.
	EXPECT_EQ(automation::CountPixels(view, BRect(32, 20, 95, 45), black), 0);
	EXPECT_EQ(automation::CountPixels(view, BRect(110, 0, 199, 99), black), 0);
	EXPECT_EQ(automation::CountPixels(view, BRect(0, 82, 199, 99), black), 0);
}

TEST_F(DisplayTest, PaletteBitmapIsDrawnThroughTheSystemColours)
{
	BWindow* window = MakeWindow("Palette");
	// No paint function is set, so the window only fills its white background and leaves alone
	// what the thread draws later.
	DrawingView* view = AddCanvas(window);
	Show(window);

	BBitmap bitmap(BRect(0, 0, 15, 15), B_CMAP8);
	uint8* bits = static_cast<uint8*>(bitmap.Bits());
	// Each of the 256 indices appears once, at row index / 16 and column index % 16, so a wrong
	// source pixel shows as a wrong colour.
	for (int32 y = 0; y < 16; y++) {
		for (int32 x = 0; x < 16; x++)
			bits[y * bitmap.BytesPerRow() + x] = uint8(y * 16 + x);
	}
	// The game draws from its own thread with the window locked.
	std::thread game([&] {
		ASSERT_TRUE(window->Lock());
		view->DrawBitmapAsync(&bitmap, BRect(4, 4, 11, 7), BRect(50, 60, 57, 63));
		view->SetDrawingMode(B_OP_OVER);
		// The bottom row holds indices 240 to 255 and lands on the window's top row, with 255 at
		// column 15.
		view->DrawBitmapAsync(&bitmap, BRect(0, 15, 15, 15), BRect(0, 0, 15, 0));
		// Sync waits for the drawing before the lock is released, so the pixels can be read after
		// the join.
		view->Sync();
		window->Unlock();
	});
	game.join();

	const rgb_color* palette = system_colors()->color_list;
	for (int32 y = 0; y < 4; y++) {
		for (int32 x = 0; x < 8; x++) {
			// The source starts at (4, 4), so the first pixel expected is index 4 * 16 + 4 = 68.
			rgb_color expected = palette[(y + 4) * 16 + x + 4];
			ASSERT_TRUE(SameColor(automation::PixelAt(view, BPoint(50 + x, 60 + y)), expected))
				<< x << "," << y;
		}
	}
	// Index 0xFF is transparent when drawn over: the white stays.
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(15, 0)), kWhite));
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(14, 0)), palette[254]));
	EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(58, 60)), kWhite));
}

TEST_F(DisplayTest, APartOfAPaletteBitmapDrawnScaledShowsThatPart)
{
	BWindow* window = MakeWindow("Scaled part");
	DrawingView* view = AddCanvas(window);
	Show(window);
	BBitmap bitmap(BRect(0, 0, 15, 15), B_CMAP8);
	uint8* bits = static_cast<uint8*>(bitmap.Bits());
	for (int32 y = 0; y < 16; y++) {
		for (int32 x = 0; x < 16; x++)
			bits[y * bitmap.BytesPerRow() + x] = uint8(y * 16 + x);
	}
	// Source pixel (6, 5) lies in the part that is drawn. Doubled, it covers columns 24 and 25 of
	// rows 22 and 23.
	bits[5 * bitmap.BytesPerRow() + 6] = B_TRANSPARENT_8_BIT;
	const rgb_color* palette = system_colors()->color_list;
	for (drawing_mode mode : {B_OP_COPY, B_OP_OVER}) {
		ASSERT_TRUE(window->Lock());
		view->SetHighColor(255, 255, 255);
		// White again before each mode: otherwise the pixels B_OP_OVER leaves alone would show
		// what B_OP_COPY drew the round before.
		view->FillRect(view->Bounds());
		view->SetDrawingMode(mode);
		// Four by two pixels from (4, 4), each drawn two by two at (20, 20).
		view->DrawBitmapAsync(&bitmap, BRect(4, 4, 7, 5), BRect(20, 20, 27, 23));
		view->SetDrawingMode(B_OP_COPY);
		view->Sync();
		window->Unlock();
		for (int32 y = 0; y < 4; y++) {
			for (int32 x = 0; x < 8; x++) {
				// Halving finds the source pixel: x = 5, y = 2 gives (4 + 2, 4 + 1) = (6, 5), the
				// transparent one. B_OP_COPY draws its palette colour, B_OP_OVER leaves the white.
				const int32 sx = 4 + x / 2, sy = 4 + y / 2;
				const uint8 index = bits[sy * bitmap.BytesPerRow() + sx];
				const rgb_color expected = index == B_TRANSPARENT_8_BIT
					? (mode == B_OP_OVER ? kWhite : palette[index])
					: palette[index];
				EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(20 + x, 20 + y)),
					expected))
					<< "mode " << mode << " at " << x << "," << y;
			}
		}
		EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(28, 20)), kWhite));
		EXPECT_TRUE(SameColor(automation::PixelAt(view, BPoint(20, 24)), kWhite));
	}
}

TEST_F(DisplayTest, BitmapsAreClippedToTheViewAndTheirOwnBounds)
{
	BWindow* window = MakeWindow("Clip", BRect(100, 100, 139, 139));
	DrawingView* view = new DrawingView(BRect(10, 10, 19, 19));
	window->AddChild(view);
	Show(window);
	BBitmap bitmap(BRect(0, 0, 7, 7), B_CMAP8);
	std::memset(bitmap.Bits(), 0, size_t(bitmap.BitsLength()));	 // black
	ASSERT_TRUE(window->Lock());
	// Half outside the view, and a source reaching past the bitmap.
	view->DrawBitmapAsync(&bitmap, BRect(0, 0, 30, 30), BRect(5, 5, 35, 35));
	// The first call has bitmap pixels for columns 5 to 12 only, and the view cuts them at 9: 5 x
	// 5 = 25. Here the source exists from 0 to 3 only: 4 x 4 = 16. The two squares don't overlap,
	// so the counts add up.
	view->DrawBitmapAsync(&bitmap, BRect(-4, -4, 3, 3), BRect(-4, -4, 3, 3));
	view->Flush();
	window->Unlock();
	BView* top = view;
	// Inside the view: black from 5 to 9 (the view is ten pixels wide).
	EXPECT_EQ(automation::CountPixels(top, BRect(0, 0, 9, 9), {0, 0, 0, 255}), 25 + 16);
	// Nothing outside the view's frame in the window.
	EXPECT_EQ(automation::CountPixels(top, BRect(10, 0, 29, 29), {0, 0, 0, 255}), 0);
}

TEST_F(DisplayTest, DrawingFromTwoThreadsUnderTheLockNeverTears)
{
	BWindow* window = MakeWindow("Threads");
	DrawingView* view = AddCanvas(window);
	view->paint = [](BView* v) {
		v->SetHighColor(0, 0, 255);
		v->FillRect(v->Bounds());
	};
	Show(window);
	BBitmap bitmap(BRect(0, 0, 199, 99), B_CMAP8);
	std::memset(bitmap.Bits(), 6, size_t(bitmap.BitsLength()));
	std::atomic<bool> stop{false};
	std::thread game([&] {
		for (int i = 0; i < 200; i++) {
			ASSERT_TRUE(window->Lock());
			view->DrawBitmapAsync(&bitmap, bitmap.Bounds(), bitmap.Bounds());
			view->Sync();
			window->Unlock();
		}
		stop = true;
	});
	while (!stop) {
		// The lock is taken anew each round, which lets the other thread in between. Each
		// Invalidate asks the window's thread for a blue redraw that competes with the bitmap.
		ASSERT_TRUE(window->Lock());
		view->Invalidate();
		window->Unlock();
	}
	game.join();
	ASSERT_TRUE(window->Lock());
	// A redraw asked for earlier may still follow this bitmap, so the test accepts either colour
	// and checks their sum. A pixel of a third colour, such as the white background, would make it
	// fall short of 20000.
	view->DrawBitmapAsync(&bitmap, bitmap.Bounds(), bitmap.Bounds());
	view->Sync();
	window->Unlock();
	ASSERT_TRUE(automation::WaitForIdle(window));
	// Whichever drew last, every pixel is one picture or the other.
	const rgb_color green = system_colors()->color_list[6];
	const int32 blue = automation::CountPixels(view, view->Bounds(), {0, 0, 255, 255});
	const int32 bitmapPixels = automation::CountPixels(view, view->Bounds(), green);
	EXPECT_EQ(blue + bitmapPixels, 200 * 100);
}

TEST_F(DisplayTest, BadTextDoesNotStopLaterDrawing)
{
	BWindow* window = MakeWindow("Bad text");
	DrawingView* view = AddCanvas(window);
	view->paint = [](BView* v) {
		v->SetHighColor(0, 0, 0);
		// These bytes are not valid UTF-8: 0xe9 opens a sequence that the space breaks off, and
		// 0xff and 0xfe never occur in it.
		v->DrawString("caf\xe9 \xff\xfe", BPoint(10, 20));
		v->SetHighColor(kRed);
		v->FillRect(BRect(50, 50, 59, 59));
	};
	Show(window);
	EXPECT_EQ(automation::CountPixels(view, view->Bounds(), kRed), 100);
	// The area has 101 x 31 = 3131 pixels. Fewer white ones mean that some of the text was drawn
	// all the same.
	EXPECT_LT(automation::CountPixels(view, BRect(0, 0, 100, 30), kWhite), 101 * 31);
}
