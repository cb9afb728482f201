#include <server/DisplayServer.h>

#include <kernel/OS.h>
#include <server/headless/HeadlessDisplay.h>
#include <server/sdl/SdlDisplay.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<DisplayServer*> sServer{nullptr};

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
		id = w.id;
		w.scale = fBackend->ScaleFor(w.width, w.height);
	}
	fBackend->WindowAdded(id);
	return id;
}

void DisplayServer::RemoveWindow(int32 id)
{
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		if (!fWindows.Remove(id, &changed))
			return;
		fInput.WindowRemoved(id);
	}
	fBackend->WindowRemoved(id);
	NotifyChanged(changed);
}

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
		DisplayServerWindow* w = fWindows.Find(id);
		if (w == nullptr)
			return;
		int32 width = std::max<int32>(1, frame.IntegerWidth() + 1);
		int32 height = std::max<int32>(1, frame.IntegerHeight() + 1);
		if (width != w->width || height != w->height) {
			std::vector<uint32> resized(size_t(width) * height, 0xffffff);
			for (int32 y = 0; y < std::min(height, w->height); y++) {
				std::copy_n(&w->front[size_t(y) * w->width], std::min(width, w->width),
					&resized[size_t(y) * width]);
			}
			w->front.swap(resized);
			w->width = width;
			w->height = height;
		}
		w->frame = frame;
	}
	fBackend->WindowChanged(id);
}

void DisplayServer::SetVisible(int32 id, bool visible)
{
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
	return w != nullptr ? w->scale : 1;
}

void DisplayServer::Present(int32 id, const uint32* pixels, int32 bytesPerRow,
	const DisplayServerRegion& dirty)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerWindow* w = fWindows.Find(id);
		if (w == nullptr)
			return;
		const DisplayServerRect whole{0, 0, w->width - 1, w->height - 1};
		const int32 stride = bytesPerRow / 4;
		for (const DisplayServerRect& changed : dirty) {
			const DisplayServerRect r = changed & whole;
			if (!r.IsValid())
				continue;
			for (int32 y = r.top; y <= r.bottom; y++) {
				std::memcpy(&w->front[size_t(y) * w->width + r.left],
					pixels + size_t(y) * stride + r.left, size_t(r.Width()) * 4);
			}
			w->unshown.Include(r);
		}
		w->presents++;
	}
	fBackend->WindowPresented(id);
}

namespace {

DisplayServerRect PixelsOf(const DisplayServerLayer& layer)
{
	const int32 left = int32(std::floor(layer.frame.left));
	const int32 top = int32(std::floor(layer.frame.top));
	return {left, top, left + layer.width - 1, top + layer.height - 1};
}

}  // namespace

void DisplayServer::SetLayer(int32 id, int32 layerId, BRect frame, const uint32* pixels,
	int32 bytesPerRow)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerWindow* w = fWindows.Find(id);
		if (w == nullptr)
			return;
		auto layer = std::find_if(w->layers.begin(), w->layers.end(),
			[layerId](const DisplayServerLayer& l) { return l.id == layerId; });
		if (layer != w->layers.end()) {
			// What it covered before shows again where it no longer does.
			w->unshown.Include(PixelsOf(*layer));
		} else {
			layer = w->layers.emplace(w->layers.end());
			layer->id = layerId;
		}
		layer->frame = frame;
		layer->width = std::max<int32>(0, frame.IntegerWidth() + 1);
		layer->height = std::max<int32>(0, frame.IntegerHeight() + 1);
		layer->pixels.resize(size_t(layer->width) * layer->height);
		for (int32 y = 0; y < layer->height; y++) {
			std::memcpy(&layer->pixels[size_t(y) * layer->width],
				pixels + size_t(y) * (bytesPerRow / 4), size_t(layer->width) * 4);
		}
		w->unshown.Include(PixelsOf(*layer));
	}
	fBackend->WindowPresented(id);
	fBackend->LayerChanged(id, layerId);
}

void DisplayServer::RemoveLayer(int32 id, int32 layerId)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerWindow* w = fWindows.Find(id);
		if (w == nullptr)
			return;
		auto existing = std::find_if(w->layers.begin(), w->layers.end(),
			[layerId](const DisplayServerLayer& l) { return l.id == layerId; });
		if (existing == w->layers.end())
			return;
		w->unshown.Include(PixelsOf(*existing));
		w->layers.erase(existing);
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
		frame = w->frame;
	}
	return fBackend->ScreenInWindow(id, frame);
}

bool DisplayServer::SticksOut(const DisplayServerWindow& window, const DisplayServerLayer& layer)
{
	return layer.frame.left < 0 || layer.frame.top < 0
		|| layer.frame.left + layer.width > window.width
		|| layer.frame.top + layer.height > window.height;
}

void DisplayServer::LayerMouseEvent(int32 id, int32 layerId, DisplayServerEvent::Kind kind,
	BPoint where, uint32 buttons, int32 clicks)
{
	BPoint origin;
	bool found = false;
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
	if (key < 0 || key > 127)
		return;
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		fInput.Key(id, key, down, repeat, bytes, &changed);
	}
	NotifyChanged(changed);
}

