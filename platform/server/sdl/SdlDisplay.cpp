#include <server/sdl/SdlDisplay.h>

#include <graphics/InputDefs.h>
#include <server/DisplayServer.h>
#include <server/sdl/SdlDisplayKeymap.h>
#include <server/sdl/SdlSubsystems.h>
#include <server/sdl/SdlXErrors.h>
#include <server/sdl/SdlXResources.h>
#include <server/DisplayServerScaler.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kBeepRate = 44100;
// How long a beep device stays open after its last beep was queued (ms):
// a beep after a beep does not open it again.
constexpr uint32 kBeepHeld = 1000;

}  // namespace

uint32 SdlDisplay::ButtonsFrom(uint32 sdlState)
{
	// SDL's mask has the middle button before the right one, so the bits are translated one at a
	// time: the right button alone arrives as 4.
	uint32 buttons = 0;
	if (sdlState & SDL_BUTTON_LMASK)
		buttons |= B_PRIMARY_MOUSE_BUTTON;
	if (sdlState & SDL_BUTTON_RMASK)
		buttons |= B_SECONDARY_MOUSE_BUTTON;
	if (sdlState & SDL_BUTTON_MMASK)
		buttons |= B_TERTIARY_MOUSE_BUTTON;
	return buttons;
}

std::unique_ptr<SdlDisplay> SdlDisplay::Open(std::string* error)
{
	struct Startup {
		std::mutex lock;
		std::condition_variable done;
		bool ready = false;
		bool failed = false;
		std::string error;
	};
	auto startup = std::make_shared<Startup>();
	std::unique_ptr<SdlDisplay> display(new SdlDisplay());
	// The first queued job runs once SDL is up and says so.
	display->Queue([startup] {
		std::lock_guard<std::mutex> guard(startup->lock);
		startup->ready = true;
		startup->done.notify_all();
	});
	display->fThread = std::thread([startup, d = display.get()] {
		std::string failure;
		if (d->Run(&failure))
			return;
		std::lock_guard<std::mutex> guard(startup->lock);
		startup->error = failure;
		startup->failed = true;
		startup->done.notify_all();
	});
	std::unique_lock<std::mutex> guard(startup->lock);
	// The first RunQueue sets ready; failed is set when Run gives up before its loop. Either way
	// the wait ends.
	startup->done.wait(guard, [&] { return startup->ready || startup->failed; });
	if (!startup->ready) {
		guard.unlock();
		display->fThread.join();
		*error = startup->error;
		return nullptr;
	}
	return display;
}

SdlDisplay::~SdlDisplay()
{
	// A job sets fQuit, so the flag changes on the thread that reads it. Jobs queued earlier still
	// run, and the loop finishes its round before the teardown.
	Queue([this] { fQuit = true; });
	if (fThread.joinable())
		fThread.join();
}

bool SdlDisplay::Run(std::string* error)
{
	IntroduceProgram();
	// Window surfaces without OpenGL: a desktop without a GPU would rasterise
	// in software every frame.
	SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
	SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
	SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
	SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
	if (!SdlStartSubsystem(SDL_INIT_VIDEO)) {
		*error = SDL_GetError();
		return false;
	}
	SDL_DisplayMode mode;
	if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
		fScreen = BRect(0, 0, mode.w - 1, mode.h - 1);
		fSpace = SDL_BITSPERPIXEL(mode.format) <= 8 ? B_CMAP8 : B_RGB32;
	} else {
		fScreen = BRect(0, 0, 1023, 767);
	}
	fDensity = DisplayServerDensity::FromEnvironment(SdlReadXResources());
	fEvents.Start();
	// For the work queued before the thread could be woken.
	fEvents.Wake();
	SdlInstallXErrorHandler();
	SDL_StartTextInput();
	// Says it is up before it takes an event: a handler asks for the display
	// server, which exists only once Open has returned (a sound device found
	// meanwhile is an event already).
	RunQueue();
	// Nothing here runs on a clock of its own: the thread sleeps until the
	// desktop, another thread or a deadline it set itself has something.
	while (!fQuit) {
		if (fEvents.Wait(SleepLimit(), fControllers.ChangeFd()))
			fControllers.Changed();
		LookAgainAfterTheDesktop();
		SDL_Event event;
		while (SDL_PollEvent(&event))
			HandleEvent(event);
		FlushPendingKey(nullptr);
		CheckFocusLeft();
		RunQueue();
		PresentWindows();
		StartControllersOnceShown();
		EndBeep();
	}
	fEvents.Stop();
	for (auto& [key, popup] : fPopups)
		SDL_DestroyWindow(popup.window);
	for (auto& [id, w] : fWindows)
		DestroyWindow(w);
	fBeepEnd = 0;
	EndBeep();
	if (fCursor != nullptr)
		SDL_FreeCursor(fCursor);
	fControllers.Stop();
	if (fIcon != nullptr)
		SDL_FreeSurface(fIcon);
	SdlStopSubsystem(SDL_INIT_VIDEO);
	return true;
}

