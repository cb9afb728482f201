// The real application started headless on screens of different kinds, with
// its settings in a scratch folder and its data folders beside the built
// program.

#include "app/NomlyApp.h"
#include "base/NomPrefs.h"
#include "base/ScreenLayout.h"
#include "tests/app/AppRunner.h"

#include <interface/View.h>
#include <interface/Window.h>
#include <testing/Automation.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace testfiles;

namespace {

// Compared whole with the alert's text, so it must match the application's wording to the letter.
const char* const kAdvice =
	"Nomly Deluxe runs best in an 8-bits (256 colors), "
	"800x600 or bigger workspace.";

// Each test gets a fresh settings folder through AppRunner, while several starts within one test
// share it. That is what lets a test see what one start leaves for the next.
class StartupScenario : public testing::Test, public AppRunner {
protected:
	// Starts on a screen, answers the advice with `answer` if it shows,
	// checks the window's content and closes it.
	void StartAndClose(int32 width, int32 height, color_space space,
		const char* answer, bool* adviceShown)
	{
		automation::SetScreen(width, height, space);
		// The list of alerts keeps growing from start to start, so its length now marks where this
		// start's alerts begin.
		const size_t alertsBefore = automation::AlertTexts().size();
		RunApp(BuiltAppFolder(), [&] {
			if (answer != nullptr) {
				EXPECT_TRUE(automation::PressAlertButton(answer));
			}
			// A failed ASSERT leaves only this lambda. RunApp() still asks the application to
			// quit, and the alerts are still collected below.
			ASSERT_TRUE(automation::WaitForWindow("Nomly Deluxe"));
			BMessenger window = automation::FindWindow("Nomly Deluxe");
			ASSERT_TRUE(window.IsValid());
			ASSERT_TRUE(automation::WaitForIdle(window));
			BView* view = automation::FindView(window, "NomWindow_MainView");
			ASSERT_NE(view, nullptr);
			// This runs on the driver thread, so the window is locked while its geometry is
			// copied. The checks wait until after the unlock and use the copies.
			ASSERT_TRUE(window.LockTarget());
			const BRect bounds = view->Bounds();
			const BRect frame = view->Frame();
			const BRect windowBounds = automation::WindowOf(window)->Bounds();
			automation::WindowOf(window)->Unlock();
			// Inclusive edges: a rectangle w - 1 wide covers w pixels. The
			// view fills the window below the menu bar.
			EXPECT_EQ(bounds.IntegerWidth() + 1, gLayout.contentWidth);
			EXPECT_EQ(bounds.IntegerHeight() + 1, gLayout.contentHeight);
			EXPECT_EQ(windowBounds.IntegerWidth() + 1, gLayout.contentWidth);
			// Both are in the window's coordinates: the view must end exactly where the window
			// does.
			EXPECT_EQ(windowBounds.bottom, frame.bottom);
			// And so many pixels are on the screen.
			std::vector<uint32> pixels;
			int32 shownWidth = 0, shownHeight = 0;
			// The rectangle is larger than any screen used here, so the size that comes back is
			// the window's own.
			ASSERT_TRUE(automation::ReadPixels(window, BRect(0, 0, 4000, 4000), &pixels,
				&shownWidth, &shownHeight));
			EXPECT_EQ(shownWidth, gLayout.contentWidth);
			// The view's top is the number of rows above it: with a top of 20, rows 0 to 19 come
			// before the content.
			EXPECT_EQ(shownHeight, int32(frame.top) + gLayout.contentHeight);
			automation::CloseWindow(window);
			EXPECT_TRUE(automation::WaitForWindowGone("Nomly Deluxe"));
		});
		const std::vector<std::string> alerts = automation::AlertTexts();
		*adviceShown = false;
		// With two alerts before and three after, only index 2 is looked at.
		for (size_t i = alertsBefore; i < alerts.size(); i++)
			*adviceShown = *adviceShown || alerts[i] == kAdvice;
	}
};

}  // namespace


