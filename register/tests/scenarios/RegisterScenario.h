#pragma once

#include "app/ZelkApp.h"
#include "app/ZelkWindow.h"
#include "base/Messages.h"

#include <app/Message.h>
#include <app/Messenger.h>
#include <interface/Control.h>
#include <interface/Menu.h>
#include <interface/MenuBar.h>
#include <interface/MenuItem.h>
#include <interface/StringView.h>
#include <interface/TextView.h>
#include <interface/Window.h>
#include <testing/Automation.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

// Runs the order tool on a thread of its own, as a buyer would meet it: the
// test clicks and types through the headless display and reads back what
// the windows show.
class RegisterScenario : public testing::Test {
protected:
	static constexpr const char* kTitle = "Zelk Register";

	void SetUp() override
	{
		automation::Drive();
		remove(SettingsPath().c_str());
	}

	void TearDown() override
	{
		if (fRunner.joinable())
			QuitApp();
	}

	// The order tool's settings folder, made for tests that write into it
	// before the tool starts.
	static std::string OwnSettingsFolder()
	{
		const char* config = getenv("XDG_CONFIG_HOME");
		std::string folder = std::string(config != nullptr ? config : "/tmp") + "/zelk-register";
		std::filesystem::create_directories(folder);
		return folder;
	}

	static std::string SettingsPath()
	{
		return OwnSettingsFolder() + "/Zelk Settings";
	}

	void StartApp()
	{
		fEnded = false;
		fRunner = std::thread([this] {
			{
				ZelkApp app;
				app.Run();
			}
			fEnded = true;
		});
		ASSERT_TRUE(automation::WaitForWindow(kTitle));
		fWindow = dynamic_cast<ZelkWindow*>(
			automation::WindowOf(automation::FindWindow(kTitle)));
		ASSERT_NE(fWindow, nullptr);
		ASSERT_TRUE(automation::WaitForIdle(fWindow));
	}

	void QuitApp()
	{
		automation::CloseWindow(fWindow);
		fRunner.join();
		fWindow = nullptr;
	}

	BView* View(BWindow* window, const char* name)
	{
		BView* view = automation::FindView(window, name);
		EXPECT_NE(view, nullptr) << name;
		return view;
	}

	BView* View(const char* name) { return View(fWindow, name); }

	// Waits twice: a control posts its message while the click is handled,
	// after the first wait began.
	void Settle(BWindow* window)
	{
		automation::WaitForIdle(window);
		automation::WaitForIdle(window);
	}

	void Click(BWindow* window, const char* name)
	{
		automation::Click(View(window, name), automation::Center(View(window, name)));
		Settle(window);
	}

	void Continue() { Click(fWindow, "forward"); }

	// A click whose handling opens an alert: the window stays busy until
	// the alert is answered, so there is nothing to wait for yet.
	void ClickIntoAlert(BWindow* window, const char* name)
	{
		automation::Click(View(window, name), automation::Center(View(window, name)));
	}

	// Goes to a page with its checks passed over, as Shift and Control allow.
	void GoTo(int page)
	{
		automation::KeyDown(automation::KEY_LEFT_SHIFT);
		automation::KeyDown(automation::KEY_LEFT_CONTROL);
		BMessage contents(MSG_CONTENTS);
		contents.AddInt32("index", page);
		fWindow->PostMessage(&contents);
		Settle(fWindow);
		automation::ReleaseAllKeys();
		ASSERT_EQ(CurrentPage(), page);
	}

	int CurrentPage()
	{
		Settle(fWindow);
		if (fWindow->LockWithTimeout(automation::kDefaultTimeout) != B_OK) {
			ADD_FAILURE() << "the window is busy (an alert open?)";
			return -1;
		}
		int page = fWindow->CurrentPage();
		fWindow->Unlock();
		return page;
	}

	std::string Label(BWindow* window, const char* name)
	{
		window->Lock();
		BStringView* view = dynamic_cast<BStringView*>(automation::FindView(window, name));
		std::string text = view != nullptr ? view->Text() : "(none)";
		window->Unlock();
		return text;
	}