void DisplayServer::TextEvent(int32 id, const char* text)
{
	for (const char* c = text; c != nullptr && *c != '\0';) {
		size_t size = 1;
		while (c[size] != '\0' && (uint8(c[size]) & 0xc0) == 0x80)
			size++;
		char character[8] = {};
		std::memcpy(character, c, std::min<size_t>(size, sizeof(character) - 1));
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

void DisplayServer::MouseEvent(int32 id, DisplayServerEvent::Kind kind, BPoint where,
	uint32 buttons, int32 clicks)
{
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		fInput.Mouse(id, kind, where, buttons, clicks, &changed);
	}
	NotifyChanged(changed);
}

void DisplayServer::WheelEvent(int32 id, float lines)
{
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

void DisplayServer::SetScreen(int32 width, int32 height, color_space space)
{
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
	f(*w);
	return true;
}

void DisplayServer::ForEachWindow(const std::function<void(DisplayServerWindow&)>& f)
{
	std::lock_guard<std::mutex> lock(fLock);
	fWindows.ForEachFrontToBack(f);
}

bool DisplayServer::Composite(int32 id, BRect area, std::vector<uint32>* pixels,
	int32* width, int32* height) const
{
	std::lock_guard<std::mutex> lock(fLock);
	const DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return false;
	DisplayServerRegion region;
	region.Include(area);
	region.ClipTo(w->width, w->height);
	const DisplayServerRect r = region.Frame();
	*width = std::max(0, r.Width());
	*height = std::max(0, r.Height());
	pixels->assign(size_t(*width) * *height, 0);
	if (!r.IsValid())
		return true;
	DisplayServerCanvas canvas;
	canvas.pixels = pixels->data();
	canvas.bytesPerRow = *width * 4;
	canvas.width = *width;
	canvas.height = *height;
	canvas.left = r.left;
	canvas.top = r.top;
	ComposeRect(*w, r, canvas);
	for (uint32& pixel : *pixels)
		pixel &= 0xffffff;
	return true;
}

bool DisplayServer::ComposeChanges(int32 id, const DisplayServerCanvas& canvas, bool whole,
	DisplayServerRegion* composed)
{
	std::lock_guard<std::mutex> lock(fLock);
	DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return false;
	composed->MakeEmpty();
	if (whole)
		composed->Include(DisplayServerRect{0, 0, w->width - 1, w->height - 1});
	else
		composed->Include(w->unshown);
	w->unshown.MakeEmpty();
	const int32 scale = std::max<int32>(1, canvas.scale);
	composed->ClipTo(std::min(w->width, canvas.left + canvas.width / scale),
		std::min(w->height, canvas.top + canvas.height / scale));
	for (const DisplayServerRect& r : *composed)
		ComposeRect(*w, r & DisplayServerRect{canvas.left, canvas.top, w->width - 1, w->height - 1},
			canvas);
	return true;
}

namespace {

// One row of window pixels into the canvas, each pixel scale times.
void ScaleRow(const uint32* __restrict from, uint32* __restrict to, int32 count, int32 scale)
{
	if (scale == 1) {
		std::memcpy(to, from, size_t(count) * 4);
		return;
	}
	for (int32 x = 0; x < count; x++) {
		const uint32 pixel = from[x];
		for (int32 k = 0; k < scale; k++)
			to[x * scale + k] = pixel;
	}
}

uint32* CanvasRow(const DisplayServerCanvas& canvas, int32 x, int32 y)
{
	return reinterpret_cast<uint32*>(reinterpret_cast<uint8*>(canvas.pixels)
			   + size_t(y - canvas.top) * canvas.scale * canvas.bytesPerRow)
		+ size_t(x - canvas.left) * canvas.scale;
}

}  // namespace

void DisplayServer::ComposeRect(const DisplayServerWindow& window, const DisplayServerRect& rect,
	const DisplayServerCanvas& canvas)
{
	if (!rect.IsValid())
		return;
	const int32 scale = std::max<int32>(1, canvas.scale);
	for (int32 y = rect.top; y <= rect.bottom; y++) {
		ScaleRow(&window.front[size_t(y) * window.width + rect.left],
			CanvasRow(canvas, rect.left, y), rect.Width(), scale);
	}
	for (const DisplayServerLayer& layer : window.layers) {
		const DisplayServerRect frame = PixelsOf(layer);
		const DisplayServerRect part = frame & rect;
		if (!part.IsValid())
			continue;
		for (int32 y = part.top; y <= part.bottom; y++) {
			ScaleRow(&layer.pixels[size_t(y - frame.top) * layer.width + part.left - frame.left],
				CanvasRow(canvas, part.left, y), part.Width(), scale);
		}
	}
	// The copies below a row, for scales above one.
	for (int32 y = rect.top; y <= rect.bottom && scale > 1; y++) {
		uint8* row = reinterpret_cast<uint8*>(CanvasRow(canvas, rect.left, y));
		for (int32 k = 1; k < scale; k++) {
			std::memcpy(row + size_t(k) * canvas.bytesPerRow, row,
				size_t(rect.Width()) * scale * 4);
		}
	}
}