// Every row starts from no settings, so the advice and the layout depend on the screen alone.
TEST_F(StartupScenario, ScreenDecidesLayoutAndAdvice)
{
	// Size and depth are varied apart: at 1024 x 768 the 32-bit screen brings the advice but keeps
	// the big layout, while 640 x 480 brings it for its size.
	struct Case {
		int32 width, height;
		color_space space;
		bool advice;
		bool big;
	} cases[] = {
		{800, 600, B_CMAP8, false, false},
		{1024, 768, B_CMAP8, false, true},
		{1024, 768, B_RGB32, true, true},
		{640, 480, B_CMAP8, true, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " "
										<< c.space);
		// Otherwise the record written by the previous row would be read by this start. A missing
		// file is no error here.
		std::filesystem::remove(SettingsFile());
		bool adviceShown;
		StartAndClose(c.width, c.height, c.space, c.advice ? "Got It" : nullptr,
			&adviceShown);
		EXPECT_EQ(adviceShown, c.advice);
		// The application ran in this process, so the global layout still holds what the last
		// start chose.
		EXPECT_EQ(gLayout.bigGraphics, c.big);
		EXPECT_EQ(gLayout.cellSize, c.big ? 36 : 28);

		// Quitting wrote the whole record; "Got It" leaves the advice on.
		const std::vector<uint8_t> saved = ReadAll(SettingsFile());
		// An ASSERT, because the next line indexes into the record.
		ASSERT_EQ(saved.size(), 1632u);
		EXPECT_EQ(saved[1588] & 1, 0);
	}
}


// Both starts use the same screen and settings folder, so only the saved choice can explain why
// the second shows no advice.
TEST_F(StartupScenario, DontTellMeAgainIsRememberedAcrossStarts)
{
	bool adviceShown;
	StartAndClose(1024, 768, B_RGB32, "Don't Tell Me Again", &adviceShown);
	EXPECT_TRUE(adviceShown);
	ASSERT_EQ(ReadAll(SettingsFile()).size(), 1632u);
	// The same bit that stays 0 after "Got It" in the test above.
	EXPECT_EQ(ReadAll(SettingsFile())[1588] & 1, 1);

	// No answer is given: nothing is pressed for the advice, and adviceShown tells whether it came
	// up.
	StartAndClose(1024, 768, B_RGB32, nullptr, &adviceShown);
	EXPECT_FALSE(adviceShown);
}


TEST_F(StartupScenario, ReadOnlySettingsAreReportedAtQuit)
{
	// A folder where the file should be: nobody can write it, not even root.
	std::filesystem::create_directories(SettingsFile());
	// This screen brings no advice, so no other alert has to be answered before the window shows.
	automation::SetScreen(800, 600, B_CMAP8);
	RunApp(BuiltAppFolder(), [&] {
		ASSERT_TRUE(automation::WaitForWindow("Nomly Deluxe"));
		automation::CloseWindow(automation::FindWindow("Nomly Deluxe"));
		// Pressed here and not left to RunApp(), which would dismiss the alert without failing the
		// test if none came.
		EXPECT_TRUE(automation::PressAlertButton("Quit"));
	});
	EXPECT_EQ(automation::AlertTexts().back(), "Could not write preferences.");
}


namespace {

// Each test damages a copy of its own, so neither the built data nor another test is touched.
class DamagedDataScenario : public StartupScenario {
protected:
	// Starts on an 800 x 600 screen and returns the alerts the start gave;
	// the game window must not show.
	std::vector<std::string> FailedStart()
	{
		automation::SetScreen(800, 600, B_CMAP8);
		const size_t before = automation::AlertTexts().size();
		// Only one alert is answered here. RunApp() presses "Quit" on further ones, so a start
		// that reports twice still ends and returns both texts.
		RunApp(fData.Path(), [&] {
			EXPECT_TRUE(automation::PressAlertButton("Quit"));
		});
		EXPECT_FALSE(automation::FindWindow("Nomly Deluxe").IsValid());
		const std::vector<std::string> alerts = automation::AlertTexts();
		return std::vector<std::string>(alerts.begin() + before, alerts.end());
	}

	DataCopy fData;
};

}  // namespace


TEST_F(DamagedDataScenario, MissingMasterSheetGivesOnlyTheLoadersMessage)
{
	// An 800 x 600 screen takes the small layout, which reads this sheet; "Nom Graphics Big" stays
	// in place.
	std::filesystem::remove(fData / "Nom Graphics");
	const std::vector<std::string> alerts = FailedStart();
	ASSERT_EQ(alerts.size(), 1u);
	EXPECT_EQ(alerts[0], "BitmapGrabber $ Cannot open target file '" + fData / "Nom Graphics" + "'.");
}


