#include <server/DisplayServer.h>

#include <graphics/InputDefs.h>
#include <kernel/OS.h>
#include <server/DisplayServerKeymap.h>
#include <server/DisplayServerResampler.h>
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

bigtime_t Now()
{
	return system_time();
}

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

DisplayServerWindow* DisplayServer::Find(int32 id)
{
	auto found = fWindows.find(id);
	return found != fWindows.end() ? &found->second : nullptr;
}

const DisplayServerWindow* DisplayServer::Find(int32 id) const
{
	auto found = fWindows.find(id);
	return found != fWindows.end() ? &found->second : nullptr;
}

int32 DisplayServer::AddWindow(DisplayServerEventSink* sink, BRect frame, const char* title,
	bool modal)
{
	int32 id;
	{
		std::lock_guard<std::mutex> lock(fLock);
		id = fNextId++;
		DisplayServerWindow& w = fWindows[id];
		w.id = id;
		w.sink = sink;
		w.title = title != nullptr ? title : "";
		w.frame = frame;
		w.modal = modal;
		w.width = std::max<int32>(1, frame.IntegerWidth() + 1);
		w.height = std::max<int32>(1, frame.IntegerHeight() + 1);
		w.scale = std::max<int32>(1, fBackend->ScaleFor(w.width, w.height));
		w.front.assign(size_t(w.width) * w.height * w.scale * w.scale, 0xffffff);
		fOrder.insert(fOrder.begin(), id);
	}
	fBackend->WindowAdded(id);
	return id;
}

void DisplayServer::RemoveWindow(int32 id)
{
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		if (fWindows.erase(id) == 0)
			return;
		fOrder.erase(std::remove(fOrder.begin(), fOrder.end(), id), fOrder.end());
		if (fPressWindow == id)
			fPressWindow = 0;
		if (fActive == id) {
			fActive = 0;
			ActivateNextLocked(&changed);
		}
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
		DisplayServerWindow* w = Find(id);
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
		DisplayServerWindow* w = Find(id);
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
		DisplayServerWindow* w = Find(id);
		if (w == nullptr)
			return;
		int32 width = std::max<int32>(1, frame.IntegerWidth() + 1);
		int32 height = std::max<int32>(1, frame.IntegerHeight() + 1);
		if (width != w->width || height != w->height) {
			const int32 s = w->scale;
			std::vector<uint32> resized(size_t(width) * height * s * s, 0xffffff);
			for (int32 y = 0; y < std::min(height, w->height) * s; y++) {
				std::copy_n(&w->front[size_t(y) * w->width * s], std::min(width, w->width) * s,
					&resized[size_t(y) * width * s]);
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
		DisplayServerWindow* w = Find(id);
		if (w == nullptr || w->visible == visible)
			return;
		w->visible = visible;
		if (visible && (w->modal || w->decoration.dialog))
			w->shownOver = fActive != id ? fActive : 0;
		if (visible && w->modal) {
			w->blocksBefore = fNextId;
			w->modalSerial = ++fModalShows;
		}
		if (visible) {
			fOrder.erase(std::remove(fOrder.begin(), fOrder.end(), id), fOrder.end());
			fOrder.insert(fOrder.begin(), id);
			// A window a modal one blocks shows behind it, never active.
			const int32 modal = ModalBlockingLocked(id);
			RaiseLocked(modal != 0 ? modal : id, &changed);
		} else if (fActive == id) {
			ActivateLocked(0, &changed);
			ActivateNextLocked(&changed);
		}
	}
	NotifyChanged(changed);
}

void DisplayServer::Activate(int32 id)
{
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		const DisplayServerWindow* w = Find(id);
		if (w == nullptr || !w->visible)
			return;
		// A blocked window cannot take over: its modal window comes forward.
		const int32 modal = ModalBlockingLocked(id);
		RaiseLocked(modal != 0 ? modal : id, &changed);
	}
	NotifyChanged(changed);
}

