/*
 * Stands between the program's windows and the display backend, which is chosen from the
 * environment when the server is first asked for. Calls from both sides lock fLock, pass the work
 * to the window stack, the input state or the compositor, and mostly tell the backend afterwards,
 * once the lock is free. Operations that can affect several windows collect their ids in a list
 * for NotifyChanged. The lock is not recursive, so code that runs under it must not call back into
 * a method that takes it.
 */
#include <server/DisplayServer.h>

#include <kernel/OS.h>
#include <server/headless/HeadlessDisplay.h>
#include <server/sdl/SdlDisplay.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Filled in by Get, so that IsRunning can answer without creating the server.
std::atomic<DisplayServer*> sServer{nullptr};

// A variable that is set but empty counts as no desktop.
bool HasDesktop()
{
	const char* x = std::getenv("DISPLAY");
	const char* wayland = std::getenv("WAYLAND_DISPLAY");
	return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

std::unique_ptr<DisplayServerBackend> DisplayServer::MakeBackend()
{
	const char* choice = std::getenv("PLATFORM_BACKEND");
	std::string backend = choice != nullptr ? choice : "";
	if (backend == "headless")
		return std::make_unique<HeadlessDisplay>();
	// An unset or empty PLATFORM_BACKEND leads here only when a desktop is found, while "sdl"
	// tries in any case. A display that fails to open ends the process; it does not fall back to
	// headless.
	if (backend == "sdl" || (backend.empty() && HasDesktop())) {
		std::string error;
		auto sdl = SdlDisplay::Open(&error);
		if (sdl)
			return sdl;
		std::fprintf(stderr,
			"Cannot open the display (%s). Set PLATFORM_BACKEND=headless "
			"to run without one.\n",
			error.c_str());
		std::exit(1);
	}
	if (!backend.empty()) {
		std::fprintf(stderr,
			"Unknown display backend '%s': PLATFORM_BACKEND must be "
			"'sdl' or 'headless'.\n",
			backend.c_str());
		std::exit(1);
	}
	std::fprintf(stderr,
		"No display found: start from a desktop, or set "
		"PLATFORM_BACKEND=headless to run without one.\n");
	std::exit(1);
}

DisplayServer& DisplayServer::Get()
{
	// Made once and never destroyed: windows of static objects may still
	// talk to it while the process ends.
	static DisplayServer* server = [] {
		// The initialiser of a local static runs once, even if several threads arrive together.
		// The pointer is stored last, so when IsRunning returns true the backend is already in
		// place.
		DisplayServer* s = new DisplayServer();
		s->fBackend = MakeBackend();
		sServer = s;
		return s;
	}();
	return *server;
}

bool DisplayServer::IsRunning()
{
	return sServer.load() != nullptr;
}

DisplayServer::DisplayServer() = default;
DisplayServer::~DisplayServer() = default;

bool DisplayServer::IsHeadless() const
{
	return std::strcmp(fBackend->Name(), "headless") == 0;
}

const char* DisplayServer::BackendName() const
{
	return fBackend->Name();
}

BRect DisplayServer::ScreenFrame() const
{
	return fBackend->ScreenFrame();
}

color_space DisplayServer::ScreenColorSpace() const
{
	return fBackend->ScreenColorSpace();
}

int32 DisplayServer::AddWindow(DisplayServerEventSink* sink, BRect frame, const char* title,
	bool modal)
{
	int32 id;
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerWindow& w = fWindows.Add(sink, frame, title, modal);
		// The id is copied out because the window itself may only be touched under the lock.
		id = w.id;
		// The zoom is never below 1, even if the backend asks for less. The drawing scale is
		// derived from this raised value, so the order of the two lines matters.
		w.zoom = std::max(1.0, fBackend->ZoomFor(w.width, w.height));
		w.scale = ScaleToDrawAt(w.zoom);
		fCompositor.Open(w);
	}
	// By now the window is in the stack and the lock is free, so the backend can look it up
	// through the server.
	fBackend->WindowAdded(id);
	return id;
}

void DisplayServer::RemoveWindow(int32 id)
{
	// Receives the ids of windows affected by the removal. An unknown id returns early, and the
	// backend hears nothing.
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		if (!fWindows.Remove(id, &changed))
			return;
		fInput.WindowRemoved(id);
	}
	// The backend hears of the removed window first, then of the changes to others.
	fBackend->WindowRemoved(id);
	NotifyChanged(changed);
}

