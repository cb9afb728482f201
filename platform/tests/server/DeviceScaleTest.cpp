// Windows at a scale above 1 draw at device resolution: text and shapes get
// the detail of the device's pixels, pictures stay as sharp squares, and
// everything a test reads back, every pointer position and every layout
// stays in window pixels, as at scale 1.
#include "DisplayFixture.h"

#include <app/Message.h>
#include <interface/Bitmap.h>
#include <interface/MenuBar.h>
#include <interface/MenuItem.h>
#include <interface/TextView.h>
#include <server/DisplayServer.h>

#include <cstring>
#include <mutex>

namespace {

const rgb_color kRed = {255, 0, 0, 255};

class ScaledTest : public DisplayTest {
protected:
	// The base closes the windows before the zoom goes back to 1. Resetting it here also covers a
	// test that leaves early on a failed ASSERT, which would otherwise pass its zoom on to the
	// next test.
	void TearDown() override
	{
		DisplayTest::TearDown();
		automation::SetWindowZoom(1);
	}

	// A window drawing paint, made at scale.
	BWindow* Painted(int32 scale, const std::function<void(BView*)>& paint)
	{
		// The zoom is raised only while the window is being made. The window keeps that scale
		// after the reset, so windows of scale 1 and 2 can stand side by side in one test.
		automation::SetWindowZoom(scale);
		BWindow* window = MakeWindow("Scaled");
		AddCanvas(window)->paint = paint;
		automation::SetWindowZoom(1);
		return window;
	}
};

// A 16 x 16 palette picture of 4 x 4 squares in two colours.
std::unique_ptr<BBitmap> Checkers()
{
	auto bitmap = std::make_unique<BBitmap>(BRect(0, 0, 15, 15), B_CMAP8);
	auto* bits = static_cast<uint8*>(bitmap->Bits());
	for (int32 y = 0; y < 16; y++) {
		// Rows are addressed through BytesPerRow because a bitmap's rows may be longer than its 16
		// pixels. Pixel (0, 0) gives 0 + 0, even, so index 63; pixel (4, 0) gives 1 + 0, odd, so
		// index 0.
		for (int32 x = 0; x < 16; x++)
			bits[y * bitmap->BytesPerRow() + x] = ((x / 4 + y / 4) % 2) != 0 ? 0 : 63;
	}
	return bitmap;
}

// The baseline at 30 keeps the ink of this 12-point line above row 45, where the comparison
// between the two scales splits text from shapes.
void DrawLine(BView* v)
{
	BFont font(be_plain_font);
	font.SetSize(12);
	v->SetFont(&font);
	v->SetHighColor(0, 0, 0);
	v->DrawString("Order form: Ada Lovelace", BPoint(8, 30));
}

// Squares of scale x scale device pixels that are not of one colour: what
// a window pixel blown up to a square never has.
int32 MixedSquares(const std::vector<uint32>& pixels, int32 width, int32 height, int32 scale)
{
	int32 mixed = 0;
	// Only whole squares are looked at; a remainder at the right or bottom edge is left out. An
	// area of 400 x 200 at scale 2 has 200 x 100 squares, and one with three white pixels and a
	// black one adds 1 to the count.
	for (int32 y = 0; y + scale <= height; y += scale) {
		for (int32 x = 0; x + scale <= width; x += scale) {
			const uint32 first = pixels[size_t(y) * width + x];
			bool same = true;
			for (int32 j = 0; j < scale; j++) {
				for (int32 i = 0; i < scale; i++)
					same = same && pixels[size_t(y + j) * width + x + i] == first;
			}
			mixed += same ? 0 : 1;
		}
	}
	return mixed;
}

}  // namespace