void DisplayServer::RaiseLocked(int32 id, std::vector<int32>* changed)
{
	fOrder.erase(std::remove(fOrder.begin(), fOrder.end(), id), fOrder.end());
	fOrder.insert(fOrder.begin(), id);
	ActivateLocked(id, changed);
	// Even when it was active already: the desktop may have put another
	// window in front, and the backend brings this one back.
	if (std::find(changed->begin(), changed->end(), id) == changed->end())
		changed->push_back(id);
}

void DisplayServer::ActivateNextLocked(std::vector<int32>* changed)
{
	// The frontmost window that may take input takes over, as on a desktop.
	for (int32 other : fOrder) {
		if (Find(other)->visible && ModalBlockingLocked(other) == 0) {
			ActivateLocked(other, changed);
			return;
		}
	}
}

void DisplayServer::ActivateLocked(int32 id, std::vector<int32>* changed)
{
	if (fActive == id && (fFocused || id == 0))
		return;
	DisplayServerEvent event;
	event.kind = DisplayServerEvent::ACTIVATED;
	event.when = Now();
	DisplayServerWindow* old = fActive != id ? Find(fActive) : nullptr;
	if (old != nullptr) {
		// A program without the desktop's focus told it already.
		if (fFocused) {
			event.active = false;
			Send(*old, event);
		}
		changed->push_back(old->id);
	}
	fActive = id;
	if (DisplayServerWindow* w = Find(id)) {
		fFocused = true;
		event.active = true;
		Send(*w, event);
		changed->push_back(id);
	}
}

void DisplayServer::DesktopFocusLeft()
{
	std::lock_guard<std::mutex> lock(fLock);
	if (!fFocused)
		return;
	fFocused = false;
	if (DisplayServerWindow* w = Find(fActive)) {
		DisplayServerEvent event;
		event.kind = DisplayServerEvent::ACTIVATED;
		event.when = Now();
		event.active = false;
		Send(*w, event);
	}
}

bool DisplayServer::Blocks(const DisplayServerWindow& modal, const DisplayServerWindow& w) const
{
	if (!modal.visible || !modal.modal || modal.id == w.id || w.id >= modal.blocksBefore)
		return false;
	// Of two shown modal windows, the later one blocks the earlier.
	return !(w.visible && w.modal && w.modalSerial > modal.modalSerial);
}

int32 DisplayServer::ModalBlockingLocked(int32 id) const
{
	const DisplayServerWindow* w = Find(id);
	if (w == nullptr)
		return 0;
	// The blocker that nothing blocks in turn: the one that takes input.
	int32 found = 0;
	for (size_t steps = 0; steps <= fWindows.size(); steps++) {
		const DisplayServerWindow* blocker = nullptr;
		for (const auto& [otherId, other] : fWindows) {
			if (Blocks(other, *w) && (blocker == nullptr || other.modalSerial > blocker->modalSerial))
				blocker = &other;
		}
		if (blocker == nullptr)
			break;
		found = blocker->id;
		w = blocker;
	}
	return found;
}

int32 DisplayServer::ModalBlocking(int32 id) const
{
	std::lock_guard<std::mutex> lock(fLock);
	return ModalBlockingLocked(id);
}

int32 DisplayServer::ActiveWindow() const
{
	std::lock_guard<std::mutex> lock(fLock);
	return fActive;
}

int32 DisplayServer::ScaleOf(int32 id) const
{
	std::lock_guard<std::mutex> lock(fLock);
	const DisplayServerWindow* w = Find(id);
	return w != nullptr ? w->scale : 1;
}