// Call this without fLock, as the callers here do, so that the backend can query the server about
// each window.
void DisplayServer::NotifyChanged(const std::vector<int32>& changed)
{
	for (int32 c : changed)
		fBackend->WindowChanged(c);
}

void DisplayServer::SetTitle(int32 id, const char* title)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerWindow* w = fWindows.Find(id);
		if (w == nullptr)
			return;
		// A null title is stored as an empty one.
		w->title = title != nullptr ? title : "";
	}
	fBackend->WindowChanged(id);
}

void DisplayServer::SetDecoration(int32 id, const DisplayServerDecoration& decoration)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerWindow* w = fWindows.Find(id);
		if (w == nullptr)
			return;
		w->decoration = decoration;
	}
	fBackend->WindowChanged(id);
}

void DisplayServer::SetFrame(int32 id, BRect frame)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		// The backend is told only when the compositor reports that it took the frame.
		if (!fCompositor.SetFrame(id, frame))
			return;
	}
	fBackend->WindowChanged(id);
}

void DisplayServer::SetVisible(int32 id, bool visible)
{
	// The list starts with the window itself, so its own change is reported even if the stack adds
	// no other.
	std::vector<int32> changed{id};
	{
		std::lock_guard<std::mutex> lock(fLock);
		if (!fWindows.SetVisible(id, visible, &changed))
			return;
	}
	NotifyChanged(changed);
}

void DisplayServer::Activate(int32 id)
{
	// Stays empty if the stack reports no change, and then the backend is not called.
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		fWindows.Activate(id, &changed);
	}
	NotifyChanged(changed);
}

void DisplayServer::DesktopFocusLeft()
{
	std::lock_guard<std::mutex> lock(fLock);
	fWindows.DesktopFocusLeft();
}

int32 DisplayServer::ModalBlocking(int32 id) const
{
	std::lock_guard<std::mutex> lock(fLock);
	return fWindows.ModalBlocking(id);
}

int32 DisplayServer::ActiveWindow() const
{
	std::lock_guard<std::mutex> lock(fLock);
	return fWindows.Active();
}

int32 DisplayServer::ScaleOf(int32 id) const
{
	std::lock_guard<std::mutex> lock(fLock);
	const DisplayServerWindow* w = fWindows.Find(id);
	// An unknown window gets scale 1, so callers can use the result without a check.
	return w != nullptr ? w->scale : 1;
}

void DisplayServer::Present(int32 id, const uint32* pixels, int32 bytesPerRow,
	const DisplayServerRegion& dirty)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		if (!fCompositor.Present(id, pixels, bytesPerRow, dirty))
			return;
	}
	// Only the id is passed on, not the pixels or the dirty region. If the compositor turns the
	// call down, there is no notice at all.
	fBackend->WindowPresented(id);
}

void DisplayServer::SetLayer(int32 id, int32 layerId, BRect frame, const uint32* pixels,
	int32 bytesPerRow, int32 scale)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		if (!fCompositor.SetLayer(id, layerId, frame, pixels, bytesPerRow, scale))
			return;
	}
	// A layer change sends two notices, first for the window and then for the layer itself.
	// RemoveLayer keeps the same order.
	fBackend->WindowPresented(id);
	fBackend->LayerChanged(id, layerId);
}

void DisplayServer::RemoveLayer(int32 id, int32 layerId)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		if (!fCompositor.RemoveLayer(id, layerId))
			return;
	}
	fBackend->WindowPresented(id);
	fBackend->LayerRemoved(id, layerId);
}

BRect DisplayServer::ScreenInWindow(int32 id) const
{
	BRect frame;
	{
		std::lock_guard<std::mutex> lock(fLock);
		const DisplayServerWindow* w = fWindows.Find(id);
		if (w == nullptr)
			return fBackend->ScreenFrame();
		// The frame is copied under the lock and the backend asked afterwards, so the answer
		// belongs to the frame at that moment. An unknown window gets the whole screen's frame.
		frame = w->frame;
	}
	return fBackend->ScreenInWindow(id, frame);
}

bool DisplayServer::SticksOut(const DisplayServerWindow& window, const DisplayServerLayer& layer)
{
	return DisplayServerCompositor::SticksOut(window, layer);
}