	std::string FieldText(BWindow* window, const char* name)
	{
		window->Lock();
		BTextView* view = dynamic_cast<BTextView*>(automation::FindView(window, name));
		std::string text = view != nullptr ? view->Text() : "(none)";
		window->Unlock();
		return text;
	}

	bool IsEnabled(BWindow* window, const char* name)
	{
		window->Lock();
		BControl* control = dynamic_cast<BControl*>(automation::FindView(window, name));
		bool enabled = control != nullptr && control->IsEnabled();
		window->Unlock();
		return enabled;
	}

	bool IsShown(BWindow* window, const char* name)
	{
		window->Lock();
		BView* view = automation::FindView(window, name);
		bool shown = view != nullptr && !view->IsHidden();
		window->Unlock();
		return shown;
	}

	// The enabled and marked state of the Contents menu's items.
	std::string ContentsState()
	{
		fWindow->Lock();
		BMenuBar* bar = dynamic_cast<BMenuBar*>(automation::FindView(fWindow, "menubar"));
		std::string state;
		BMenu* contents = bar != nullptr ? bar->SubmenuAt(0) : nullptr;
		for (int32 i = 0; contents != nullptr && i < kPageCount; i++) {
			BMenuItem* item = contents->ItemAt(i);
			state += item->IsMarked() ? 'M' : item->IsEnabled() ? 'e'
																: '-';
		}
		fWindow->Unlock();
		return state;
	}
	bool IsFocus(BWindow* window, const char* name)
	{
		window->Lock();
		BView* view = automation::FindView(window, name);
		bool focus = view != nullptr && view->IsFocus();
		window->Unlock();
		return focus;
	}

	// Which way the triangle of an enabled arrow button points: its tip is
	// the shortest of its black rows.
	std::string ArrowDirection(BWindow* window, const char* name)
	{
		BView* button = View(window, name);
		int32 topRow = -1, bottomRow = -1, topWidth = 0, bottomWidth = 0;
		for (int32 y = 1; button != nullptr && y < 12; y++) {
			int32 width = automation::CountPixels(button, BRect(1, y, 11, y), {0, 0, 0, 255});
			if (width == 0)
				continue;
			if (topRow < 0) {
				topRow = y;
				topWidth = width;
			}
			bottomRow = y;
			bottomWidth = width;
		}
		if (topRow < 0 || topRow == bottomRow)
			return "no triangle";
		return topWidth < bottomWidth ? "up" : "down";
	}

	// Presses the alert's button once it shows this text.
	void Answer(const std::string& text, const char* button)
	{
		ASSERT_TRUE(automation::PressAlertButton(button));
		ASSERT_FALSE(automation::AlertTexts().empty());
		EXPECT_EQ(automation::AlertTexts().back(), text);
		EXPECT_TRUE(automation::WaitUntil([this] {
			return automation::ActiveWindow() == fWindow;
		}));
		Settle(fWindow);
	}

	// Opens the licence window of the product in this row of the list.
	BWindow* OpenLicense(int row, const char* product)
	{
		BView* list = View("products");
		automation::Click(list, BPoint(30, 16 * row + 8));
		EXPECT_TRUE(automation::WaitForWindow(product));
		BWindow* window = automation::WindowOf(automation::FindWindow(product));
		if (window != nullptr)
			automation::WaitForIdle(window);
		return window;
	}

	// The window is gone once the button is handled: wait for that alone.
	void CloseLicense(BWindow* window, const char* button, const char* product)
	{
		BView* view = View(window, button);
		automation::Click(view, automation::Center(view));
		EXPECT_TRUE(automation::WaitForWindowGone(product));
		automation::WaitForIdle(fWindow);
	}

	std::thread fRunner;
	std::atomic<bool> fEnded{false};
	ZelkWindow* fWindow = nullptr;
};
