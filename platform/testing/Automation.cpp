/*
 * Turns a test's calls into display server events and reads back what the server holds for its
 * windows. Messengers and views are first resolved to a server window id, with 0 meaning no
 * window, so mouse input is sent without taking a window's lock; key and text input asks for the
 * active window at each event. Pixel reads go through Compose, which adds the layers beyond the
 * window's edges, or straight to the server's Composite. WaitForIdle, FindView and
 * PressAlertButton do lock a window, because they look at live objects.
 */
#include <testing/Automation.h>

#include <app/Message.h>
#include <app/MessageQueue.h>
#include <app/Messenger.h>
#include <interface/Alert.h>
#include <interface/Button.h>
#include <interface/InterfaceDefs.h>
#include <interface/Menu.h>
#include <interface/MenuItem.h>
#include <interface/MenuItemPlaces.h>
#include <interface/View.h>
#include <interface/Window.h>
#include <kernel/OS.h>
#include <server/DisplayServer.h>
#include <server/DisplayServerResampler.h>
#include <server/DisplayServerKeymap.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace automation {

namespace {

constexpr uint32 kIdleQuery = '_IDL';
constexpr bigtime_t kPollInterval = 2000;

// The one way to the server in this code, so that whatever a test calls first also marks the run
// as driven.
DisplayServer& Server()
{
	DisplayServer& server = DisplayServer::Get();
	server.SetDriven(true);
	return server;
}

// Gives nullptr when the record's sink is not a BWindow.
BWindow* RecordWindow(DisplayServerWindow& record)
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

// The display id of the window a messenger reaches; 0 when it is gone.
// Under the server's lock every window it lists is alive.
int32 ServerIdOf(const BMessenger& window)
{
	int32 id = 0;
	if (!window.IsValid())
		return 0;
	// The callback cannot stop the walk, so the test on id keeps the first match and skips the
	// comparison for the rest.
	Server().ForEachWindow([&](DisplayServerWindow& w) {
		if (id == 0 && BMessenger(RecordWindow(w)) == window)
			id = w.id;
	});
	return id;
}

// Where a point of a view is in its window, from the copy of its place the
// view keeps for other threads: no window lock is taken.
bool InWindow(BView* view, BPoint where, int32* window, BPoint* inWindow)
{
	BPoint offset;
	BRect bounds;
	if (view == nullptr || !view->_Placement(window, &offset, &bounds))
		return false;
	*inWindow = where + offset;
	return true;
}

void SendMouse(BView* view, DisplayServerEvent::Kind kind, BPoint where, uint32 buttons)
{
	int32 id = 0;
	BPoint inWindow;
	if (InWindow(view, where, &id, &inWindow))
		Server().MouseEvent(id, kind, inWindow, buttons);
}

// The view only serves to name the window; without a placement no button counts as held.
uint32 ButtonsHeld(BView* view)
{
	int32 id = 0;
	BPoint unused;
	uint32 buttons = 0;
	if (InWindow(view, BPoint(), &id, &unused))
		Server().GetMouse(id, nullptr, &buttons);
	return buttons;
}

// The move comes first, with no button held, so the pointer is already at the spot when the press
// arrives.
void ClickAt(int32 id, BPoint where)
{
	Server().MouseEvent(id, DisplayServerEvent::MOUSE_MOVED, where, 0);
	Server().MouseEvent(id, DisplayServerEvent::MOUSE_DOWN, where, B_PRIMARY_MOUSE_BUTTON);
	Server().MouseEvent(id, DisplayServerEvent::MOUSE_UP, where, 0);
}

// The window's pixels (its layers on top) in area, and beyond its edges
// the layers that reach there.
bool Compose(int32 id, BRect area, std::vector<uint32>* pixels, int32* width, int32* height)
{
	// Rectangles here include their last pixel, so a window 100 wide spans 0 to 99. The reach
	// grows from there to cover each layer's frame.
	BRect reach;
	std::vector<DisplayServerLayer> outside;
	if (!Server().WithWindow(id, [&](DisplayServerWindow& w) {
			reach = BRect(0, 0, w.width - 1, w.height - 1);
			for (const DisplayServerLayer& layer : w.layers) {
				reach = reach | layer.frame;
				// These layers are copied, pixels included, so they can be drawn after WithWindow
				// has returned.
				if (DisplayServer::SticksOut(w, layer))
					outside.push_back(layer);
			}
		}))
		return false;
	// Flooring comes before the cut so that a fractional point still names one whole pixel: (2.5,
	// 3.5) to itself becomes (2, 3) to (2, 3), which is 1 by 1. An area outside the reach ends up
	// invalid and gives size 0.
	area = BRect(std::floor(area.left), std::floor(area.top), std::floor(area.right),
			   std::floor(area.bottom))
		& reach;
	*width = area.IsValid() ? area.IntegerWidth() + 1 : 0;
	*height = area.IsValid() ? area.IntegerHeight() + 1 : 0;
	// Zero filling matters where the reach covers neither the window nor a layer: those gaps stay
	// black.
	pixels->assign(size_t(*width) * *height, 0);
	// A layer drawn at a scale is read as the mean of each square.
	const DisplayServerPixels to{pixels->data(), *width * 4, 1, int32(area.left), int32(area.top)};
	for (DisplayServerLayer& layer : outside) {
		const BRect part = layer.frame & area;
		if (!part.IsValid())
			continue;
		// A layer's frame is in window pixels but its data is stored at its scale, so a row takes
		// width * scale * 4 bytes.
		const DisplayServerPixels from{layer.pixels.data(), layer.width * layer.scale * 4,
			layer.scale,
			int32(std::floor(layer.frame.left)), int32(std::floor(layer.frame.top))};
		DisplayServerResampler::Copy(from, to,
			{int32(part.left), int32(part.top), int32(part.right), int32(part.bottom)});
	}
	// Drops the top byte, leaving 0x00RRGGBB; only layer pixels are in the buffer at this point.
	for (uint32& pixel : *pixels)
		pixel &= 0xffffff;
	std::vector<uint32> inside;
	int32 insideWidth = 0, insideHeight = 0;
	// The window may have closed since WithWindow returned, so this can fail even though the first
	// lookup succeeded.
	if (!Server().Composite(id, area, &inside, &insideWidth, &insideHeight))
		return false;
	// The composited picture starts at the window's edge when the area begins before it. With
	// area.left at -10, left is 0 and each row is pasted from column 10 of the result.
	const int32 left = std::max<int32>(0, int32(area.left));
	const int32 top = std::max<int32>(0, int32(area.top));
	for (int32 y = 0; y < insideHeight; y++) {
		std::copy_n(&inside[size_t(y) * insideWidth], insideWidth,
			&(*pixels)[size_t(y + top - area.top) * *width + size_t(left - area.left)]);
	}
	return true;
}

}  // namespace