void DisplayServer::Present(int32 id, const uint32* pixels, int32 bytesPerRow,
	const DisplayServerRegion& dirty)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerWindow* w = Find(id);
		if (w == nullptr)
			return;
		const DisplayServerRect whole{0, 0, w->width - 1, w->height - 1};
		const DisplayServerPixels from{const_cast<uint32*>(pixels), bytesPerRow, w->scale};
		const DisplayServerPixels to = FrontOf(*w);
		for (const DisplayServerRect& changed : dirty) {
			const DisplayServerRect r = changed & whole;
			if (!r.IsValid())
				continue;
			DisplayServerResampler::Copy(from, to, r);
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

DisplayServerPixels DisplayServer::FrontOf(const DisplayServerWindow& window)
{
	// Read only, but the resampler takes one kind of picture.
	return {const_cast<uint32*>(window.front.data()), window.width * window.scale * 4,
		window.scale};
}

void DisplayServer::SetLayer(int32 id, int32 layerId, BRect frame, const uint32* pixels,
	int32 bytesPerRow, int32 scale)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerWindow* w = Find(id);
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
		const int32 s = scale == w->scale ? scale : 1;
		layer->scale = s;
		layer->pixels.resize(size_t(layer->width) * layer->height * s * s);
		for (int32 y = 0; y < layer->height * s; y++) {
			std::memcpy(&layer->pixels[size_t(y) * layer->width * s],
				pixels + size_t(y) * (bytesPerRow / 4), size_t(layer->width) * s * 4);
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
		DisplayServerWindow* w = Find(id);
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
		const DisplayServerWindow* w = Find(id);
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

void DisplayServer::Send(DisplayServerWindow& window, const DisplayServerEvent& event)
{
	if (window.sink != nullptr)
		window.sink->DisplayEventArrived(event);
}

void DisplayServer::FillKeyEvent(DisplayServerEvent& event) const
{
	event.when = Now();
	event.modifiers = fModifiers;
	std::memcpy(event.states, fKeyStates, sizeof(fKeyStates));
}

void DisplayServer::KeyEvent(int32 id, int32 key, bool down, bool repeat, const char* bytes)
{
	if (key < 0 || key > 127)
		return;
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerEvent event;
		if (MakeKeyEvent(key, down, repeat, bytes, &event))
			DeliverKey(id, event, &changed);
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
		DisplayServerEvent event;
		event.kind = DisplayServerEvent::TEXT_COMPOSING;
		// Cut at a character's start, so the text stays valid UTF-8.
		size_t length = text != nullptr ? strnlen(text, sizeof(event.composing) - 1) : 0;
		while (length > 0 && text[length] != '\0' && (uint8(text[length]) & 0xc0) == 0x80)
			length--;
		if (length > 0)
			std::memcpy(event.composing, text, length);
		DeliverKey(id, event, &changed);
	}
	NotifyChanged(changed);
}

void DisplayServer::SetTextCaret(int32 id, BRect caret)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerWindow* w = Find(id);
		if (w == nullptr || w->textCaret == caret)
			return;
		w->textCaret = caret;
	}
	fBackend->TextCaretMoved(id);
}

void DisplayServer::DeliverKey(int32 id, const DisplayServerEvent& event,
	std::vector<int32>* changed)
{
	DisplayServerWindow* w = Find(id);
	if (w == nullptr)
		return;
	if (int32 modal = ModalBlockingLocked(id)) {
		// The keyboard is on a blocked window: the modal one comes forward.
		if (event.kind == DisplayServerEvent::KEY_DOWN)
			RaiseLocked(modal, changed);
		return;
	}
	Send(*w, event);
}

