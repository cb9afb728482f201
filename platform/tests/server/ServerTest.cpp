/*
 * Talks to the display server below the level of windows and views: how it ends without a usable
 * backend, how a screen setting is read, which key types a character, and how layers lie in a
 * window and pass on the pointer. The server is reached through DisplayServer::Get(), and the
 * tests that depend on a screen size set it first. EventLog takes the place of a window as the
 * receiver of events, so a test can read what arrived straight after the call that caused it.
 */
#include "DisplayFixture.h"

#include <interface/Screen.h>
#include <server/DisplayServer.h>
#include <server/DisplayServerKeymap.h>
#include <server/headless/HeadlessDisplay.h>

#include <cstdlib>

TEST(DisplayServer, WithoutDisplayOrSettingTheProgramEndsNamingTheSetting)
{
	// The threadsafe style starts the test program anew for each child, so the child doesn't
	// inherit a server or threads already running here.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The block runs in the child, so the environment of the other tests stays as it was. The text
	// is matched against what the child wrote to stderr.
	EXPECT_EXIT({
		unsetenv("PLATFORM_BACKEND");
		unsetenv("DISPLAY");
		unsetenv("WAYLAND_DISPLAY");
		DisplayServer::Get();
	},
		::testing::ExitedWithCode(1), "PLATFORM_BACKEND=headless");
	EXPECT_EXIT({
		setenv("PLATFORM_BACKEND", "vga", 1);
		DisplayServer::Get();
	},
		::testing::ExitedWithCode(1), "PLATFORM_BACKEND must be");
}

TEST(DisplayServer, HeadlessScreenSettings)
{
	struct Case {
		const char* text;
		bool valid;
		int32 width;
		int32 height;
		color_space space;
	};
	const Case cases[] = {
		{"800x600x8", true, 800, 600, B_CMAP8},
		{"1024x768x32", true, 1024, 768, B_RGB32},
		{"800x600x16", false, 0, 0, B_NO_COLOR_SPACE},
		{"800x600", false, 0, 0, B_NO_COLOR_SPACE},
		{"0x600x8", false, 0, 0, B_NO_COLOR_SPACE},
		{"800x600x8 and more", false, 0, 0, B_NO_COLOR_SPACE},
		{"", false, 0, 0, B_NO_COLOR_SPACE},
	};
	// The depth picks the colour space, 8 giving B_CMAP8 and 32 giving B_RGB32. A missing part, a
	// zero width or text after the depth refuses the whole setting.
	for (const Case& c : cases) {
		int32 width = 0, height = 0;
		color_space space = B_NO_COLOR_SPACE;
		EXPECT_EQ(HeadlessDisplay::ParseScreen(c.text, &width, &height, &space), c.valid)
			<< c.text;
		if (c.valid) {
			EXPECT_EQ(width, c.width);
			EXPECT_EQ(height, c.height);
			EXPECT_EQ(space, c.space);
		}
	}
}

TEST(DisplayServer, TestsChooseTheScreen)
{
	automation::SetScreen(800, 600, B_CMAP8);
	EXPECT_EQ(BScreen().Frame(), BRect(0, 0, 799, 599));
	EXPECT_EQ(BScreen().ColorSpace(), B_CMAP8);
	automation::SetScreen(1024, 768, B_RGB32);
	EXPECT_EQ(BScreen().Frame(), BRect(0, 0, 1023, 767));
	EXPECT_EQ(BScreen().ColorSpace(), B_RGB32);
}

TEST(DisplayServer, KeymapOfTheStandardKeyboard)
{
	struct Case {
		char c;
		int32 key;
		bool shifted;
	};
	const Case cases[] = {
		{' ', 0x5e, false},
		{'a', 0x3c, false},
		{'A', 0x3c, true},
		{'1', 0x12, false},
		{'!', 0x12, true},
		{'/', 0x55, false},
		{'.', 0x54, false},
		{B_ENTER, 0x47, false},
		{B_LEFT_ARROW, 0x61, false},
		{B_RIGHT_ARROW, 0x63, false},
		{B_DOWN_ARROW, 0x62, false},
		{B_UP_ARROW, 0x57, false},
		{B_TAB, 0x26, false},
		{B_BACKSPACE, 0x1e, false},
	};
	for (const Case& c : cases) {
		int32 key = 0;
		bool shifted = false;
		ASSERT_TRUE(DisplayServerKeymap::KeyForChar(c.c, &key, &shifted)) << int(c.c);
		EXPECT_EQ(key, c.key) << int(c.c);
		EXPECT_EQ(shifted, c.shifted) << int(c.c);
		// The way back starts from the table's values, so each row must hold in both directions:
		// 'a' and 'A' share key 0x3c and differ only in Shift.
		EXPECT_EQ(DisplayServerKeymap::CharForKey(c.key, c.shifted), c.c);
	}
	int32 key;
	bool shifted;
	EXPECT_FALSE(DisplayServerKeymap::KeyForChar(char(0xe9), &key, &shifted));	// no such key
	EXPECT_EQ(DisplayServerKeymap::CharForKey(0x4b, false), 0);					// Shift types nothing
}