void Drive()
{
	Server();
}

// The condition runs on the caller's thread and is not interrupted, so a slow one can overrun the
// timeout.
bool WaitUntil(const std::function<bool()>& condition, bigtime_t timeout)
{
	Drive();
	const bigtime_t end = system_time() + timeout;
	while (!condition()) {
		// At the deadline the condition gets one last try, so a result that arrived just then
		// still counts.
		if (system_time() >= end)
			return condition();
		snooze(kPollInterval);
	}
	return true;
}

std::vector<WindowInfo> ListWindows()
{
	std::vector<WindowInfo> windows;
	// Read once before the walk, so that each entry is compared with the same id.
	const int32 active = Server().ActiveWindow();
	Server().ForEachWindow([&](DisplayServerWindow& w) {
		windows.push_back({w.id, w.title, w.frame, w.visible, w.id == active,
			BMessenger(RecordWindow(w))});
	});
	return windows;
}

// Hidden windows are passed over, and the first match in the server's order wins. A null title
// matches nothing.
BMessenger FindWindow(const char* title)
{
	BMessenger found;
	Server().ForEachWindow([&](DisplayServerWindow& w) {
		if (!found.IsValid() && w.visible && title != nullptr && w.title == title)
			found = BMessenger(RecordWindow(w));
	});
	return found;
}

bool WaitForWindow(const char* title, bigtime_t timeout)
{
	return WaitUntil([title] { return FindWindow(title).IsValid(); }, timeout);
}