// Every window carries the program's name as its class, so that desktops
// group it with the program's menu entry, and the program's icon. SDL reads
// the class when it starts.
void SdlDisplay::IntroduceProgram()
{
	fIdentity = DisplayServerIdentity::OfThisProgram();
	if (!fIdentity.name.empty())
		SDL_SetHint(SDL_HINT_APP_NAME, fIdentity.name.c_str());
	if (!fIdentity.icon.empty()) {
		// The surface uses the pixels in fIdentity.icon without copying them, so that buffer must
		// stay in place until fIcon is freed at the end of Run.
		fIcon = SDL_CreateRGBSurfaceWithFormatFrom(fIdentity.icon.data(), fIdentity.iconWidth,
			fIdentity.iconHeight, 32, fIdentity.iconWidth * 4, SDL_PIXELFORMAT_ARGB8888);
	}
}

void SdlDisplay::Queue(std::function<void()> work)
{
	{
		std::lock_guard<std::mutex> lock(fQueueLock);
		fQueue.push_back(std::move(work));
	}
	fEvents.Wake();
}

bool SdlDisplay::RunOnSdlThread(std::function<void()> work)
{
	struct Done {
		std::mutex lock;
		std::condition_variable signal;
		bool done = false;
	};
	// The job may run after the wait has given up, so the state it signals is shared instead of
	// lying on the caller's stack.
	auto done = std::make_shared<Done>();
	Queue([done, work = std::move(work)] {
		work();
		std::lock_guard<std::mutex> guard(done->lock);
		done->done = true;
		done->signal.notify_all();
	});
	std::unique_lock<std::mutex> guard(done->lock);
	// A false result does not cancel the work, which may still run later. Called on the SDL
	// thread, this would wait for itself until the two seconds are over.
	return done->signal.wait_for(guard, std::chrono::seconds(2), [&] { return done->done; });
}

void SdlDisplay::RunQueue()
{
	std::vector<std::function<void()>> work;
	{
		std::lock_guard<std::mutex> lock(fQueueLock);
		// The swap lets jobs run without the lock, so a job may call Queue itself; what it adds
		// runs in a later round.
		work.swap(fQueue);
	}
	for (auto& job : work)
		job();
}

BRect SdlDisplay::ScreenFrame() const
{
	return fScreen;
}

color_space SdlDisplay::ScreenColorSpace() const
{
	return fSpace;
}

double SdlDisplay::ZoomFor(int32 width, int32 height) const
{
	return fDensity.ZoomFor(width, height, fScreen);
}

int32 SdlDisplay::IdFor(uint32 sdlId) const
{
	for (const auto& [id, w] : fWindows) {
		if (w.window != nullptr && SDL_GetWindowID(w.window) == sdlId)
			return id;
	}
	return 0;
}

void SdlDisplay::WindowAdded(int32 id)
{
	Queue([this, id] { CreateWindow(id); });
}

void SdlDisplay::WindowRemoved(int32 id)
{
	Queue([this, id] {
		// Pop-ups are kept in fPopups, apart from their window, so they are hidden even when the
		// window itself was not created.
		HidePopupsOf(id);
		auto found = fWindows.find(id);
		if (found == fWindows.end())
			return;
		DestroyWindow(found->second);
		fWindows.erase(found);
	});
}

void SdlDisplay::WindowChanged(int32 id)
{
	Queue([this, id] { UpdateWindow(id); });
}

