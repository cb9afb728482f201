// The game window on the whole screen: F11 and Alt+Return toggle it, the
// choice is kept in its own small settings file and taken up at the next
// start, and the preferences record stays as it was.

#include "app/NomlyApp.h"
#include "tests/app/AppRunner.h"

#include <interface/InterfaceDefs.h>
#include <interface/Window.h>
#include <server/DisplayServer.h>
#include <testing/Automation.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace testfiles;

namespace {

class FullScreenScenario : public testing::Test, public AppRunner {
protected:
	std::string ScreenSetting() const
	{
		std::ifstream in(std::filesystem::path(SettingsFile()).parent_path() / "Nomly Screen");
		std::ostringstream text;
		text << in.rdbuf();
		return text.str();
	}

	// Starts the game, hands its window to `drive` and quits.
	void Play(const std::function<void(BWindow*)>& drive)
	{
		RunApp(BuiltAppFolder(), [&] {
			ASSERT_TRUE(automation::WaitForWindow("Nomly Deluxe"));
			BWindow* window = automation::WindowOf(automation::FindWindow("Nomly Deluxe"));
			ASSERT_NE(window, nullptr);
			ASSERT_TRUE(automation::WaitForIdle(window));
			drive(window);
			automation::CloseWindow(window);
			EXPECT_TRUE(automation::WaitForWindowGone("Nomly Deluxe"));
		});
	}
};

}  // namespace


TEST_F(FullScreenScenario, KeysToggleAndTheChoiceIsRemembered)
{
	automation::SetScreen(1920, 1200, B_CMAP8);
	Play([&](BWindow* window) {
		EXPECT_FALSE(window->IsFullScreen());
		const BRect frame = window->Frame();

		automation::PressKey(B_F11_KEY);
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_TRUE(window->IsFullScreen());
		const DisplayServerPlacement full = automation::OutputPlacement(window);
		const int32 width = frame.IntegerWidth() + 1, height = frame.IntegerHeight() + 1;
		// As large as fits, the aspect kept: the height spans the screen.
		EXPECT_EQ(full.pictureHeight, 1200);
		EXPECT_NEAR(double(full.pictureWidth) / full.pictureHeight, double(width) / height, 0.002);
		EXPECT_EQ(full.left, (1920 - full.pictureWidth) / 2);
		EXPECT_EQ(full.top, 0);
		EXPECT_EQ(ScreenSetting(), "full screen\n");
		// The menu bar is part of the picture, at its top.
		std::vector<uint32> output, own;
		int32 outputWidth, outputHeight, ownWidth, ownHeight;
		ASSERT_TRUE(automation::ReadOutput(window, &output, &outputWidth, &outputHeight));
		ASSERT_TRUE(automation::ReadPixels(window, BRect(0, 0, 0, 0), &own, &ownWidth,
			&ownHeight));
		EXPECT_EQ(output[size_t(full.top) * outputWidth + full.left], own[0]);

		automation::PressKey(automation::KEY_ENTER, B_COMMAND_KEY);
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_FALSE(window->IsFullScreen());
		EXPECT_EQ(window->Frame(), frame);
		EXPECT_EQ(ScreenSetting(), "window\n");

		// Held down, either key toggles once.
		for (uint32 modifier : {0u, uint32(B_COMMAND_KEY)}) {
			const int32 key = modifier != 0 ? int32(automation::KEY_ENTER) : int32(B_F11_KEY);
			if (modifier != 0)
				automation::KeyDown(automation::KEY_LEFT_COMMAND);
			DisplayServer& server = DisplayServer::Get();
			const int32 active = server.ActiveWindow();
			server.KeyEvent(active, key, true, false);
			for (int repeat = 0; repeat < 3; repeat++)
				server.KeyEvent(active, key, true, true);
			server.KeyEvent(active, key, false, false);
			if (modifier != 0)
				automation::KeyUp(automation::KEY_LEFT_COMMAND);
			ASSERT_TRUE(automation::WaitForIdle(window));
			EXPECT_EQ(window->IsFullScreen(), modifier == 0) << modifier;
		}
		automation::PressKey(B_F11_KEY);
		ASSERT_TRUE(automation::WaitForIdle(window));
		EXPECT_TRUE(window->IsFullScreen());
	});
	EXPECT_EQ(ReadAll(SettingsFile()).size(), 1632u);

	// The next start is on the whole screen at once.
	Play([&](BWindow* window) { EXPECT_TRUE(window->IsFullScreen()); });
}


TEST_F(FullScreenScenario, AnUnreadableSettingMeansTheWindow)
{
	automation::SetScreen(1024, 768, B_CMAP8);
	for (const char* text : {"", "full screen", "FULL SCREEN\n", "window\n", "\x01\xff"}) {
		std::filesystem::create_directories(std::filesystem::path(SettingsFile()).parent_path());
		std::ofstream(std::filesystem::path(SettingsFile()).parent_path() / "Nomly Screen",
			std::ios::binary)
			<< text;
		Play([&](BWindow* window) { EXPECT_FALSE(window->IsFullScreen()) << text; });
	}
}


// Earlier versions kept both files loose in the settings folder: the first
// start moves them into the game's own folder and reads them there.
TEST_F(FullScreenScenario, SettingsFromTheOlderPlaceMoveAtTheFirstStart)
{
	automation::SetScreen(1920, 1200, B_CMAP8);
	Play([&](BWindow*) {});
	const std::filesystem::path own = std::filesystem::path(SettingsFile()).parent_path();
	const std::filesystem::path shared = own.parent_path();
	const std::vector<uint8_t> record = ReadAll(SettingsFile());
	ASSERT_EQ(record.size(), 1632u);
	std::filesystem::rename(SettingsFile(), shared / "Nomly Data");
	std::ofstream(shared / "Nomly Screen") << "full screen\n";
	std::filesystem::remove_all(own);

	Play([&](BWindow* window) { EXPECT_TRUE(window->IsFullScreen()); });
	EXPECT_FALSE(std::filesystem::exists(shared / "Nomly Data"));
	EXPECT_FALSE(std::filesystem::exists(shared / "Nomly Screen"));
	EXPECT_EQ(ReadAll(SettingsFile()), record);
	EXPECT_EQ(ScreenSetting(), "full screen\n");
}