TEST_F(ScaledTest, TextAndShapesGetDeviceDetailPicturesStaySharpSquares)
{
	// The paint functions hold a reference to this bitmap. Drawn at its own size, each of its
	// pixels becomes 2 x 2 device pixels; enlarged to 32 x 32 window pixels, each becomes 4 x 4.
	// Both fit the 2 x 2 grid exactly, so no square is mixed.
	const std::unique_ptr<BBitmap> checkers = Checkers();
	struct Case {
		const char* name;
		std::function<void(BView*)> paint;
		bool detailed;
	} cases[] = {
		{"text", DrawLine, true},
		{"ellipse",
			[](BView* v) {
				v->SetHighColor(kRed);
				v->FillEllipse(BRect(10, 10, 70, 50));
			},
			true},
		{"picture", [&](BView* v) { v->DrawBitmap(checkers.get(), BPoint(10, 10)); }, false},
		{"picture enlarged",
			[&](BView* v) { v->DrawBitmap(checkers.get(), BRect(10, 10, 41, 41)); }, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		BWindow* window = Painted(2, c.paint);
		Show(window);
		std::vector<uint32> pixels;
		int32 width = 0, height = 0;
		ASSERT_TRUE(automation::ReadDevicePixels(window, BRect(0, 0, 199, 99), &pixels, &width,
			&height));
		// BRect edges are inclusive: 0 to 199 is 200 window pixels, hence 400 device pixels at
		// scale 2.
		ASSERT_EQ(width, 400);
		ASSERT_EQ(height, 200);
		// A blown-up window would have none at all.
		if (c.detailed)
			EXPECT_GT(MixedSquares(pixels, width, height, 2), 40);
		else
			EXPECT_EQ(MixedSquares(pixels, width, height, 2), 0);
		// An empty window has no mixed squares either, so the picture cases need this to show that
		// something was drawn. Red counts as ink, since its blue is 0.
		EXPECT_NE(Inked(pixels, width, height), BRect());
	}
}

TEST_F(ScaledTest, WindowPixelsReadBackAsAtScaleOne)
{
	const std::unique_ptr<BBitmap> checkers = Checkers();
	auto paint = [&](BView* v) {
		v->SetHighColor(kRed);
		v->FillRect(BRect(10, 50, 19, 54));
		v->StrokeLine(BPoint(40, 60), BPoint(49, 60));
		v->DrawBitmap(checkers.get(), BPoint(120, 50));
		DrawLine(v);
	};
	BWindow* one = Painted(1, paint);
	BWindow* two = Painted(2, paint);
	Show(one);
	Show(two);
	// The zoom is 1 again by now, so this shows that the scale belongs to the window.
	EXPECT_EQ(DisplayServer::Get().ScaleOf(two->_ServerId()), 2);

	std::vector<uint32> a, b;
	int32 width = 0, height = 0;
	ASSERT_TRUE(automation::ReadPixels(one, BRect(0, 0, 199, 99), &a, &width, &height));
	ASSERT_TRUE(automation::ReadPixels(two, BRect(0, 0, 199, 99), &b, &width, &height));
	ASSERT_EQ(width, 200);
	ASSERT_EQ(a.size(), b.size());
	// Rectangles, lines and pictures on whole pixels come back exactly.
	for (int32 y = 45; y < height; y++) {
		for (int32 x = 0; x < width; x++)
			ASSERT_EQ(a[size_t(y) * width + x], b[size_t(y) * width + x]) << x << ", " << y;
	}
	// Text is laid out alike: same measure, same place within a pixel.
	float oneWidth = 0, twoWidth = 0;
	// Each window is paired with the variable for its result. The view belongs to a running
	// window, so it is measured with that window locked.
	for (auto [window, measured] : {std::pair{one, &oneWidth}, std::pair{two, &twoWidth}}) {
		ASSERT_TRUE(window->Lock());
		*measured = window->ChildAt(0)->StringWidth("Order form: Ada Lovelace");
		window->Unlock();
	}
	EXPECT_EQ(oneWidth, twoWidth);
	// Passing 45 as the height limits the search to the top rows, which hold only the text. The
	// rows from 45 down were compared exactly above.
	const BRect inkedOne = Inked(a, width, 45);
	const BRect inkedTwo = Inked(b, width, 45);
	// One pixel of slack is needed because glyphs drawn at device detail are averaged on reading,
	// which can move an edge pixel across the ink threshold.
	EXPECT_NEAR(inkedOne.left, inkedTwo.left, 1);
	EXPECT_NEAR(inkedOne.right, inkedTwo.right, 1);
	EXPECT_NEAR(inkedOne.top, inkedTwo.top, 1);
	EXPECT_NEAR(inkedOne.bottom, inkedTwo.bottom, 1);
}

TEST_F(ScaledTest, ServerReadsEachSquareAsItsMean)
{
	// The window is added to the server directly, with no BWindow behind it, so the test knows
	// each device pixel. TearDown puts the zoom back.
	automation::SetWindowZoom(2);
	DisplayServer& server = DisplayServer::Get();
	const int32 id = server.AddWindow(nullptr, BRect(0, 0, 3, 1), "Squares", false);
	// 4 x 2 window pixels: black and white device pixels side by side, then
	// one grey square.
	std::vector<uint32> device(8 * 4, 0xffffff);
	for (int32 y = 0; y < 4; y++) {
		for (int32 x = 0; x < 8; x += 2)
			device[size_t(y) * 8 + x] = 0;
	}
	// These two rows of two pixels are the square of window pixel (3, 1), the last one in the
	// buffer.
	device[size_t(2) * 8 + 6] = device[size_t(2) * 8 + 7] = 0x404040;
	device[size_t(3) * 8 + 6] = device[size_t(3) * 8 + 7] = 0x404040;
	// The region to present is in window pixels, 4 x 2, while the buffer is 8 x 4 device pixels
	// with rows of 8 * 4 bytes.
	DisplayServerRegion all;
	all.Include(DisplayServerRect{0, 0, 3, 1});
	server.Present(id, device.data(), 8 * 4, all);

	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	ASSERT_TRUE(server.Composite(id, BRect(0, 0, 3, 1), &pixels, &width, &height));
	EXPECT_EQ(width, 4);
	// Two black and two white pixels average 510 / 4 = 127.5, which comes out as 0x80. The grey
	// square is of one colour and keeps its 0x40.
	EXPECT_EQ(pixels, (std::vector<uint32>{0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0x404040}));
	// Asked for at the window's own scale, the device pixels come back unchanged. Scale 3 is
	// refused, as the window has no pixels for it.
	ASSERT_TRUE(server.Composite(id, BRect(0, 0, 3, 1), &pixels, &width, &height, 2));
	EXPECT_EQ(pixels, device);
	EXPECT_FALSE(server.Composite(id, BRect(0, 0, 3, 1), &pixels, &width, &height, 3));

	// A layer is at its window's scale too, also where it reaches past the window.
	std::vector<uint32> layer(4 * 2 * 4, 0);
	// One white pixel among four gives 255 / 4 = 63.75, read back as 0x40. The second frame spans
	// columns 3 and 4, of which only column 3 lies in the window.
	layer[0] = 0xffffff;
	for (BRect frame : {BRect(1, 0, 2, 0), BRect(3, 1, 4, 1)}) {
		server.SetLayer(id, 1, frame, layer.data(), 4 * 4, 2);
		ASSERT_TRUE(server.Composite(id, BRect(0, 0, 3, 1), &pixels, &width, &height));
		const size_t at = size_t(frame.top) * 4 + size_t(frame.left);
		EXPECT_EQ(pixels[at], 0x404040u);
	}
	// This window is not in fWindows, so TearDown would not remove it.
	server.RemoveWindow(id);
}

TEST_F(ScaledTest, PointerPositionsMapBackThroughTheScale)
{
	struct Clicks : DrawingView {
		using DrawingView::DrawingView;
		// Clicks arrive on the window's thread while the test reads the list from its own, hence
		// the lock.
		void MouseDown(BPoint where) override
		{
			std::lock_guard<std::mutex> lock(fLock);
			downs.push_back(where);
		}
		std::mutex fLock;
		std::vector<BPoint> downs;
	};
	automation::SetWindowZoom(2);
	BWindow* window = MakeWindow("Pointer");
	automation::SetWindowZoom(1);
	Clicks* view = new Clicks(window->Bounds());
	window->AddChild(view);
	Show(window);
	const DisplayServerPlacement placement = automation::OutputPlacement(window);
	EXPECT_EQ(placement.outputWidth, 400);
	EXPECT_EQ(placement.outputHeight, 200);
	// Output positions are halved and rounded down: 21 gives 10.5 and so 10, 19 gives 9.5 and so
	// 9, and the last output pixel, 399, gives 199.
	const struct {
		float x, y;
		BPoint where;
	} cases[] = {{20, 40, BPoint(10, 20)}, {21, 41, BPoint(10, 20)}, {19, 40, BPoint(9, 20)},
		{399, 199, BPoint(199, 99)}};
	for (const auto& c : cases)
		automation::ClickOutput(window, c.x, c.y);
	// Without the wait, clicks still queued would be missing from the list. The size is checked
	// before the list is indexed.
	ASSERT_TRUE(automation::WaitForIdle(window));
	std::lock_guard<std::mutex> lock(view->fLock);
	ASSERT_EQ(view->downs.size(), std::size(cases));
	for (size_t i = 0; i < std::size(cases); i++)
		EXPECT_EQ(view->downs[i], cases[i].where) << cases[i].x << ", " << cases[i].y;
}

TEST_F(ScaledTest, AnOpenMenuIsDrawnAtTheWindowsScale)
{
	for (int32 scale : {1, 2}) {
		SCOPED_TRACE(scale);
		automation::SetWindowZoom(scale);
		BWindow* window = MakeWindow("Menus");
		automation::SetWindowZoom(1);
		BMenuBar* bar = new BMenuBar(BRect(0, 0, 199, 0), "bar");
		BMenu* file = new BMenu("File");
		file->AddItem(new BMenuItem("Open an order", new BMessage('open')));
		file->AddItem(new BMenuItem("Quit", new BMessage('quit')));
		bar->AddItem(file);
		window->AddChild(bar);
		Show(window);
		ASSERT_TRUE(automation::ClickMenuItem(bar->ItemAt(0)));
		ASSERT_TRUE(automation::WaitForIdle(window));

		BRect frame;
		size_t stored = 0;
		// The open menu is expected as the window's single layer. Its frame is in window pixels
		// but its stored pixels are device pixels, so at scale 2 there are four for each pixel of
		// the frame.
		DisplayServer::Get().WithWindow(window->_ServerId(),
			[&](DisplayServerWindow& w) {
				ASSERT_EQ(w.layers.size(), 1u);
				frame = w.layers[0].frame;
				stored = w.layers[0].pixels.size();
			});
		const int32 width = frame.IntegerWidth() + 1, height = frame.IntegerHeight() + 1;
		EXPECT_EQ(stored, size_t(width) * height * scale * scale);
		std::vector<uint32> pixels;
		int32 w = 0, h = 0;
		ASSERT_TRUE(automation::ReadPixels(window, frame, &pixels, &w, &h));
		ASSERT_EQ(w, width);
		EXPECT_GT(Inked(pixels, w, h).Width(), 20);	 // the items' names
		ASSERT_TRUE(automation::ReadDevicePixels(window, frame, &pixels, &w, &h));
		// At scale 1 a square is a single pixel and can't be mixed, so the count says something
		// only above 1.
		if (scale > 1) {
			EXPECT_GT(MixedSquares(pixels, w, h, scale), 20);
		}
	}
}

TEST_F(ScaledTest, TheFocusedTextViewTellsWhereItsCaretIs)
{
	automation::SetWindowZoom(2);
	BWindow* window = MakeWindow("Caret");
	automation::SetWindowZoom(1);
	BTextView* text = new BTextView(BRect(20, 10, 179, 29), "text", BRect(2, 2, 157, 17),
		B_FOLLOW_NONE, B_WILL_DRAW | B_NAVIGABLE);
	window->AddChild(text);
	Show(window);
	ASSERT_TRUE(window->Lock());
	text->MakeFocus(true);
	window->Unlock();
	ASSERT_TRUE(automation::TypeText("Ada"));
	ASSERT_TRUE(automation::WaitForIdle(window));
	ASSERT_TRUE(window->Lock());
	float height = 0;
	// Offset 3 is the place after "Ada". PointAt answers in the view's coordinates and also gives
	// the line's height.
	const BPoint at = text->ConvertToWindow(text->PointAt(3, &height));
	window->Unlock();
	BRect caret;
	DisplayServer::Get().WithWindow(window->_ServerId(),
		[&](DisplayServerWindow& w) { caret = w.textCaret; });
	// The caret is one pixel wide, so left equals right, and the inclusive bottom edge takes the -
	// 1. It is in window pixels although the window is at scale 2.
	EXPECT_EQ(caret, BRect(at.x, at.y, at.x, at.y + height - 1));
	// The text starts at 22: the view's left edge, 20, plus 2 for its text rectangle.
	EXPECT_GT(at.x, 22);  // past the text typed
}

TEST(OutputRect, WindowPixelsToTheDevicePixelsShowingThem)
{
	// One column by fifteen rows. Left and top round down, right and bottom cover the end of the
	// last pixel: at zoom 1.5 column 10 spans 15 to 16.5, so pixels 15 and 16, and rows 5 to 19
	// span 7.5 to 30, so 7 to 29.
	const BRect caret(10, 5, 10, 19);
	const struct {
		const char* name;
		DisplayServerPlacement placement;
		BRect output;
	} cases[] = {
		{"scale 1", DisplayServerPlacement::Windowed(200, 100, 1), caret},
		{"scale 2", DisplayServerPlacement::Windowed(200, 100, 2), BRect(20, 10, 21, 39)},
		{"zoom 1.5", DisplayServerPlacement::Windowed(200, 100, 1.5), BRect(15, 7, 16, 29)},
		// 200 x 100 on 1000 x 600: zoom 5, 50 rows of black above.
		{"full screen", DisplayServerPlacement::FullScreen(200, 100, BRect(0, 0, 999, 599)),
			BRect(50, 75, 54, 149)},
		{"between scales",
			DisplayServerPlacement::FullScreen(200, 100, BRect(0, 0, 299, 149)),
			BRect(15, 7, 16, 29)},
	};
	for (const auto& c : cases)
		EXPECT_EQ(c.placement.OutputRect(caret), c.output) << c.name;
}