void SdlDisplay::WindowPresented(int32 id)
{
	// No queued job: a present in the steady state allocates nothing. Only
	// the first of a batch wakes the SDL thread.
	bool wake = false;
	{
		std::lock_guard<std::mutex> lock(fQueueLock);
		if (std::find(fPresentsDue.begin(), fPresentsDue.end(), id) != fPresentsDue.end())
			return;
		wake = fPresentsDue.empty();
		fPresentsDue.push_back(id);
	}
	if (wake)
		fEvents.Wake();
}

void SdlDisplay::SetCursorVisible(bool visible)
{
	Queue([visible] { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); });
}

void SdlDisplay::SetCursorShape(DisplayCursor shape)
{
	Queue([this, shape] {
		SDL_Cursor* cursor = SDL_CreateSystemCursor(shape == DisplayCursor::kHand
				? SDL_SYSTEM_CURSOR_HAND
				: SDL_SYSTEM_CURSOR_ARROW);
		if (cursor == nullptr)
			return;
		SDL_SetCursor(cursor);
		if (fCursor != nullptr)
			SDL_FreeCursor(fCursor);
		fCursor = cursor;
	});
}

void SdlDisplay::Beep()
{
	Queue([this] { PlayBeep(); });
}

void SdlDisplay::CreateWindow(int32 id)
{
	std::string title;
	BRect frame;
	Window w;
	if (!DisplayServer::Get().WithWindow(id, [&](DisplayServerWindow& record) {
			title = record.title;
			frame = record.frame;
			w.scale = record.scale;
			w.zoom = record.zoom;
		}))
		return;
	w.width = frame.IntegerWidth() + 1;
	w.height = frame.IntegerHeight() + 1;
	// A zoomed window's frame is in window pixels, not the screen's.
	const bool zoomed = w.zoom != 1;
	const int x = zoomed ? int(SDL_WINDOWPOS_CENTERED) : int(frame.left);
	const int y = zoomed ? int(SDL_WINDOWPOS_CENTERED) : int(frame.top);
	const DisplayServerPlacement own = DisplayServer::Get().OwnPlacementOf(id);
	w.window = SDL_CreateWindow(fIdentity.TitleFor(title).c_str(), x, y, own.outputWidth,
		own.outputHeight, SDL_WINDOW_HIDDEN);
	if (w.window == nullptr)
		return;
	w.placed = true;
	w.position = frame.LeftTop();
	if (fIcon != nullptr)
		SDL_SetWindowIcon(w.window, fIcon);
	fEvents.Watch(w.window);
	w.whole = true;
	fWindows[id] = w;
	UpdateWindow(id);
}

void SdlDisplay::UpdateWindow(int32 id)
{
	auto found = fWindows.find(id);
	if (found == fWindows.end())
		return;
	Window& w = found->second;
	std::string title;
	BRect frame;
	bool visible = false;
	if (!DisplayServer::Get().WithWindow(id, [&](DisplayServerWindow& record) {
			title = record.title;
			frame = record.frame;
			visible = record.visible;
		}))
		return;
	const bool active = DisplayServer::Get().ActiveWindow() == id;
	SDL_SetWindowTitle(w.window, fIdentity.TitleFor(title).c_str());
	int32 width = frame.IntegerWidth() + 1;
	int32 height = frame.IntegerHeight() + 1;
	if (width != w.width || height != w.height) {
		w.width = width;
		w.height = height;
		ResizeToOwnPlacement(id, w);
		DropSurface(w);
	}
	if (visible && !w.placement.fullScreen)
		PlaceWindow(w, frame);
	ApplyPlacement(id, w, DisplayServer::Get().PlacementOf(id));
	if (visible && !w.shown) {
		SetModalParent(id, w);
		TellWindowManager(id, w);
		SDL_ShowWindow(w.window);
		w.whole = true;
	} else if (!visible && w.shown) {
		SDL_HideWindow(w.window);
	}
	w.shown = visible;
	if (visible && active && !w.active) {
		SDL_RaiseWindow(w.window);
		SDL_SetWindowInputFocus(w.window);
	}
	w.active = active;
	RememberOrigin(id);
}