TEST_F(DamagedDataScenario, AMasterSheetWithoutItsPixelsStopsTheStart)
{
	struct Case {
		const char* what;
		std::function<void(const std::string& path)> damage;
	} cases[] = {
		{"cut in half", [](const std::string& path) {
			 std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
		 }},
		{"header only", [](const std::string& path) {
			 std::filesystem::resize_file(path, 16);
		 }},
		{"a header of no picture", [](const std::string& path) {
			 // Bounds (0, 0, -1, -1) as big-endian floats.
			 const uint8_t header[16] = {0, 0, 0, 0, 0, 0, 0, 0,
				 0xBF, 0x80, 0, 0, 0xBF, 0x80, 0, 0};
			 // Edges are inclusive, so a right edge of -1 means -1 + 1 = 0 pixels across. The file
			 // ends right after this header.
			 std::ofstream(path, std::ios::binary | std::ios::trunc)
				 .write(reinterpret_cast<const char*>(header), sizeof(header));
		 }},
	};
	const std::string sheet = fData / "Nom Graphics";
	const std::vector<uint8_t> whole = ReadAll(sheet);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// Puts the whole sheet back first, so each kind of damage starts from a good file and not
		// from the last row's remains.
		fData.Write("Nom Graphics", whole);
		c.damage(sheet);
		const std::vector<std::string> alerts = FailedStart();
		ASSERT_EQ(alerts.size(), 1u);
		EXPECT_EQ(alerts[0], "BitmapGrabber $ Cannot read file data.");
	}
}


// One alert, saying what is wrong with the title: never a second one that
// calls a file which is there inaccessible.
TEST_F(DamagedDataScenario, ADamagedTitleGivesOneAlert)
{
	// The lambdas below hold this by reference and run later in the loop, so it must outlive the
	// table.
	const std::string title = fData / "Nom Titles/Get Ready";
	struct Case {
		const char* what;
		std::function<void()> damage;
		std::string alert;
	} cases[] = {
		{"missing", [&] { std::filesystem::remove(title); },
			"BitmapGrabber $ Cannot open target file '" + title + "'."},
		{"header only", [&] { std::filesystem::resize_file(title, 16); },
			"BitmapGrabber $ Cannot read file data."},
		{"a header of no picture", [&] {
			 // Bounds (0, 0, -1, -1) as big-endian floats, and a byte after.
			 const uint8_t header[17] = {0, 0, 0, 0, 0, 0, 0, 0,
				 0xBF, 0x80, 0, 0, 0xBF, 0x80, 0, 0, 0};
			 // All 17 bytes are written. The sheet test's 16-byte file of the same bounds is
			 // reported as unreadable data; with a byte after the header, the message must be
			 // about the missing picture.
			 std::ofstream(title, std::ios::binary | std::ios::trunc)
				 .write(reinterpret_cast<const char*>(header), sizeof(header));
		 },
			"NomBitmap $ Title file '" + title + "' holds no picture."},
	};
	const std::vector<uint8_t> whole = ReadAll(title);
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		// Also creates the file again after the row that removed it.
		fData.Write("Nom Titles/Get Ready", whole);
		c.damage();
		const std::vector<std::string> alerts = FailedStart();
		ASSERT_EQ(alerts.size(), 1u);
		EXPECT_EQ(alerts[0], c.alert);
	}
}


TEST_F(DamagedDataScenario, MissingSheetStopsTheStart)
{
	// One missing sheet is enough to stop the start, with everything else in place.
	std::filesystem::remove(fData / "Nom Anim/XSheet 150");
	const std::vector<std::string> alerts = FailedStart();
	ASSERT_EQ(alerts.size(), 1u);
	EXPECT_EQ(alerts[0], "NomWindow $ Cannot access '" + fData / "Nom Anim/XSheet 150" + "'.");
}


TEST_F(DamagedDataScenario, NoReadableLevelFileStopsTheStart)
{
	// The files stay in the folder but are cut to 20 bytes, so finding their names must not be
	// enough: the start has to find that none can be read.
	for (const auto& entry : std::filesystem::directory_iterator(fData / "Nom Levels"))
		std::filesystem::resize_file(entry.path(), 20);
	const std::vector<std::string> alerts = FailedStart();
	ASSERT_EQ(alerts.size(), 1u);
	EXPECT_EQ(alerts[0], "NomWindow $ No level files available in '" + fData / "Nom Levels" + "'.");
}
