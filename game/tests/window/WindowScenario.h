#ifndef GAME_TESTS_WINDOW_WINDOWSCENARIO_H
#define GAME_TESTS_WINDOW_WINDOWSCENARIO_H

// The real game run headless, its window driven as a player would drive it.

#include "audio/NomSounds.h"
#include "base/NomPrefs.h"
#include "base/ScreenLayout.h"
#include "data/GameGraphics.h"
#include "data/NomBitmap.h"
#include "engine/EngineConstants.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/SheetNumbers.h"
#include "engine/SpriteKinds.h"
#include "engine/SpriteRecord.h"
#include "tests/app/AppRunner.h"
#include "view/NomView.h"
#include "window/NomWindow.h"

#include <interface/Bitmap.h>
#include <interface/InterfaceDefs.h>
#include <interface/Menu.h>
#include <interface/MenuBar.h>
#include <interface/MenuItem.h>
#include <interface/View.h>
#include <interface/Window.h>
#include <support/Autolock.h>
#include <testing/Automation.h>

#include <gtest/gtest.h>

class WindowScenario : public testing::Test, public testfiles::AppRunner {
protected:
	void SetUp() override { automation::SetScreen(800, 600, B_CMAP8); }

	// Runs the game with the window shown and idle, then closes it.
	void Play(const std::string& appFolder, const std::function<void(NomWindow*)>& play)
	{
		RunApp(appFolder, [&] {
			ASSERT_TRUE(automation::WaitForWindow("Nomly Deluxe"));
			NomWindow* window = dynamic_cast<NomWindow*>(
				automation::WindowOf(automation::FindWindow("Nomly Deluxe")));
			ASSERT_NE(window, nullptr);
			ASSERT_TRUE(automation::WaitForIdle(window));
			ASSERT_TRUE(WaitForSounds(window));
			play(window);
			automation::CloseWindow(window);
			EXPECT_TRUE(automation::WaitForWindowGone("Nomly Deluxe"));
		});
	}

	// The sound set loads beside the window's start; the window takes it
	// once it is made, and starts the launch music then.
	static bool WaitForSounds(NomWindow* window)
	{
		return automation::WaitUntil([&] {
			BAutolock lock(window);
			return gSounds != nullptr;
		}) && automation::WaitForIdle(window);
	}

	static BMenuItem* Item(NomWindow* window, const char* label)
	{
		BAutolock lock(window);
		BMenuBar* bar = window->MenuBar();
		for (int32 i = 0; i < bar->CountItems(); i++) {
			BMenu* menu = bar->SubmenuAt(i);
			if (BMenuItem* item = menu != nullptr ? menu->FindItem(label) : nullptr)
				return item;
		}
		return nullptr;
	}

	static bool Enabled(NomWindow* window, const char* label)
	{
		BMenuItem* item = Item(window, label);
		BAutolock lock(window);
		return item != nullptr && item->IsEnabled();
	}

	static uint32 ViewState(NomWindow* window)
	{
		BAutolock lock(window);
		return window->View()->State();
	}

	// Starts a game with the space bar and ends its get-ready wait.
	// Starts a game and ends its Get Ready with a key, which is also the
	// first direction the Nom asks for.
	static void StartPlaying(NomWindow* window, int32 firstKey = automation::KEY_UP)
	{
		automation::PressKey(automation::KEY_SPACE);
		ASSERT_TRUE(automation::WaitUntil([&] { return gGameState.gameRunning.load(); }));
		ASSERT_TRUE(automation::WaitUntil([&] {
			automation::PressKey(firstKey);
			automation::WaitForIdle(window);
			BAutolock lock(window);
			return !window->View()->IsGetReady();
		}));
	}

	static int32 FramesRun(NomWindow* window)
	{
		BAutolock lock(window);
		return gGameState.frameCounter;
	}

	// Frames run so far, or -1 while something else holds the window.
	static int32 FramesRunNow(NomWindow* window)
	{
		if (window->LockWithTimeout(100000) != B_OK)
			return -1;
		int32 frames = gGameState.frameCounter;
		window->Unlock();
		return frames;
	}

	// A ghost's catch, as the ghost rules make it, with one life left: the
	// dying Nom ends the game. `score` is the game's final score.
	static void CatchTheNomOnItsLastLife(NomWindow* window, int32 score = 0)
	{
		BAutolock lock(window);
		SpriteRecord* nom = gGameState.sprites[kNomSprite];
		gGameState.lives = 1;
		gGameState.score = score;
		nom->eaten = 1;
		window->View()->Engine().SetSheet(nom, kSheetNomDying);
	}

	// The banner is on the screen, centred in the playfield. With the
	// window locked.
	static void ExpectBannerShown(NomWindow* window, const BBitmap* banner)
	{
		ASSERT_NE(banner, nullptr);
		const BRect bounds = banner->Bounds();
		const BRect field = gLayout.playfield;
		const int32 left = int32(field.left) + (int32(field.Width()) - int32(bounds.right + 1)) / 2;
		const int32 top = int32(field.top) + (int32(field.Height()) - int32(bounds.bottom + 1)) / 2;
		const uint8* bits = static_cast<const uint8*>(banner->Bits());
		int32 checked = 0;
		for (int32 y = 0; y <= int32(bounds.bottom) && checked < 50; y += 3) {
			for (int32 x = 0; x <= int32(bounds.right) && checked < 50; x += 7) {
				const uint8 index = bits[y * banner->BytesPerRow() + x];
				if (index == 0)
					continue;
				const rgb_color expected = system_colors()->color_list[index];
				const rgb_color shown = automation::PixelAt(window->View(),
					BPoint(left + x, top + y));
				EXPECT_EQ(shown.red, expected.red) << x << "," << y;
				EXPECT_EQ(shown.green, expected.green) << x << "," << y;
				EXPECT_EQ(shown.blue, expected.blue) << x << "," << y;
				checked++;
			}
		}
		EXPECT_GT(checked, 10);
	}

	static int32 WorldPixelsNotBlack()
	{
		const uint8* bits = static_cast<const uint8*>(gBackgroundWorld->Bits());
		int32 count = 0;
		for (int32 i = 0; i < gBackgroundWorld->BitsLength(); i++)
			count += bits[i] != 0;
		return count;
	}
};


#endif