void SdlDisplay::PlaceWindow(Window& w, BRect frame)
{
	// Only a real move: each one makes SDL ask for the coordinates of the
	// desktop's frame around the window, which may be gone by then.
	if (w.zoom != 1 || (w.placed && w.position == frame.LeftTop()))
		return;
	SDL_SetWindowPosition(w.window, int(frame.left), int(frame.top));
	w.placed = true;
	w.position = frame.LeftTop();
}

void SdlDisplay::SetModalParent(int32 id, Window& w)
{
	// A modal window stays in front of the window it showed over.
	int32 over = 0;
	bool modal = false;
	DisplayServer::Get().WithWindow(id, [&](DisplayServerWindow& record) {
		modal = record.modal;
		over = record.shownOver;
	});
	// Without a record, modal stays false and no parent is set. A parent that is not shown is
	// passed over too.
	auto parent = fWindows.find(over);
	if (modal && parent != fWindows.end() && parent->second.shown)
		SDL_SetWindowModalFor(w.window, parent->second.window);
}

void SdlDisplay::TakePresentsDue()
{
	{
		std::lock_guard<std::mutex> lock(fQueueLock);
		// fDue is empty here, so the swap empties fPresentsDue and gives it storage to reuse. The
		// next present then finds it empty and wakes the loop.
		fDue.swap(fPresentsDue);
	}
	for (int32 id : fDue) {
		// An id without a window is dropped; a window created later starts with whole set and
		// loses nothing.
		auto found = fWindows.find(id);
		if (found != fWindows.end())
			found->second.changed = true;
	}
	fDue.clear();
}

void SdlDisplay::PresentWindows()
{
	TakePresentsDue();
	for (auto& [id, w] : fWindows) {
		if (w.changed || w.whole)
			PresentWindow(id, w);
	}
}

// The desktop window as large as the window's own zoom makes it.
void SdlDisplay::ResizeToOwnPlacement(int32 id, Window& w)
{
	const DisplayServerPlacement own = DisplayServer::Get().OwnPlacementOf(id);
	SDL_SetWindowSize(w.window, own.outputWidth, own.outputHeight);
}

// Enters or leaves the whole screen; leaving puts the window back where it
// was, at its own zoom.
void SdlDisplay::ApplyPlacement(int32 id, Window& w, const DisplayServerPlacement& placement)
{
	const bool entering = placement.fullScreen && !w.placement.fullScreen;
	const bool leaving = !placement.fullScreen && w.placement.fullScreen;
	if (entering) {
		SDL_GetWindowPosition(w.window, &w.restoreX, &w.restoreY);
		SDL_SetWindowFullscreen(w.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
	} else if (leaving) {
		SDL_SetWindowFullscreen(w.window, 0);
		ResizeToOwnPlacement(id, w);
		SDL_SetWindowPosition(w.window, w.restoreX, w.restoreY);
	}
	w.placement = placement;
	if (entering || leaving) {
		DropSurface(w);
		RememberOrigin(id);
		PlaceTextInput(id);
	}
}

// Composes what changed into the window's surface, scaled, and puts only
// those rectangles on the screen. On the whole screen the picture lies where
// its placement says, on black.
void SdlDisplay::PresentWindow(int32 id, Window& w)
{
	if (!w.shown) {
		// Shown again, it is composed whole.
		w.changed = false;
		return;
	}
	if (!GetSurface(w))
		return;
	SDL_Surface* target = w.staging != nullptr ? w.staging : w.surface;
	const bool whole = w.whole;
	const bool fullScreen = w.placement.fullScreen;
	if (whole && fullScreen)
		SDL_FillRect(target, nullptr, 0);
	if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0)
		return;
	fUpdateRects.clear();
	// A whole zoom that is no multiple of the scale the window draws at is
	// filtered as well, from what it drew.
	const bool sharp = !w.placement.IsFiltered() && w.placement.scale % w.scale == 0;
	const bool composed = sharp ? ComposeSharp(id, w, target, whole)
								: ComposeFiltered(id, w, target, whole);
	if (SDL_MUSTLOCK(target))
		SDL_UnlockSurface(target);
	w.changed = w.whole = false;
	if (!composed)
		return;
	if (whole && fullScreen) {
		fUpdateRects.clear();
		fUpdateRects.push_back(SDL_Rect{0, 0, target->w, target->h});
	}
	for (SDL_Rect& rect : fUpdateRects) {
		if (w.staging != nullptr) {
			SDL_Rect to = rect;
			SDL_BlitSurface(w.staging, &rect, w.surface, &to);
		}
	}
	if (!fUpdateRects.empty())
		SDL_UpdateWindowSurfaceRects(w.window, fUpdateRects.data(), int(fUpdateRects.size()));
}