bool DisplayServer::MakeKeyEvent(int32 key, bool down, bool repeat, const char* bytes,
	DisplayServerEvent* made)
{
	// Key 0 is text that no key of the map typed: it has no state.
	const uint8 bit = uint8(0x80 >> (key % 8));
	if (key != 0 && down)
		fKeyStates[key / 8] |= bit;
	else if (key != 0)
		fKeyStates[key / 8] &= uint8(~bit);

	if (uint32 modifier = DisplayServerKeymap::ModifierForKey(key)) {
		if (down) {
			fModifiers |= modifier;
		} else {
			fModifiers &= ~modifier;
			// The general bit stays while the key on the other side is down.
			static constexpr uint32 kPairs[][3] = {
				{B_SHIFT_KEY, B_LEFT_SHIFT_KEY, B_RIGHT_SHIFT_KEY},
				{B_CONTROL_KEY, B_LEFT_CONTROL_KEY, B_RIGHT_CONTROL_KEY},
				{B_COMMAND_KEY, B_LEFT_COMMAND_KEY, B_RIGHT_COMMAND_KEY},
				{B_OPTION_KEY, B_LEFT_OPTION_KEY, B_RIGHT_OPTION_KEY}};
			for (const auto& pair : kPairs) {
				if ((fModifiers & (pair[1] | pair[2])) != 0)
					fModifiers |= pair[0];
			}
		}
		bytes = nullptr;
	}

	DisplayServerEvent& event = *made;
	event.kind = down ? DisplayServerEvent::KEY_DOWN : DisplayServerEvent::KEY_UP;
	FillKeyEvent(event);
	event.key = key;
	event.repeat = repeat;
	const bool shifted = (fModifiers & B_SHIFT_KEY) != 0;
	event.rawChar = uint8(DisplayServerKeymap::CharForKey(key, false));
	if (bytes != nullptr) {
		std::strncpy(event.bytes, bytes, sizeof(event.bytes) - 1);
	} else if (char c = DisplayServerKeymap::CharForKey(key, shifted)) {
		// Control with a letter gives the control character, as a terminal would.
		if ((fModifiers & B_CONTROL_KEY) != 0 && c >= 'a' && c <= 'z')
			c = char(c - 'a' + 1);
		else if ((fModifiers & B_CONTROL_KEY) != 0 && c >= 'A' && c <= 'Z')
			c = char(c - 'A' + 1);
		event.bytes[0] = c;
	}
	if (event.bytes[0] == '\0' && DisplayServerKeymap::ModifierForKey(key) != 0) {
		// Modifier keys alone make no key messages, only state.
		return false;
	}
	if (event.bytes[0] == '\0' && key >= 0x02 && key <= 0x10)
		event.bytes[0] = B_FUNCTION_KEY;
	return event.bytes[0] != '\0';
}

void DisplayServer::MouseEvent(int32 id, DisplayServerEvent::Kind kind, BPoint where,
	uint32 buttons, int32 clicks)
{
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerWindow* w = Find(id);
		if (w == nullptr)
			return;
		fButtons = buttons;
		const bool press = kind == DisplayServerEvent::MOUSE_DOWN;
		const bool release = kind == DisplayServerEvent::MOUSE_UP;
		// A press that began before the modal window showed still ends.
		const int32 modal = ModalBlockingLocked(id);
		if (modal != 0 && !(release && fPressWindow == id)) {
			if (press)
				RaiseLocked(modal, &changed);
		} else {
			if (press && (fActive != id || !fFocused) && w->visible)
				RaiseLocked(id, &changed);
			if (press)
				fPressWindow = id;
			else if (release)
				fPressWindow = 0;
			SendMouse(*w, kind, where, buttons, clicks);
		}
	}
	NotifyChanged(changed);
}

void DisplayServer::SendMouse(DisplayServerWindow& w, DisplayServerEvent::Kind kind,
	BPoint where, uint32 buttons, int32 clicks)
{
	// Leaving keeps the last position: the pointer is nowhere in the window.
	if (kind == DisplayServerEvent::MOUSE_EXITED)
		where = w.mouse;
	w.mouse = where;
	DisplayServerEvent event;
	event.kind = kind;
	event.when = Now();
	event.modifiers = fModifiers;
	event.where = where;
	event.buttons = buttons;
	event.clicks = clicks;
	Send(w, event);
}

void DisplayServer::WheelEvent(int32 id, float lines)
{
	std::lock_guard<std::mutex> lock(fLock);
	DisplayServerWindow* w = Find(id);
	if (w == nullptr || ModalBlockingLocked(id) != 0)
		return;
	DisplayServerEvent event;
	event.kind = DisplayServerEvent::MOUSE_WHEEL;
	event.when = Now();
	event.modifiers = fModifiers;
	event.where = w->mouse;
	event.wheel = lines;
	Send(*w, event);
}

void DisplayServer::RequestClose(int32 id)
{
	std::vector<int32> changed;
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerWindow* w = Find(id);
		if (w == nullptr)
			return;
		// A blocked window is still asked (a window waiting on its alert
		// hears it once the alert is answered); its modal window comes forward.
		if (int32 modal = ModalBlockingLocked(id))
			RaiseLocked(modal, &changed);
		DisplayServerEvent event;
		event.kind = DisplayServerEvent::CLOSE_REQUESTED;
		event.when = Now();
		Send(*w, event);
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
	std::memset(fKeyStates, 0, sizeof(fKeyStates));
	fModifiers = 0;
}

