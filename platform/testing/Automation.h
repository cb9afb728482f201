#ifndef PLATFORM_TESTING_AUTOMATION_H
#define PLATFORM_TESTING_AUTOMATION_H

// Driving programs from tests, in the headless display backend
// (PLATFORM_BACKEND=headless, which every registered test runs with).
//
// Input goes through the display server exactly as a desktop's would: keys
// go to the active window, clicks to the window under them, and each window
// handles them on its own thread. Nothing here waits for a window's lock to
// send input, so a test can drive a view that holds it (a mouse-down loop).
// Windows are reached through messengers, as programs reach them: a window
// may close and be deleted by its own thread at any moment. Wait for
// results with the bounded waits below, never with a bare sleep. Example:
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
//   BMessenger panel = automation::FindWindow("Save");  // a window the program made
//   automation::CloseWindow(panel);                     // safe even if it is gone
//
// A headless run that nobody drives answers its alerts by itself after a
// short delay; the first call of any function here marks the run as driven,
// so alerts then wait for the test.

#include <support/SupportDefs.h>
#include <app/Messenger.h>
#include <interface/GraphicsDefs.h>
#include <interface/InterfaceDefs.h>
#include <interface/Rect.h>
#include <server/DisplayServerPlacement.h>

#include <functional>
#include <string>
#include <vector>

class BMenuItem;
class BView;
class BWindow;

namespace automation {

// The raw key numbers tests press (automation::KEY_LEFT and so on).
using namespace raw_key;

constexpr bigtime_t kDefaultTimeout = 5000000;

// Marks the run as driven by a test (every function below does so too).
void Drive();

// Polls condition until it holds or timeout microseconds have passed.
bool WaitUntil(const std::function<bool()>& condition, bigtime_t timeout = kDefaultTimeout);

// Windows.
// A window of one's own converts to its messenger where one is asked for.
struct WindowInfo {
	int32 id;
	std::string title;
	BRect frame;
	bool visible;
	bool active;
	BMessenger window;
};
std::vector<WindowInfo> ListWindows();	// front to back
// A shown window with exactly this title; an invalid messenger when none.
BMessenger FindWindow(const char* title);
bool WaitForWindow(const char* title, bigtime_t timeout = kDefaultTimeout);
bool WaitForWindowGone(const char* title, bigtime_t timeout = kDefaultTimeout);
BMessenger ActiveWindow();
// The window a messenger reaches, for a test that knows it stays open;
// nullptr when it is gone.
BWindow* WindowOf(const BMessenger& window);
// Waits until the window has handled every message posted before the call
// (and so drawn and shown what they caused). False when it is gone.
bool WaitForIdle(const BMessenger& window, bigtime_t timeout = kDefaultTimeout);
// Asks the window to close, as its close box does; nothing when it is gone.
void CloseWindow(const BMessenger& window);

// Keys, to the active window. Modifiers are B_SHIFT_KEY, B_CONTROL_KEY and
// B_COMMAND_KEY (Alt); their left keys are held around the key.
void KeyDown(int32 key);
void KeyUp(int32 key);
void PressKey(int32 key, uint32 modifiers = 0);
// Types c on the key of the standard map that makes it (Shift as needed).
bool PressKey(char c, uint32 modifiers = 0);
bool TypeText(const char* text);
// The input method, to the active window: text being composed (empty: none
// any more), then the text it commits.
void ComposeText(const char* text);
void CommitText(const char* text);
void ReleaseAllKeys();

// Mouse, at a view's own coordinates (or the window's for the Window forms);
// points outside the window reach it as a desktop's pointer grab would.
void MoveMouse(BView* view, BPoint where);
void MouseDown(BView* view, BPoint where, uint32 buttons = 1);
void MouseUp(BView* view, BPoint where);
void Click(BView* view, BPoint where);
// Turns the wheel by lines (positive: down) with the pointer at where.
void ScrollWheel(BView* view, BPoint where, float lines);
void ClickWindow(const BMessenger& window, BPoint where);
// The pointer leaves the window, as onto the desktop.
void MovePointerOut(const BMessenger& window);
// Clicks a menu item: an item of a menu bar, or of a menu that is open.
// False when a user could not click it: not shown, outside the screen or
// scrolled out of its menu's sight.
bool ClickMenuItem(const BMenuItem* item);
// The centre of a view's bounds, for clicks.
BPoint Center(BView* view);

// Views, found with the window locked.
BView* FindView(const BMessenger& window, const char* name);

// Pixels the window shows, 0x00RRGGBB, rows top to bottom, with its open
// menus, also where they reach past the window's edges. The area is cut to
// the window and its menus.
bool ReadPixels(const BMessenger& window, BRect area, std::vector<uint32>* pixels,
	int32* width, int32* height);
// The window's own pixels in area (window coordinates, cut to the window)
// at the scale it draws at, 0x00RRGGBB: width and height count device pixels.
bool ReadDevicePixels(const BMessenger& window, BRect area, std::vector<uint32>* pixels,
	int32* width, int32* height);
rgb_color PixelAt(const BMessenger& window, BPoint where);
rgb_color PixelAt(BView* view, BPoint where);
// Counts the pixels of area (view coordinates) that are exactly color.
int32 CountPixels(BView* view, BRect area, rgb_color color);
bool SavePNG(const BMessenger& window, const char* path);

// What shows a window: its own desktop window, or the whole screen when it
// is full screen. Output positions are device pixels of that output.
DisplayServerPlacement OutputPlacement(const BMessenger& window);
// The output's pixels, 0x00RRGGBB, black around the window's picture.
bool ReadOutput(const BMessenger& window, std::vector<uint32>* pixels, int32* width,
	int32* height);
// Moves the pointer to an output position and clicks there, as a desktop's
// pointer does.
void ClickOutput(const BMessenger& window, float x, float y);

// Game controllers, numbered by the test: plugs controller in (when it is
// not yet) holding buttons, controller_button bits; a bit newly held is a
// press for the active window, as on a real controller.
void SetController(int32 controller, uint32 buttons);
void UnplugController(int32 controller);

// Alerts and beeps.
// Texts of every alert shown in this process, oldest first.
std::vector<std::string> AlertTexts();
// Waits for an open alert with a button of this label and presses it.
bool PressAlertButton(const char* label, bigtime_t timeout = kDefaultTimeout);
int32 BeepCount();

// The headless screen.
void SetScreen(int32 width, int32 height, color_space space);
// The zoom of the headless windows made from now on (1 by default); they
// draw at the whole scale at or above it. What tests read back stays in
// window pixels.
void SetWindowZoom(double zoom);

}  // namespace automation

#endif