// A whole scale: every window pixel a square of device pixels, copied as
// the window drew them at its own scale, or repeated up to the zoom.
bool SdlDisplay::ComposeSharp(int32 id, Window& w, SDL_Surface* target, bool whole)
{
	const bool fullScreen = w.placement.fullScreen;
	const int32 scale = fullScreen ? w.placement.scale : w.scale;
	const int32 left = fullScreen ? std::max<int32>(0, w.placement.left) : 0;
	const int32 top = fullScreen ? std::max<int32>(0, w.placement.top) : 0;
	DisplayServerCanvas canvas;
	canvas.pixels = reinterpret_cast<uint32*>(static_cast<uint8*>(target->pixels)
		+ size_t(top) * target->pitch + size_t(left) * 4);
	canvas.bytesPerRow = target->pitch;
	canvas.width = std::max<int32>(0, target->w - left);
	canvas.height = std::max<int32>(0, target->h - top);
	canvas.scale = scale;
	if (!DisplayServer::Get().ComposeChanges(id, canvas, whole, &fComposed))
		return false;
	for (const DisplayServerRect& r : fComposed) {
		fUpdateRects.push_back(SDL_Rect{left + r.left * scale, top + r.top * scale,
			r.Width() * scale, r.Height() * scale});
	}
	return true;
}

// Between whole scales: the window is composed at the scale it draws at
// into a picture of its own, and the output pixels that the changed
// rectangles reach are filtered from it.
bool SdlDisplay::ComposeFiltered(int32 id, Window& w, SDL_Surface* target, bool whole)
{
	const DisplayServerPlacement& placement = w.placement;
	const int32 width = w.width * w.scale;
	const int32 height = w.height * w.scale;
	const size_t size = size_t(width) * size_t(height);
	if (w.picture.size() != size) {
		w.picture.assign(size, 0);
		whole = true;
	}
	DisplayServerCanvas canvas;
	canvas.pixels = w.picture.data();
	canvas.bytesPerRow = width * 4;
	canvas.width = width;
	canvas.height = height;
	canvas.scale = w.scale;
	if (!DisplayServer::Get().ComposeChanges(id, canvas, whole, &fComposed))
		return false;
	const int32 left = std::max<int32>(0, placement.left);
	const int32 top = std::max<int32>(0, placement.top);
	uint32* origin = reinterpret_cast<uint32*>(static_cast<uint8*>(target->pixels)
		+ size_t(top) * target->pitch + size_t(left) * 4);
	for (const DisplayServerRect& r : fComposed) {
		const DisplayServerRect reach = DisplayServerScaler::Reach(r, placement);
		if (!reach.IsValid())
			continue;
		DisplayServerScaler::Scale(w.picture.data(), width, height, origin, target->pitch,
			placement, reach);
		fUpdateRects.push_back(SDL_Rect{left + reach.left, top + reach.top, reach.Width(),
			reach.Height()});
	}
	return true;
}

bool SdlDisplay::GetSurface(Window& w)
{
	if (w.surface != nullptr)
		return true;
	w.surface = SDL_GetWindowSurface(w.window);
	if (w.surface == nullptr)
		return false;
	const SDL_PixelFormat* format = w.surface->format;
	const bool direct = format->BytesPerPixel == 4 && format->Rmask == 0xff0000
		&& format->Gmask == 0xff00 && format->Bmask == 0xff;
	if (!direct) {
		// The copy has the surface's size, so the same rectangles fit both.
		w.staging = SDL_CreateRGBSurfaceWithFormat(0, w.surface->w, w.surface->h, 32,
			SDL_PIXELFORMAT_RGB888);
		if (w.staging == nullptr) {
			// Forgotten so that the next call starts over; otherwise the early return would accept
			// a surface that lacks its staging copy.
			w.surface = nullptr;
			return false;
		}
	}
	// A new surface holds nothing yet.
	w.whole = true;
	return true;
}

