// What a screen built from the incremental presents shows, while the game is
// played with menus, a dialog and the pause banner, is what a full
// composition of every window's back buffer shows.

#include "engine/GameState.h"
#include "tests/app/AppRunner.h"
#include "view/NomView.h"
#include "window/NomWindow.h"

#include <interface/MenuBar.h>
#include <interface/MenuItem.h>
#include <interface/Window.h>
#include <kernel/OS.h>
#include <server/DisplayServer.h>
#include <support/Autolock.h>
#include <testing/Automation.h>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

using namespace testfiles;

namespace {

// Every window's pixels as a backend keeps them: composed from each
// window's changes only, on a thread of its own, while the program runs.
class IncrementalScreen {
public:
	IncrementalScreen()
		: fThread([this] {
			  while (!fStop) {
				  Update();
				  snooze(3000);
			  }
		  })
	{
	}

	// The thread has to be joined before the members it uses are destroyed. It notices the flag
	// after its current update and a sleep of 3 milliseconds.
	~IncrementalScreen()
	{
		fStop = true;
		fThread.join();
	}

	// Compares the window's canvas with its back buffer and layers; the
	// window stays locked meanwhile, so nothing draws.
	std::string Mismatch(BWindow* window)
	{
		BAutolock windowLock(window);
		window->Flush();
		std::lock_guard<std::mutex> lock(fLock);
		UpdateLocked();
		auto found = fCanvases.find(window->_ServerId());
		if (found == fCanvases.end())
			return "no canvas";
		const Canvas& canvas = found->second;
		std::vector<uint32> expected = FullComposition(window);
		if (expected.size() != canvas.pixels.size())
			return "sizes differ";
		int32 wrong = 0;
		std::ostringstream first;
		for (size_t i = 0; i < expected.size(); i++) {
			if ((canvas.pixels[i] & 0xffffff) == expected[i])
				continue;
			if (wrong++ == 0) {
				first << "first at " << i % canvas.width << "," << i / canvas.width << ": "
					  << std::hex << (canvas.pixels[i] & 0xffffff) << " for " << expected[i];
			}
		}
		if (wrong == 0)
			return "";
		return std::to_string(wrong) + " pixels differ, " + first.str();
	}

private:
	struct Canvas {
		int32 width = 0;
		int32 height = 0;
		std::vector<uint32> pixels;
		// Kept between updates together with the pixels, since ComposeChanges gets it back on each
		// call.
		DisplayServerRegion composed;
	};

	void Update()
	{
		std::lock_guard<std::mutex> lock(fLock);
		UpdateLocked();
	}

	void UpdateLocked()
	{
		for (const automation::WindowInfo& info : automation::ListWindows()) {
			// A window listed for the first time gets an empty canvas here; its size of 0 by 0
			// then differs, which leads to a whole composition.
			Canvas& c = fCanvases[info.id];
			// IntegerWidth is one less than the number of pixels: a frame from 0 to 639 gives 639
			// for 640 columns.
			const int32 width = info.frame.IntegerWidth() + 1;
			const int32 height = info.frame.IntegerHeight() + 1;
			// Only a new size clears the canvas and asks for everything. Otherwise the old pixels
			// stay, so a change that was not reported remains visible as a wrong pixel.
			const bool whole = width != c.width || height != c.height;
			if (whole) {
				c.width = width;
				c.height = height;
				c.pixels.assign(size_t(width) * height, 0);
			}
			DisplayServerCanvas canvas;
			canvas.pixels = c.pixels.data();
			canvas.bytesPerRow = width * 4;
			canvas.width = width;
			canvas.height = height;
			DisplayServer::Get().ComposeChanges(info.id, canvas, whole, &c.composed);
		}
	}

	// The window's back buffer with the server's layers on top.
	static std::vector<uint32> FullComposition(BWindow* window)
	{
		const int32 width = window->Bounds().IntegerWidth() + 1;
		const int32 height = window->Bounds().IntegerHeight() + 1;
		// A row of the back buffer may be longer than the window is wide, so reading steps by the
		// stride and writing by the width.
		const int32 stride = window->_BytesPerRow() / 4;
		std::vector<uint32> pixels(size_t(width) * height);
		for (int32 y = 0; y < height; y++) {
			for (int32 x = 0; x < width; x++)
				pixels[size_t(y) * width + x] = window->_Pixels()[size_t(y) * stride + x] & 0xffffff;
		}
		DisplayServer::Get().WithWindow(window->_ServerId(), [&](DisplayServerWindow& w) {
			// Layers are copied in list order, so a later one covers an earlier one where they
			// overlap.
			for (const DisplayServerLayer& layer : w.layers) {
				for (int32 y = 0; y < layer.height; y++) {
					for (int32 x = 0; x < layer.width; x++) {
						const int32 wx = int32(layer.frame.left) + x;
						const int32 wy = int32(layer.frame.top) + y;
						// Cuts off what sticks out of the window: a layer with its left edge at -3
						// loses its first three columns.
						if (wx >= 0 && wy >= 0 && wx < width && wy < height) {
							pixels[size_t(wy) * width + wx]
								= layer.pixels[size_t(y) * layer.width + x] & 0xffffff;
						}
					}
				}
			}
		});
		return pixels;
	}