void DisplayServer::LayerMouseEvent(int32 id, int32 layerId, DisplayServerEvent::Kind kind,
	BPoint where, uint32 buttons, int32 clicks)
{
	BPoint origin;
	bool found = false;
	// Finds the layer's corner in window coordinates. With the corner at (100, 40), a point (5, 6)
	// in the layer is passed on as (105, 46). WithWindow has released the lock by the time
	// MouseEvent takes it again; calling MouseEvent inside the lambda would deadlock.
	WithWindow(id, [&](DisplayServerWindow& w) {
		for (const DisplayServerLayer& layer : w.layers) {
			if (layer.id == layerId) {
				origin = layer.frame.LeftTop();
				found = true;
			}
		}
	});
	// A layer closed meanwhile takes nothing more.
	if (found)
		MouseEvent(id, kind, where + origin, buttons, clicks);
}

void DisplayServer::KeyEvent(int32 id, int32 key, bool down, bool repeat, const char* bytes)
{
	// Key codes outside 0 to 127 are dropped before they reach the input state. Code 0 is let
	// through, since TextEvent sends its characters with it.
	if (key < 0 || key > 127)
		return;
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		fInput.Key(id, key, down, repeat, bytes, &changed);
	}
	NotifyChanged(changed);
}

// Splits UTF-8 text into characters and sends each as a key press of its own. Null or empty text
// sends nothing.
void DisplayServer::TextEvent(int32 id, const char* text)
{
	for (const char* c = text; c != nullptr && *c != '\0';) {
		size_t size = 1;
		// Bytes of the form 10xxxxxx continue the character before them, so "é" (C3 A9) has size 2
		// and makes one event. The check for the end of the text comes first, so a character cut
		// short does not lead past it.
		while (c[size] != '\0' && (uint8(c[size]) & 0xc0) == 0x80)
			size++;
		char character[8] = {};
		// Copies at most 7 bytes into a zeroed buffer, so the text is always terminated. A longer
		// run of continuation bytes is cut, but the loop still steps over all of it.
		std::memcpy(character, c, std::min<size_t>(size, sizeof(character) - 1));
		// Sent as a press with no release to follow, and never as a repeat.
		KeyEvent(id, 0, true, false, character);
		c += size;
	}
}

void DisplayServer::ComposingText(int32 id, const char* text)
{
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		fInput.ComposingText(id, text, &changed);
	}
	NotifyChanged(changed);
}

void DisplayServer::SetTextCaret(int32 id, BRect caret)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerWindow* w = fWindows.Find(id);
		// An unchanged caret returns here, so setting the same place again does not bother the
		// backend.
		if (w == nullptr || w->textCaret == caret)
			return;
		w->textCaret = caret;
	}
	fBackend->TextCaretMoved(id);
}

void DisplayServer::MouseEvent(int32 id, DisplayServerEvent::Kind kind, BPoint where,
	uint32 buttons, int32 clicks)
{
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		// The button and position state behind GetMouse is read under this same lock, so a reader
		// never sees an event half applied.
		fInput.Mouse(id, kind, where, buttons, clicks, &changed);
	}
	NotifyChanged(changed);
}

void DisplayServer::WheelEvent(int32 id, float lines)
{
	// Wheel events collect no list of changed windows, so the backend is not told of any.
	std::lock_guard<std::mutex> lock(fLock);
	fInput.Wheel(id, lines);
}

void DisplayServer::RequestClose(int32 id)
{
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		fInput.RequestClose(id, &changed);
	}
	NotifyChanged(changed);
}

void DisplayServer::SetCursor(bool visible, DisplayCursor shape)
{
	bool changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		// Compared and stored in one locked step, so a repeated shape is not sent to the backend
		// again. Visibility is not remembered here and is passed on every time.
		changed = fCursor != shape;
		fCursor = shape;
	}
	if (changed)
		fBackend->SetCursorShape(shape);
	fBackend->SetCursorVisible(visible);
}

DisplayCursor DisplayServer::CursorShape() const
{
	std::lock_guard<std::mutex> lock(fLock);
	return fCursor;
}

void DisplayServer::ReleaseAllKeys()
{
	std::lock_guard<std::mutex> lock(fLock);
	fInput.ReleaseAllKeys();
}

void DisplayServer::GetKeyInfo(uint32* modifiers, uint8 states[16]) const
{
	std::lock_guard<std::mutex> lock(fLock);
	fInput.GetKeyInfo(modifiers, states);
}

uint32 DisplayServer::Modifiers() const
{
	std::lock_guard<std::mutex> lock(fLock);
	return fInput.Modifiers();
}