// A window that is merely hidden counts as gone too, because FindWindow looks at visible ones
// only.
bool WaitForWindowGone(const char* title, bigtime_t timeout)
{
	return WaitUntil([title] { return !FindWindow(title).IsValid(); }, timeout);
}

BMessenger ActiveWindow()
{
	BMessenger found;
	const int32 active = Server().ActiveWindow();
	// When no window has this id the callback does not run and found stays an invalid messenger.
	Server().WithWindow(active, [&](DisplayServerWindow& w) { found = BMessenger(RecordWindow(w)); });
	return found;
}

// Takes no lock itself: the pointer is only sure to stay good while the caller holds the window's
// lock or knows that it stays open.
BWindow* WindowOf(const BMessenger& window)
{
	BLooper* looper = nullptr;
	window.Target(&looper);
	return dynamic_cast<BWindow*>(looper);
}

// Each round makes a blocking round trip to the window, then locks it to see whether a redraw or a
// message is left. The timeout bounds each send, reply and lock separately, so the whole call may
// take longer.
bool WaitForIdle(const BMessenger& messenger, bigtime_t timeout)
{
	Drive();
	if (!messenger.IsValid())
		return false;
	// Any answer, even "not understood", comes after everything queued
	// before; handling those may have queued more (a redraw, a control's
	// message), so ask again until nothing is left, a few rounds at most:
	// a window that is posted to all the time is idle enough after them.
	constexpr int kRounds = 10;
	for (int round = 0; round < kRounds; round++) {
		BMessage query(kIdleQuery);
		BMessage reply;
		if (messenger.SendMessage(&query, &reply, timeout, timeout) != B_OK)
			return false;
		if (messenger.LockTargetWithTimeout(timeout) != B_OK)
			return false;
		// Locked, the window cannot go away.
		BWindow* window = WindowOf(messenger);
		bool pending = window == nullptr || window->NeedsUpdate();
		BMessageQueue* queue = window != nullptr ? window->MessageQueue() : nullptr;
		// The queue has a lock of its own because other threads can post while the window is
		// locked.
		if (queue != nullptr && queue->Lock()) {
			pending = pending || !queue->IsEmpty();
			queue->Unlock();
		}
		if (window != nullptr)
			window->Unlock();
		if (!pending)
			break;
	}
	return true;
}

// Passes an id rather than a pointer to the server, so no window object is touched here.
void CloseWindow(const BMessenger& window)
{
	if (int32 id = ServerIdOf(window))
		Server().RequestClose(id);
}

void MovePointerOut(const BMessenger& window)
{
	if (int32 id = ServerIdOf(window))
		Server().MouseEvent(id, DisplayServerEvent::MOUSE_EXITED, BPoint(), 0);
}

// The active window is looked up for each event: if a press moves the focus, the matching release
// goes to the newly active window.
void KeyDown(int32 key)
{
	Server().KeyEvent(Server().ActiveWindow(), key, true, false);
}

void KeyUp(int32 key)
{
	Server().KeyEvent(Server().ActiveWindow(), key, false, false);
}

// Modifiers go down in table order, surround the key, and are released in the same order. With
// Shift and Command that gives Shift down, Command down, key down, key up, Shift up, Command up.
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

// A char argument picks this overload and an int32 picks the raw key one, so the argument's type
// decides how the number is read. Nothing is sent when the map has no key for c.
bool PressKey(char c, uint32 modifiers)
{
	int32 key = 0;
	bool shifted = false;
	if (!DisplayServerKeymap::KeyForChar(c, &key, &shifted))
		return false;
	PressKey(key, modifiers | (shifted ? B_SHIFT_KEY : 0));
	return true;
}

// Stops at the first byte without a key; what came before it has already been typed. A null text
// types nothing and succeeds.
bool TypeText(const char* text)
{
	for (const char* c = text; c != nullptr && *c != '\0'; c++) {
		if (!PressKey(*c))
			return false;
	}
	return true;
}

void ComposeText(const char* text)
{
	Server().ComposingText(Server().ActiveWindow(), text);
}

void CommitText(const char* text)
{
	// Ends the composition first, so the committed text replaces it instead of arriving while it
	// is still open.
	Server().ComposingText(Server().ActiveWindow(), "");
	Server().TextEvent(Server().ActiveWindow(), text);
}