	std::mutex fLock;
	std::map<int32, Canvas> fCanvases;
	std::atomic<bool> fStop{false};
	std::thread fThread;
};

class PresentScenario : public testing::Test, public AppRunner {
protected:
	// Screen size and depth are set before the app starts, so its windows open on a known 8-bit
	// screen.
	void SetUp() override { automation::SetScreen(1024, 768, B_CMAP8); }
};

bool HasLayers(BWindow* window)
{
	bool layers = false;
	DisplayServer::Get().WithWindow(window->_ServerId(),
		[&](DisplayServerWindow& w) { layers = !w.layers.empty(); });
	return layers;
}

int32 FramesRun(NomWindow* window)
{
	BAutolock lock(window);
	return gGameState.frameCounter;
}

}  // namespace

TEST_F(PresentScenario, IncrementalPresentsShowWhatAFullCompositionShows)
{
	// Made before the app starts and destroyed after it has ended, so it can follow the windows
	// through the whole run.
	IncrementalScreen screen;
	RunApp(BuiltAppFolder(), [&] {
		ASSERT_TRUE(automation::WaitForWindow("Nomly Deluxe"));
		NomWindow* window = dynamic_cast<NomWindow*>(automation::WindowOf(automation::FindWindow("Nomly Deluxe")));
		ASSERT_NE(window, nullptr);
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_EQ(screen.Mismatch(window), "") << "the main screen";

		// A game, its sprites moving.
		automation::PressKey(automation::KEY_SPACE);
		ASSERT_TRUE(automation::WaitUntil([&] { return gGameState.gameRunning.load(); }));
		ASSERT_TRUE(automation::WaitUntil([&] {
			// The key is pressed again on each try until the view has left "Get Ready".
			automation::PressKey(automation::KEY_LEFT);
			automation::WaitForIdle(window);
			BAutolock lock(window);
			return !window->View()->IsGetReady();
		}));
		const int32 frames = FramesRun(window);
		automation::KeyDown(automation::KEY_LEFT);
		// The key stays down during the comparison as well, so the game is in full motion until
		// Mismatch locks the window.
		ASSERT_TRUE(automation::WaitUntil([&] { return FramesRun(window) > frames + 20; }));
		EXPECT_EQ(screen.Mismatch(window), "") << "sprites moving";
		automation::KeyUp(automation::KEY_LEFT);

		// A menu opened over the maze and closed again.
		BMenuItem* game = nullptr;
		{
			BAutolock lock(window);
			game = window->MenuBar()->ItemAt(0);
		}
		ASSERT_TRUE(automation::ClickMenuItem(game));
		// An open menu shows up as a layer over the window and not in its back buffer, so the
		// layers tell when it has opened and closed.
		ASSERT_TRUE(automation::WaitUntil([&] { return HasLayers(window); }));
		EXPECT_EQ(screen.Mismatch(window), "") << "a menu open";
		automation::PressKey(automation::KEY_ESCAPE);
		ASSERT_TRUE(automation::WaitUntil([&] { return !HasLayers(window); }));
		EXPECT_EQ(screen.Mismatch(window), "") << "the menu closed";

		// A dialog over the game.
		automation::PressKey('p', B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForWindow("Nomly Deluxe Preferences"));
		BWindow* prefs = automation::WindowOf(automation::FindWindow("Nomly Deluxe Preferences"));
		ASSERT_TRUE(automation::WaitForIdle(prefs));
		EXPECT_EQ(screen.Mismatch(prefs), "") << "the dialog";
		// The dialog has a canvas of its own, so the game window's canvas must match without any
		// trace of it.
		EXPECT_EQ(screen.Mismatch(window), "") << "the game under the dialog";
		automation::CloseWindow(prefs);
		ASSERT_TRUE(automation::WaitForWindowGone("Nomly Deluxe Preferences"));

		// The pause banner.
		ASSERT_TRUE(automation::WaitUntil([&] { return !gGameState.paused.load(); }));
		// The key has to find the game unpaused, hence the wait before it; the next wait then sees
		// the pause that this press causes.
		automation::PressKey(automation::KEY_SPACE);
		ASSERT_TRUE(automation::WaitUntil([&] { return gGameState.paused.load(); }));
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_EQ(screen.Mismatch(window), "") << "the pause banner";

		automation::CloseWindow(window);
		EXPECT_TRUE(automation::WaitForWindowGone("Nomly Deluxe"));
	});
}
