#include "testing/Automation.h"

#include "app/Message.h"
#include "app/MessageQueue.h"
#include "app/Messenger.h"
#include "interface/Alert.h"
#include "interface/Button.h"
#include "interface/InterfaceDefs.h"
#include "interface/Menu.h"
#include "interface/MenuItem.h"
#include "interface/View.h"
#include "interface/Window.h"
#include "kernel/OS.h"
#include "server/DisplayServer.h"
#include "server/DisplayServerKeymap.h"

#include <cairo.h>

#include <cmath>

namespace automation {

namespace {

constexpr uint32 kIdleQuery = '_IDL';
constexpr bigtime_t kPollInterval = 2000;

DisplayServer& Server()
{
	DisplayServer& server = DisplayServer::Get();
	server.SetDriven(true);
	return server;
}

BWindow* WindowOf(DisplayServerWindow& record)
{
	return dynamic_cast<BWindow*>(record.sink);
}

struct ModifierKey {
	uint32 modifier;
	int32 key;
};

constexpr ModifierKey kModifierKeys[] = {
	{B_SHIFT_KEY, KEY_LEFT_SHIFT},
	{B_CONTROL_KEY, KEY_LEFT_CONTROL},
	{B_COMMAND_KEY, KEY_LEFT_COMMAND},
};

// Runs f with the view's window locked; false when it has none.
bool WithViewLocked(BView* view, const std::function<void()>& f)
{
	BWindow* window = view != nullptr ? view->Window() : nullptr;
	if (window == nullptr || !window->Lock())
		return false;
	f();
	window->Unlock();
	return true;
}

void SendMouse(BView* view, DisplayServerEvent::Kind kind, BPoint where, uint32 buttons)
{
	int32 id = 0;
	BPoint inWindow;
	if (!WithViewLocked(view, [&] {
			id = view->Window()->_ServerId();
			inWindow = view->ConvertToWindow(where);
		}))
		return;
	Server().MouseEvent(id, kind, inWindow, buttons);
}

}	// namespace

void Drive()
{
	Server();
}

bool WaitUntil(const std::function<bool()>& condition, bigtime_t timeout)
{
	Drive();
	const bigtime_t end = system_time() + timeout;
	while (!condition()) {
		if (system_time() >= end)
			return condition();
		snooze(kPollInterval);
	}
	return true;
}

std::vector<WindowInfo> ListWindows()
{
	std::vector<WindowInfo> windows;
	const int32 active = Server().ActiveWindow();
	Server().ForEachWindow([&](DisplayServerWindow& w) {
		windows.push_back({w.id, w.title, w.frame, w.visible, w.id == active});
	});
	return windows;
}

BWindow* FindWindow(const char* title)
{
	BWindow* found = nullptr;
	Server().ForEachWindow([&](DisplayServerWindow& w) {
		if (found == nullptr && w.visible && title != nullptr && w.title == title)
			found = WindowOf(w);
	});
	return found;
}

bool WaitForWindow(const char* title, bigtime_t timeout)
{
	return WaitUntil([title] { return FindWindow(title) != nullptr; }, timeout);
}

bool WaitForWindowGone(const char* title, bigtime_t timeout)
{
	return WaitUntil([title] { return FindWindow(title) == nullptr; }, timeout);
}

BWindow* ActiveWindow()
{
	BWindow* found = nullptr;
	const int32 active = Server().ActiveWindow();
	Server().WithWindow(active, [&](DisplayServerWindow& w) { found = WindowOf(w); });
	return found;
}

bool WaitForIdle(BWindow* window, bigtime_t timeout)
{
	Drive();
	if (window == nullptr)
		return false;
	// Any answer, even "not understood", comes after everything queued
	// before; handling those may have queued more (a redraw, a control's
	// message), so ask again until nothing is left, a few rounds at most:
	// a window that is posted to all the time is idle enough after them.
	BMessenger messenger(window);
	constexpr int kRounds = 10;
	for (int round = 0; round < kRounds; round++) {
		BMessage query(kIdleQuery);
		BMessage reply;
		if (messenger.SendMessage(&query, &reply, timeout, timeout) != B_OK)
			return false;
		if (messenger.LockTargetWithTimeout(timeout) != B_OK)
			return false;
		bool pending = window->NeedsUpdate();
		BMessageQueue* queue = window->MessageQueue();
		if (queue->Lock()) {
			pending = pending || !queue->IsEmpty();
			queue->Unlock();
		}
		window->Unlock();
		if (!pending)
			break;
	}
	return true;
}

void CloseWindow(BWindow* window)
{
	if (window != nullptr)
		Server().RequestClose(window->_ServerId());
}

void MovePointerOut(BWindow* window)
{
	if (window != nullptr)
		Server().MouseEvent(window->_ServerId(), DisplayServerEvent::MOUSE_EXITED, BPoint(), 0);
}

void KeyDown(int32 key)
{
	Server().KeyEvent(Server().ActiveWindow(), key, true, false);
}

void KeyUp(int32 key)
{
	Server().KeyEvent(Server().ActiveWindow(), key, false, false);
}

void PressKey(int32 key, uint32 modifiers)
{
	for (const ModifierKey& m : kModifierKeys) {
		if (modifiers & m.modifier)
			KeyDown(m.key);
	}
	KeyDown(key);
	KeyUp(key);
	for (const ModifierKey& m : kModifierKeys) {
		if (modifiers & m.modifier)
			KeyUp(m.key);
	}
}

bool PressKey(char c, uint32 modifiers)
{
	int32 key = 0;
	bool shifted = false;
	if (!DisplayServerKeymap::KeyForChar(c, &key, &shifted))
		return false;
	PressKey(key, modifiers | (shifted ? B_SHIFT_KEY : 0));
	return true;
}

bool TypeText(const char* text)
{
	for (const char* c = text; c != nullptr && *c != '\0'; c++) {
		if (!PressKey(*c))
			return false;
	}
	return true;
}

void ReleaseAllKeys()
{
	Server().ReleaseAllKeys();
}

void MoveMouse(BView* view, BPoint where)
{
	uint32 buttons = 0;
	if (view != nullptr && view->Window() != nullptr)
		Server().GetMouse(view->Window()->_ServerId(), nullptr, &buttons);
	SendMouse(view, DisplayServerEvent::MOUSE_MOVED, where, buttons);
}

void MouseDown(BView* view, BPoint where, uint32 buttons)
{
	SendMouse(view, DisplayServerEvent::MOUSE_MOVED, where, 0);
	SendMouse(view, DisplayServerEvent::MOUSE_DOWN, where, buttons);
}

void MouseUp(BView* view, BPoint where)
{
	SendMouse(view, DisplayServerEvent::MOUSE_UP, where, 0);
}

void Click(BView* view, BPoint where)
{
	MouseDown(view, where, B_PRIMARY_MOUSE_BUTTON);
	MouseUp(view, where);
}

void ScrollWheel(BView* view, BPoint where, float lines)
{
	MoveMouse(view, where);
	if (view != nullptr && view->Window() != nullptr)
		Server().WheelEvent(view->Window()->_ServerId(), lines);
}

void ClickWindow(BWindow* window, BPoint where)
{
	if (window == nullptr)
		return;
	const int32 id = window->_ServerId();
	Server().MouseEvent(id, DisplayServerEvent::MOUSE_MOVED, where, 0);
	Server().MouseEvent(id, DisplayServerEvent::MOUSE_DOWN, where, B_PRIMARY_MOUSE_BUTTON);
	Server().MouseEvent(id, DisplayServerEvent::MOUSE_UP, where, 0);
}

bool ClickMenuItem(BMenuItem* item)
{
	BMenu* menu = item != nullptr ? item->Menu() : nullptr;
	BWindow* window = nullptr;
	BRect frame;
	bool shown = false;
	if (menu == nullptr)
		return false;
	// The menu's window decides; its lock guards the menu's state.
	BWindow* owner = menu->_OwnerWindow();
	if (owner == nullptr || !owner->Lock())
		return false;
	shown = menu->_ItemFrameInWindow(item, &frame);
	window = owner;
	owner->Unlock();
	if (!shown)
		return false;
	ClickWindow(window, BPoint(std::floor((frame.left + frame.right) / 2),
		std::floor((frame.top + frame.bottom) / 2)));
	return true;
}

BPoint Center(BView* view)
{
	BPoint center;
	WithViewLocked(view, [&] {
		BRect b = view->Bounds();
		center = BPoint(std::floor((b.left + b.right) / 2), std::floor((b.top + b.bottom) / 2));
	});
	return center;
}

BView* FindView(BWindow* window, const char* name)
{
	if (window == nullptr || !window->Lock())
		return nullptr;
	BView* view = window->FindView(name);
	window->Unlock();
	return view;
}

bool ReadPixels(BWindow* window, BRect area, std::vector<uint32>* pixels, int32* width,
	int32* height)
{
	return window != nullptr
		&& Server().Composite(window->_ServerId(), area, pixels, width, height);
}

rgb_color PixelAt(BWindow* window, BPoint where)
{
	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	if (!ReadPixels(window, BRect(where, where), &pixels, &width, &height) || pixels.empty())
		return {0, 0, 0, 0};
	uint32 p = pixels[0];
	return {uint8(p >> 16), uint8(p >> 8), uint8(p), 255};
}

rgb_color PixelAt(BView* view, BPoint where)
{
	BPoint inWindow;
	BWindow* window = nullptr;
	if (!WithViewLocked(view, [&] {
			inWindow = view->ConvertToWindow(where);
			window = view->Window();
		}))
		return {0, 0, 0, 0};
	return PixelAt(window, inWindow);
}

int32 CountPixels(BView* view, BRect area, rgb_color color)
{
	BRect inWindow;
	BWindow* window = nullptr;
	if (!WithViewLocked(view, [&] {
			inWindow = view->ConvertToWindow(area);
			window = view->Window();
		}))
		return 0;
	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	if (!ReadPixels(window, inWindow, &pixels, &width, &height))
		return 0;
	const uint32 wanted = uint32(color.red) << 16 | uint32(color.green) << 8 | color.blue;
	int32 count = 0;
	for (uint32 p : pixels)
		count += p == wanted;
	return count;
}

bool SavePNG(BWindow* window, const char* path)
{
	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	if (!ReadPixels(window, BRect(0, 0, 1 << 15, 1 << 15), &pixels, &width, &height)
		|| width == 0 || height == 0)
		return false;
	cairo_surface_t* surface = cairo_image_surface_create_for_data(
		reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24, width, height,
		width * 4);
	bool ok = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
	cairo_surface_destroy(surface);
	return ok;
}

std::vector<std::string> AlertTexts()
{
	Drive();
	return BAlert::_Texts();
}

bool PressAlertButton(const char* label, bigtime_t timeout)
{
	int32 windowId = 0;
	BPoint where;
	auto findButton = [&] {
		bool found = false;
		// Messengers made under the server's lock stay safe after it: a
		// locked target is alive, a gone one fails to lock.
		std::vector<BMessenger> alerts;
		Server().ForEachWindow([&](DisplayServerWindow& w) {
			if (auto* alert = dynamic_cast<BAlert*>(WindowOf(w)); alert != nullptr && w.visible)
				alerts.push_back(BMessenger(alert));
		});
		for (const BMessenger& messenger : alerts) {
			if (found || messenger.LockTargetWithTimeout(100000) != B_OK)
				continue;
			BLooper* looper = nullptr;
			messenger.Target(&looper);
			auto* alert = dynamic_cast<BAlert*>(looper);
			for (int32 i = 0; alert != nullptr && i < alert->CountButtons() && !found; i++) {
				BButton* button = alert->ButtonAt(i);
				if (std::string(button->Label()) == label && !alert->_IsClosing()) {
					windowId = alert->_ServerId();
					where = button->ConvertToWindow(BPoint(button->Bounds().Width() / 2,
						button->Bounds().Height() / 2));
					found = true;
				}
			}
			looper->Unlock();
		}
		return found;
	};
	if (label == nullptr || !WaitUntil(findButton, timeout))
		return false;
	Server().MouseEvent(windowId, DisplayServerEvent::MOUSE_DOWN, where, B_PRIMARY_MOUSE_BUTTON);
	Server().MouseEvent(windowId, DisplayServerEvent::MOUSE_UP, where, 0);
	// Answered, the alert stops blocking its windows: wait for that, so
	// input that follows reaches them.
	return WaitUntil([windowId] { return !Server().WithWindow(windowId, [](auto&) {}); },
		timeout);
}

int32 BeepCount()
{
	return Server().BeepCount();
}

void SetScreen(int32 width, int32 height, color_space space)
{
	Server().SetScreen(width, height, space);
}

}	// namespace automation