void DisplayServer::GetMouse(int32 id, BPoint* where, uint32* buttons) const
{
	std::lock_guard<std::mutex> lock(fLock);
	const DisplayServerWindow* w = fWindows.Find(id);
	// Either pointer may be null. An unknown window gives a default point, but the buttons are
	// still filled in because they belong to the input state, not to a window.
	if (where != nullptr)
		*where = w != nullptr ? w->mouse : BPoint();
	if (buttons != nullptr)
		*buttons = fInput.Buttons();
}

void DisplayServer::ControllerState(int32 controller, uint32 buttons)
{
	std::lock_guard<std::mutex> lock(fLock);
	fInput.ControllerState(controller, buttons);
}

void DisplayServer::ControllerRemoved(int32 controller)
{
	std::lock_guard<std::mutex> lock(fLock);
	fInput.ControllerRemoved(controller);
}

void DisplayServer::GetControllerInfo(uint32* buttons, int32* count) const
{
	std::lock_guard<std::mutex> lock(fLock);
	fInput.GetControllerInfo(buttons, count);
}

bool DisplayServer::SetClipboardText(const std::string& text)
{
	// No lock is needed: the server keeps no copy of the text, and the backend's result is
	// returned as it is.
	return fBackend->SetClipboardText(text);
}

bool DisplayServer::GetClipboardText(std::string* text)
{
	return fBackend->GetClipboardText(text);
}

void DisplayServer::Beep()
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		// Counts requests, whatever the backend does with them, so BeepCount works without any
		// sound.
		fBeeps++;
	}
	fBackend->Beep();
}

int32 DisplayServer::BeepCount() const
{
	std::lock_guard<std::mutex> lock(fLock);
	return fBeeps;
}

void DisplayServer::SetDriven(bool driven)
{
	std::lock_guard<std::mutex> lock(fLock);
	fDriven = driven;
}

bool DisplayServer::IsDriven() const
{
	std::lock_guard<std::mutex> lock(fLock);
	return fDriven;
}

void DisplayServer::SetWindowZoom(double zoom)
{
	// Only the headless display takes a zoom from outside; with any other backend the call does
	// nothing.
	if (auto* headless = dynamic_cast<HeadlessDisplay*>(fBackend.get()))
		headless->SetWindowZoom(zoom);
}

void DisplayServer::SetScreen(int32 width, int32 height, color_space space)
{
	// The size is changed before the event goes out, so a window that asks for the screen frame in
	// response gets the new one. On other backends the values are ignored, but the event is still
	// sent to the windows.
	if (auto* headless = dynamic_cast<HeadlessDisplay*>(fBackend.get()))
		headless->SetScreen(width, height, space);
	std::lock_guard<std::mutex> lock(fLock);
	DisplayServerEvent event;
	event.kind = DisplayServerEvent::SCREEN_CHANGED;
	event.when = system_time();
	fWindows.ForEachById([&](DisplayServerWindow& w) { DisplayServerWindowStack::Send(w, event); });
}

bool DisplayServer::WithWindow(int32 id, const std::function<void(DisplayServerWindow&)>& f)
{
	std::lock_guard<std::mutex> lock(fLock);
	DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return false;
	// The callback runs under fLock, so it must not call server methods that lock, and must not
	// keep the reference after it returns. The result tells whether the window was found and the
	// callback ran.
	f(*w);
	return true;
}

void DisplayServer::ForEachWindow(const std::function<void(DisplayServerWindow&)>& f)
{
	std::lock_guard<std::mutex> lock(fLock);
	// The same limits hold for this callback, and the lock is kept for the whole walk, so it
	// should be short.
	fWindows.ForEachFrontToBack(f);
}

bool DisplayServer::Composite(int32 id, BRect area, std::vector<uint32>* pixels,
	int32* width, int32* height, int32 scale) const
{
	std::lock_guard<std::mutex> lock(fLock);
	// Holding the lock throughout keeps windows from moving or being removed while the picture is
	// put together.
	return fCompositor.Composite(id, area, pixels, width, height, scale);
}

bool DisplayServer::ComposeChanges(int32 id, const DisplayServerCanvas& canvas, bool whole,
	DisplayServerRegion* composed)
{
	std::lock_guard<std::mutex> lock(fLock);
	// Unlike Composite this is not const, and it reports through `composed`. The canvas is used
	// while fLock is held, so its code must not call back into the server.
	return fCompositor.ComposeChanges(id, canvas, whole, composed);
}