void DisplayServer::GetKeyInfo(uint32* modifiers, uint8 states[16]) const
{
	std::lock_guard<std::mutex> lock(fLock);
	if (modifiers != nullptr)
		*modifiers = fModifiers;
	if (states != nullptr)
		std::memcpy(states, fKeyStates, sizeof(fKeyStates));
}

uint32 DisplayServer::Modifiers() const
{
	std::lock_guard<std::mutex> lock(fLock);
	return fModifiers;
}

void DisplayServer::GetMouse(int32 id, BPoint* where, uint32* buttons) const
{
	std::lock_guard<std::mutex> lock(fLock);
	const DisplayServerWindow* w = Find(id);
	if (where != nullptr)
		*where = w != nullptr ? w->mouse : BPoint();
	if (buttons != nullptr)
		*buttons = fButtons;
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

void DisplayServer::SetWindowScale(int32 scale)
{
	if (auto* headless = dynamic_cast<HeadlessDisplay*>(fBackend.get()))
		headless->SetWindowScale(scale);
}

void DisplayServer::SetScreen(int32 width, int32 height, color_space space)
{
	if (auto* headless = dynamic_cast<HeadlessDisplay*>(fBackend.get()))
		headless->SetScreen(width, height, space);
	std::lock_guard<std::mutex> lock(fLock);
	DisplayServerEvent event;
	event.kind = DisplayServerEvent::SCREEN_CHANGED;
	event.when = Now();
	for (auto& [id, w] : fWindows)
		Send(w, event);
}

bool DisplayServer::WithWindow(int32 id, const std::function<void(DisplayServerWindow&)>& f)
{
	std::lock_guard<std::mutex> lock(fLock);
	DisplayServerWindow* w = Find(id);
	if (w == nullptr)
		return false;
	f(*w);
	return true;
}

void DisplayServer::ForEachWindow(const std::function<void(DisplayServerWindow&)>& f)
{
	std::lock_guard<std::mutex> lock(fLock);
	for (int32 id : fOrder)
		f(*Find(id));
}

bool DisplayServer::Composite(int32 id, BRect area, std::vector<uint32>* pixels,
	int32* width, int32* height, int32 scale) const
{
	std::lock_guard<std::mutex> lock(fLock);
	const DisplayServerWindow* w = Find(id);
	if (w == nullptr)
		return false;
	DisplayServerRegion region;
	region.Include(area);
	region.ClipTo(w->width, w->height);
	const DisplayServerRect r = region.Frame();
	*width = std::max(0, r.Width());
	*height = std::max(0, r.Height());
	if (scale < 1 || (scale % w->scale != 0 && w->scale % scale != 0))
		return false;
	pixels->assign(size_t(*width) * *height * scale * scale, 0);
	if (!r.IsValid())
		return true;
	DisplayServerCanvas canvas;
	canvas.pixels = pixels->data();
	canvas.bytesPerRow = *width * scale * 4;
	canvas.width = *width * scale;
	canvas.height = *height * scale;
	canvas.scale = scale;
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
	DisplayServerWindow* w = Find(id);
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

void DisplayServer::ComposeRect(const DisplayServerWindow& window, const DisplayServerRect& rect,
	const DisplayServerCanvas& canvas)
{
	if (!rect.IsValid())
		return;
	const DisplayServerPixels to{canvas.pixels, canvas.bytesPerRow,
		std::max<int32>(1, canvas.scale), canvas.left, canvas.top};
	DisplayServerResampler::Copy(FrontOf(window), to, rect);
	for (const DisplayServerLayer& layer : window.layers) {
		const DisplayServerRect frame = PixelsOf(layer);
		const DisplayServerPixels from{const_cast<uint32*>(layer.pixels.data()),
			layer.width * layer.scale * 4, layer.scale, frame.left, frame.top};
		DisplayServerResampler::Copy(from, to, frame & rect);
	}
}