void ReleaseAllKeys()
{
	Server().ReleaseAllKeys();
}

// Carries the buttons the server reports as held, so a move between MouseDown and MouseUp stays a
// drag.
void MoveMouse(BView* view, BPoint where)
{
	SendMouse(view, DisplayServerEvent::MOUSE_MOVED, where, ButtonsHeld(view));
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
	// The wheel event carries no position, so the pointer has to be moved there beforehand.
	MoveMouse(view, where);
	int32 id = 0;
	BPoint inWindow;
	if (InWindow(view, where, &id, &inWindow))
		Server().WheelEvent(id, lines);
}

void ClickWindow(const BMessenger& window, BPoint where)
{
	if (int32 id = ServerIdOf(window))
		ClickAt(id, where);
}

bool ClickMenuItem(const BMenuItem* item)
{
	Drive();
	int32 id = 0;
	BRect frame;
	if (item == nullptr || !MenuItemPlaces::Find(item, &id, &frame))
		return false;
	// Rounds the centre down to a whole pixel: edges at 10 and 31 give 20.
	ClickAt(id, BPoint(std::floor((frame.left + frame.right) / 2), std::floor((frame.top + frame.bottom) / 2)));
	return true;
}

// The result is in the view's own coordinates, ready for Click, so the offset goes unused. Without
// a placement it is BPoint().
BPoint Center(BView* view)
{
	int32 id = 0;
	BPoint offset;
	BRect b;
	if (view == nullptr || !view->_Placement(&id, &offset, &b))
		return BPoint();
	return BPoint(std::floor((b.left + b.right) / 2), std::floor((b.top + b.bottom) / 2));
}

// The lock covers only the search. The returned pointer is good for as long as the window keeps
// that view.
BView* FindView(const BMessenger& window, const char* name)
{
	Drive();
	if (window.LockTargetWithTimeout(kDefaultTimeout) != B_OK)
		return nullptr;
	BWindow* locked = WindowOf(window);
	BView* view = locked != nullptr ? locked->FindView(name) : nullptr;
	if (locked != nullptr)
		locked->Unlock();
	return view;
}

bool ReadPixels(const BMessenger& window, BRect area, std::vector<uint32>* pixels,
	int32* width, int32* height)
{
	const int32 id = ServerIdOf(window);
	return id != 0 && Compose(id, area, pixels, width, height);
}

bool ReadDevicePixels(const BMessenger& window, BRect area, std::vector<uint32>* pixels,
	int32* width, int32* height)
{
	const int32 id = ServerIdOf(window);
	const int32 scale = id != 0 ? Server().ScaleOf(id) : 1;
	if (id == 0 || !Server().Composite(id, area, pixels, width, height, scale))
		return false;
	*width *= scale;
	*height *= scale;
	return true;
}

DisplayServerPlacement OutputPlacement(const BMessenger& window)
{
	const int32 id = ServerIdOf(window);
	return id != 0 ? Server().PlacementOf(id) : DisplayServerPlacement();
}

bool ReadOutput(const BMessenger& window, std::vector<uint32>* pixels, int32* width,
	int32* height)
{
	const int32 id = ServerIdOf(window);
	std::vector<uint32> picture;
	int32 pictureWidth = 0, pictureHeight = 0;
	// The oversized rectangle asks for the whole window, since the server cuts it to the window's
	// size.
	if (id == 0 || !Server().Composite(id, BRect(0, 0, 1e6, 1e6), &picture, &pictureWidth, &pictureHeight))
		return false;
	const DisplayServerPlacement placement = Server().PlacementOf(id);
	*width = placement.outputWidth;
	*height = placement.outputHeight;
	pixels->assign(size_t(*width) * size_t(*height), 0);
	for (int32 y = 0; y < *height; y++) {
		for (int32 x = 0; x < *width; x++) {
			// Works backwards from each output pixel to a window point and truncates it to pick
			// one pixel, without blending. Points outside the picture keep the black fill.
			const BPoint at = placement.WindowPoint(float(x), float(y));
			const int32 px = int32(at.x), py = int32(at.y);
			if (px >= 0 && py >= 0 && px < pictureWidth && py < pictureHeight)
				(*pixels)[size_t(y) * size_t(*width) + x] = picture[size_t(py) * pictureWidth + px];
		}
	}
	return true;
}

