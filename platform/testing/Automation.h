#ifndef PLATFORM_TESTING_AUTOMATION_H
#define PLATFORM_TESTING_AUTOMATION_H

// Driving programs from tests, in the headless display backend
// (PLATFORM_BACKEND=headless, which every registered test runs with).
//
// Input goes through the display server exactly as a desktop's would: keys
// go to the active window, clicks to the window under them, and each window
// handles them on its own thread. Wait for results with the bounded waits
// below, never with a bare sleep. Example:
//
//   #include <testing/Automation.h>
//
//   MyWindow* window = new MyWindow();         // a BWindow with a "name" field
//   window->Show();
//   ASSERT_TRUE(automation::WaitForWindow("Register"));
//   BView* field = automation::FindView(window, "name");
//   automation::Click(field, BPoint(5, 5));
//   automation::TypeText("Ada");
//   automation::PressKey(automation::KEY_TAB);
//   automation::PressKey('s', B_COMMAND_KEY);          // Alt+S
//   automation::WaitForIdle(window);                   // all of it handled and drawn
//   rgb_color c = automation::PixelAt(field, BPoint(2, 2));
//   ASSERT_TRUE(automation::PressAlertButton("OK"));   // waits for the alert
//   EXPECT_EQ(automation::AlertTexts().back(), "Saved.");
//   automation::SavePNG(window, "/tmp/shot.png");      // to look at it yourself
//
// A headless run that nobody drives answers its alerts by itself after a
// short delay; the first call of any function here marks the run as driven,
// so alerts then wait for the test.

#include <support/SupportDefs.h>
#include <interface/GraphicsDefs.h>
#include <interface/Rect.h>

#include <functional>
#include <string>
#include <vector>

class BMenuItem;
class BView;
class BWindow;

namespace automation {

// Raw key numbers of the keys tests use most.
enum : int32 {
	KEY_ESCAPE = 0x01,
	KEY_BACKSPACE = 0x1e,
	KEY_TAB = 0x26,
	KEY_ENTER = 0x47,
	KEY_LEFT_SHIFT = 0x4b,
	KEY_RIGHT_SHIFT = 0x56,
	KEY_UP = 0x57,
	KEY_LEFT_CONTROL = 0x5c,
	KEY_LEFT_COMMAND = 0x5d,
	KEY_SPACE = 0x5e,
	KEY_LEFT = 0x61,
	KEY_DOWN = 0x62,
	KEY_RIGHT = 0x63
};

constexpr bigtime_t kDefaultTimeout = 5000000;

// Marks the run as driven by a test (every function below does so too).
void Drive();

// Polls condition until it holds or timeout microseconds have passed.
bool WaitUntil(const std::function<bool()>& condition, bigtime_t timeout = kDefaultTimeout);

// Windows.
struct WindowInfo {
	int32 id;
	std::string title;
	BRect frame;
	bool visible;
	bool active;
};
std::vector<WindowInfo> ListWindows();	// front to back
// A shown window with exactly this title, or nullptr.
BWindow* FindWindow(const char* title);
bool WaitForWindow(const char* title, bigtime_t timeout = kDefaultTimeout);
bool WaitForWindowGone(const char* title, bigtime_t timeout = kDefaultTimeout);
BWindow* ActiveWindow();
// Waits until the window has handled every message posted before the call
// (and so drawn and shown what they caused). False when it is gone.
bool WaitForIdle(BWindow* window, bigtime_t timeout = kDefaultTimeout);
// Asks the window to close, as its close box does.
void CloseWindow(BWindow* window);

// Keys, to the active window. Modifiers are B_SHIFT_KEY, B_CONTROL_KEY and
// B_COMMAND_KEY (Alt); their left keys are held around the key.
void KeyDown(int32 key);
void KeyUp(int32 key);
void PressKey(int32 key, uint32 modifiers = 0);
// Types c on the key of the standard map that makes it (Shift as needed).
bool PressKey(char c, uint32 modifiers = 0);
bool TypeText(const char* text);
void ReleaseAllKeys();

// Mouse, at a view's own coordinates (or the window's for the Window forms).
void MoveMouse(BView* view, BPoint where);
void MouseDown(BView* view, BPoint where, uint32 buttons = 1);
void MouseUp(BView* view, BPoint where);
void Click(BView* view, BPoint where);
// Turns the wheel by lines (positive: down) with the pointer at where.
void ScrollWheel(BView* view, BPoint where, float lines);
void ClickWindow(BWindow* window, BPoint where);
// The pointer leaves the window, as onto the desktop.
void MovePointerOut(BWindow* window);
// Clicks a menu item: an item of a menu bar, or of a menu that is open.
// False when the item is not on screen.
bool ClickMenuItem(BMenuItem* item);
// The centre of a view's bounds, for clicks.
BPoint Center(BView* view);

// Views, found with the window locked.
BView* FindView(BWindow* window, const char* name);

// Pixels the window shows (menus included), 0x00RRGGBB, rows top to bottom.
bool ReadPixels(BWindow* window, BRect area, std::vector<uint32>* pixels, int32* width,
	int32* height);
rgb_color PixelAt(BWindow* window, BPoint where);
rgb_color PixelAt(BView* view, BPoint where);
// Counts the pixels of area (view coordinates) that are exactly color.
int32 CountPixels(BView* view, BRect area, rgb_color color);
bool SavePNG(BWindow* window, const char* path);

// Alerts and beeps.
// Texts of every alert shown in this process, oldest first.
std::vector<std::string> AlertTexts();
// Waits for an open alert with a button of this label and presses it.
bool PressAlertButton(const char* label, bigtime_t timeout = kDefaultTimeout);
int32 BeepCount();

// The headless screen.
void SetScreen(int32 width, int32 height, color_space space);

}	// namespace automation

#endif