void SdlDisplay::DropSurface(Window& w)
{
	// The window's surface belongs to SDL; the staging copy is ours.
	w.surface = nullptr;
	// SDL_FreeSurface ignores null, so a window without a staging copy needs no check.
	SDL_FreeSurface(w.staging);
	w.staging = nullptr;
	w.whole = true;
}

void SdlDisplay::DestroyWindow(Window& w)
{
	DropSurface(w);
	SDL_DestroyWindow(w.window);
	w.window = nullptr;
}

void SdlDisplay::HandleEvent(const SDL_Event& event)
{
	if (HandlePopupEvent(event))
		return;
	DisplayServer& server = DisplayServer::Get();
	switch (event.type) {
		case SDL_WINDOWEVENT:
			HandleWindowEvent(event.window);
			break;
		case SDL_KEYDOWN:
		case SDL_KEYUP:
			HandleKey(event.key);
			break;
		case SDL_TEXTINPUT:
			HandleText(event.text);
			break;
		case SDL_TEXTEDITING:
			server.ComposingText(IdFor(event.edit.windowID), event.edit.text);
			break;
		case SDL_MOUSEMOTION: {
			int32 id = IdFor(event.motion.windowID);
			if (id == 0)
				break;
			server.OutputMouseEvent(id, DisplayServerEvent::MOUSE_MOVED, float(event.motion.x),
				float(event.motion.y), ButtonsFrom(event.motion.state));
			break;
		}
		case SDL_MOUSEWHEEL: {
			int32 id = IdFor(event.wheel.windowID);
			float lines = float(-event.wheel.y);
			if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
				lines = -lines;
			if (id != 0 && lines != 0)
				server.WheelEvent(id, lines);
			break;
		}
		case SDL_MOUSEBUTTONDOWN:
		case SDL_MOUSEBUTTONUP: {
			int32 id = IdFor(event.button.windowID);
			if (id == 0)
				break;
			server.OutputMouseEvent(id, event.type == SDL_MOUSEBUTTONDOWN ? DisplayServerEvent::MOUSE_DOWN : DisplayServerEvent::MOUSE_UP,
				float(event.button.x), float(event.button.y),
				ButtonsFrom(SDL_GetMouseState(nullptr, nullptr)), event.button.clicks);
			break;
		}
		default:
			fControllers.HandleEvent(event);
			break;
	}
}

void SdlDisplay::HandleWindowEvent(const SDL_WindowEvent& event)
{
	DisplayServer& server = DisplayServer::Get();
	int32 id = IdFor(event.windowID);
	// This check also keeps fWindows[id] below from creating an entry for an unknown window.
	if (id == 0)
		return;
	switch (event.event) {
		case SDL_WINDOWEVENT_CLOSE:
			server.RequestClose(id);
			break;
		case SDL_WINDOWEVENT_FOCUS_GAINED:
			FocusGained(id);
			break;
		case SDL_WINDOWEVENT_FOCUS_LOST:
			// Another window of ours may take it next; CheckFocusLeft decides.
			fFocusLostAt = std::max<uint32>(1, SDL_GetTicks());
			break;
		case SDL_WINDOWEVENT_LEAVE:
			server.MouseEvent(id, DisplayServerEvent::MOUSE_EXITED, BPoint(),
				ButtonsFrom(SDL_GetMouseState(nullptr, nullptr)));
			break;
		case SDL_WINDOWEVENT_EXPOSED:
		case SDL_WINDOWEVENT_SHOWN:
			fWindows[id].whole = true;
			break;
		case SDL_WINDOWEVENT_SIZE_CHANGED:
			// SDL invalidates a window's surface when the size changes, so the old pointer must
			// not be used again.
			DropSurface(fWindows[id]);
			break;
		default:
			break;
	}
}

void SdlDisplay::FocusGained(int32 id)
{
	// One window has the keyboard: a window the server raises instead (the
	// modal one over this) is then raised for real.
	for (auto& [other, w] : fWindows)
		w.active = other == id;
	fFocusLostAt = 0;
	DisplayServer::Get().Activate(id);
	PlaceTextInput(id);
}