// Positions go to the server unconverted; mapping them to the window is left to it.
void ClickOutput(const BMessenger& window, float x, float y)
{
	const int32 id = ServerIdOf(window);
	if (id == 0)
		return;
	Server().OutputMouseEvent(id, DisplayServerEvent::MOUSE_MOVED, x, y, 0);
	Server().OutputMouseEvent(id, DisplayServerEvent::MOUSE_DOWN, x, y, B_PRIMARY_MOUSE_BUTTON);
	Server().OutputMouseEvent(id, DisplayServerEvent::MOUSE_UP, x, y, 0);
}

namespace {

// Alpha tells the outcomes apart: 255 for a pixel that was read, 0 when there is no window or the
// point lies outside what it shows. A pixel 0xFF8000 gives red 255, green 128, blue 0.
rgb_color PixelIn(int32 id, BPoint where)
{
	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	if (id == 0 || !Compose(id, BRect(where, where), &pixels, &width, &height)
		|| pixels.empty())
		return {0, 0, 0, 0};
	const uint32 p = pixels[0];
	return {uint8(p >> 16), uint8(p >> 8), uint8(p), 255};
}

}  // namespace

rgb_color PixelAt(const BMessenger& window, BPoint where)
{
	return PixelIn(ServerIdOf(window), where);
}

rgb_color PixelAt(BView* view, BPoint where)
{
	int32 id = 0;
	BPoint inWindow;
	if (!InWindow(view, where, &id, &inWindow))
		return {0, 0, 0, 0};
	return PixelIn(id, inWindow);
}

// Asking for the place of BPoint() yields the view's offset, which shifts area into window
// coordinates. The alpha of color is ignored, and 0 is also the answer when the pixels cannot be
// read.
int32 CountPixels(BView* view, BRect area, rgb_color color)
{
	int32 id = 0;
	BPoint offset;
	if (!InWindow(view, BPoint(), &id, &offset))
		return 0;
	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	if (!Compose(id, area.OffsetByCopy(offset), &pixels, &width, &height))
		return 0;
	const uint32 wanted = uint32(color.red) << 16 | uint32(color.green) << 8 | color.blue;
	int32 count = 0;
	for (uint32 p : pixels)
		count += p == wanted;
	return count;
}

bool SavePNG(const BMessenger& window, const char* path)
{
	std::vector<uint32> pixels;
	int32 width = 0, height = 0;
	// Large enough to take in the window and its layers; Compose cuts it down to what is there.
	const float far = 1 << 15;
	if (!ReadPixels(window, BRect(-far, -far, far, far), &pixels, &width, &height)
		|| width == 0 || height == 0)
		return false;
	// Cairo draws on the vector's memory without copying it, so pixels must outlive the surface.
	// RGB24 uses four bytes a pixel and ignores the top one.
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

// Finds the button, clicks its centre through the server, then waits for the alert's window to go.
// The timeout applies to each wait in turn, so false can also mean that the button was pressed but
// the window is still there.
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
			if (auto* alert = dynamic_cast<BAlert*>(RecordWindow(w)); alert != nullptr && w.visible)
				alerts.push_back(BMessenger(alert));
		});
		for (const BMessenger& messenger : alerts) {
			// A busy alert holds up a search for at most 0.1 seconds; WaitUntil tries it again on
			// the next poll.
			if (found || messenger.LockTargetWithTimeout(100000) != B_OK)
				continue;
			BLooper* looper = nullptr;
			messenger.Target(&looper);
			auto* alert = dynamic_cast<BAlert*>(looper);
			for (int32 i = 0; alert != nullptr && i < alert->CountButtons() && !found; i++) {
				BButton* button = alert->ButtonAt(i);
				// An alert that is already closing is skipped, so a second call does not press the
				// one just answered.
				if (std::string(button->Label()) == label && !alert->_IsClosing()) {
					// Id and position are noted while the alert is locked, because the click is
					// sent after the lock is released.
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
	// The null check comes first, as the search compares label with a std::string.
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

void SetWindowZoom(double zoom)
{
	Server().SetWindowZoom(zoom);
}

}  // namespace automation