namespace {

// Takes a window's events as they come, on the caller's thread.
struct EventLog : DisplayServerEventSink {
	std::vector<DisplayServerEvent> events;
	// The event is copied, so it can be read after the call that delivered it.
	void DisplayEventArrived(const DisplayServerEvent& event) override { events.push_back(event); }
};

}  // namespace

TEST(DisplayServer, LayersReachPastTheirWindowAndTakeItsPointer)
{
	automation::SetScreen(1024, 768, B_RGB32);
	DisplayServer& server = DisplayServer::Get();
	EventLog log;
	// Frames include their last pixel: this window is 300 x 180 at (100, 50), and the 1024 wide
	// screen ends at 1023 - 100 = 923 in its coordinates.
	const int32 id = server.AddWindow(&log, BRect(100, 50, 399, 229), "Levels", false);
	// Where the screen is, seen from the window.
	EXPECT_EQ(server.ScreenInWindow(id), BRect(-100, -50, 923, 717));

	struct Case {
		BRect frame;
		bool sticksOut;
	};
	const Case cases[] = {
		{BRect(10, 10, 59, 99), false},
		{BRect(0, 0, 299, 179), false},	  // the whole window
		{BRect(10, 150, 59, 449), true},  // below
		{BRect(280, 10, 329, 99), true},  // right
		{BRect(-5, 10, 44, 99), true},	  // left
	};
	for (const Case& c : cases) {
		std::vector<uint32> pixels(size_t(c.frame.IntegerWidth() + 1) * (c.frame.IntegerHeight() + 1),
			0x123456);
		// Each round sets the same layer 7, which replaces the one before; that is why the window
		// holds exactly one.
		server.SetLayer(id, 7, c.frame, pixels.data(), (c.frame.IntegerWidth() + 1) * 4);
		bool sticksOut = false;
		server.WithWindow(id, [&](DisplayServerWindow& w) {
			ASSERT_EQ(w.layers.size(), 1u);
			EXPECT_EQ(w.layers[0].pixels.size(), pixels.size());  // kept whole
			sticksOut = DisplayServer::SticksOut(w, w.layers[0]);
		});
		EXPECT_EQ(sticksOut, c.sticksOut) << c.frame.top << " " << c.frame.left;
	}

	// The pointer over a layer shown on its own is the pointer in its window.
	server.SetLayer(id, 7, BRect(10, 150, 59, 449), std::vector<uint32>(50 * 300).data(), 200);
	log.events.clear();
	// Layer coordinates become window coordinates by adding the layer's corner: (5, 260) in a
	// layer at (10, 150) is (15, 410), far below the window's last row, 179.
	server.LayerMouseEvent(id, 7, DisplayServerEvent::MOUSE_DOWN, BPoint(5, 260),
		B_PRIMARY_MOUSE_BUTTON);
	ASSERT_FALSE(log.events.empty());
	EXPECT_EQ(log.events.back().kind, DisplayServerEvent::MOUSE_DOWN);
	EXPECT_EQ(log.events.back().where, BPoint(15, 410));
	EXPECT_EQ(log.events.back().buttons, uint32(B_PRIMARY_MOUSE_BUTTON));
	// A closed layer takes nothing more.
	server.RemoveLayer(id, 7);
	log.events.clear();
	server.LayerMouseEvent(id, 7, DisplayServerEvent::MOUSE_UP, BPoint(5, 260), 0);
	EXPECT_TRUE(log.events.empty());
	server.RemoveWindow(id);
}