namespace {

// The desktop tells a window it lost the focus a little before another of
// ours gains it; only a loss that lasts this long (ms) is the program's.
constexpr uint32 kFocusSettle = 250;
// How long SDL may hold back what the desktop sent (its focus changes wait
// 200 ms), in ms.
constexpr uint32 kDesktopSettle = 250;

// The sooner of two limits, either of them -1 for none.
int Sooner(int limit, int other)
{
	return limit < 0 ? other : other < 0 ? limit
										 : std::min(limit, other);
}

// Milliseconds from now until `at` (SDL ticks); 0 once it passed.
int Until(uint32 at)
{
	const int32 left = int32(at - SDL_GetTicks());
	return left > 0 ? int(left) : 0;
}

}  // namespace

// SDL holds a focus change back until it has lasted a moment, and only
// tells it when its events are pumped: after the desktop sent anything, the
// thread looks again once that moment is over.
void SdlDisplay::LookAgainAfterTheDesktop()
{
	if (fEvents.DesktopSpoke())
		fLookAgainAt = std::max<uint32>(1, SDL_GetTicks() + kDesktopSettle);
	else if (fLookAgainAt != 0 && Until(fLookAgainAt) == 0)
		fLookAgainAt = 0;
}

int SdlDisplay::SleepLimit()
{
	int limit = fControllers.NextPumpIn();
	if (fLookAgainAt != 0)
		limit = Sooner(limit, Until(fLookAgainAt));
	if (fFocusLostAt != 0)
		limit = Sooner(limit, Until(fFocusLostAt + kFocusSettle));
	if (fBeepEnd != 0)
		limit = Sooner(limit, Until(fBeepEnd));
	return limit;
}

// Controllers are looked for once the first window is on the screen: the
// first frame does not wait for the device scan.
void SdlDisplay::StartControllersOnceShown()
{
	if (fControllersStarted)
		return;
	for (const auto& [id, w] : fWindows) {
		if (w.shown) {
			fControllers.Start();
			fControllersStarted = true;
			return;
		}
	}
}

void SdlDisplay::CheckFocusLeft()
{
	if (fFocusLostAt == 0 || SDL_GetTicks() - fFocusLostAt < kFocusSettle)
		return;
	fFocusLostAt = 0;
	SDL_Window* focus = SDL_GetKeyboardFocus();
	if (focus != nullptr && IsOurs(focus))
		return;
	for (auto& [id, w] : fWindows)
		w.active = false;
	DisplayServer::Get().DesktopFocusLeft();
}

bool SdlDisplay::IsOurs(SDL_Window* window) const
{
	if (IdFor(SDL_GetWindowID(window)) != 0)
		return true;
	for (const auto& [key, popup] : fPopups) {
		if (popup.window == window)
			return true;
	}
	return false;
}

void SdlDisplay::HandleText(const SDL_TextInputEvent& text)
{
	// Alt or Ctrl with a letter is a command, never typing.
	if (fCommandKeyDown)
		return;
	// Text without a waiting key brings its own window; otherwise HandleKey has already stored the
	// one the key was pressed in.
	if (fPendingKey == 0)
		fPendingWindow = IdFor(text.windowID);
	FlushPendingKey(text.text);
}

void SdlDisplay::HandleKey(const SDL_KeyboardEvent& key)
{
	// An earlier key still waiting is sent first, so presses reach the server in order and before
	// their release.
	FlushPendingKey(nullptr);
	int32 raw = SdlDisplayRawKey(key.keysym.scancode);
	if (raw == 0)
		return;
	DisplayServer& server = DisplayServer::Get();
	const int32 window = IdFor(key.windowID);
	if (key.type == SDL_KEYUP) {
		server.KeyEvent(window, raw, false, false);
		return;
	}
	// A printable key without Control or Alt is typed as text: wait for the
	// text event that follows, so the desktop's keyboard layout decides the
	// character.
	const bool printable = key.keysym.sym >= 32 && key.keysym.sym < 127;
	const bool command = (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
	// Kept for HandleText, since a text event does not carry the modifiers.
	fCommandKeyDown = command;
	// A plain "a" waits here and goes out with its text from HandleText; Ctrl+A is sent at once,
	// without text.
	if (printable && !command && SDL_IsTextInputActive()) {
		fPendingKey = raw;
		fPendingWindow = window;
		fPendingRepeat = key.repeat != 0;
		return;
	}
	server.KeyEvent(window, raw, true, key.repeat != 0);
}

void SdlDisplay::FlushPendingKey(const char* text)
{
	const int32 window = fPendingWindow;
	if (fPendingKey == 0) {
		// Called while the server starts too: only text asks for it.
		if (text != nullptr && *text != '\0')
			DisplayServer::Get().TextEvent(window, text);
		return;
	}
	int32 raw = fPendingKey;
	fPendingKey = 0;
	DisplayServer::Get().KeyEvent(window, raw, true, fPendingRepeat, text);
}

void SdlDisplay::TextCaretMoved(int32 id)
{
	Queue([this, id] { PlaceTextInput(id); });
}

// The input method shows what it offers beside the caret, in the focused
// window's device pixels; the caret is in window coordinates.
void SdlDisplay::PlaceTextInput(int32 id)
{
	auto found = fWindows.find(id);
	if (found == fWindows.end() || !found->second.active)
		return;
	BRect caret;
	DisplayServer::Get().WithWindow(id, [&](DisplayServerWindow& w) { caret = w.textCaret; });
	if (!caret.IsValid())
		return;
	const BRect output = found->second.placement.OutputRect(caret);
	SDL_Rect rect{int(output.left), int(output.top), int(output.IntegerWidth() + 1),
		int(output.IntegerHeight() + 1)};
	SDL_SetTextInputRect(&rect);
}

bool SdlDisplay::SetClipboardText(const std::string& text)
{
	// Shared with the job, which may still write to it after this call has timed out.
	auto result = std::make_shared<bool>(false);
	bool ran = RunOnSdlThread([result, text] {
		*result = SDL_SetClipboardText(text.c_str()) == 0;
	});
	return ran && *result;
}

bool SdlDisplay::GetClipboardText(std::string* text)
{
	auto result = std::make_shared<std::string>();
	bool ran = RunOnSdlThread([result] {
		if (char* clip = SDL_GetClipboardText()) {
			*result = clip;
			SDL_free(clip);
		}
	});
	// On a timeout the caller's string is left as it was.
	if (ran)
		*text = *result;
	return ran;
}

void SdlDisplay::PlayBeep()
{
	if (fBeepDevice == 0) {
		if (!SdlStartSubsystem(SDL_INIT_AUDIO))
			return;
		SDL_AudioSpec want{};
		want.freq = kBeepRate;
		want.format = AUDIO_S16SYS;
		want.channels = 1;
		want.samples = 1024;
		fBeepDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
		if (fBeepDevice == 0) {
			SdlStopSubsystem(SDL_INIT_AUDIO);
			return;
		}
		SDL_PauseAudioDevice(fBeepDevice, 0);
	}
	// A tenth of a second of a soft 880 Hz square wave.
	std::vector<int16> samples(kBeepRate / 10);
	for (size_t i = 0; i < samples.size(); i++)
		samples[i] = (i * 880 * 2 / kBeepRate) % 2 == 0 ? 4000 : -4000;
	SDL_QueueAudio(fBeepDevice, samples.data(), uint32(samples.size() * sizeof(int16)));
	fBeepEnd = std::max<uint32>(1, SDL_GetTicks() + kBeepHeld);
}

// An open device is fed silence all the time: it is closed once the beeps
// queued on it are played.
void SdlDisplay::EndBeep()
{
	if (fBeepDevice == 0 || (fBeepEnd != 0 && Until(fBeepEnd) > 0))
		return;
	if (fBeepEnd != 0 && SDL_GetQueuedAudioSize(fBeepDevice) > 0) {
		fBeepEnd = std::max<uint32>(1, SDL_GetTicks() + kBeepHeld);
		return;
	}
	SDL_CloseAudioDevice(fBeepDevice);
	SdlStopSubsystem(SDL_INIT_AUDIO);
	fBeepDevice = 0;
	fBeepEnd = 0;
}
