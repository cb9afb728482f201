/*
 * Keeps one borderless SDL window for each layer that sticks out of its owner, in a map keyed by
 * window and layer. The layer callbacks only queue work; on the SDL thread ShowPopup copies the
 * layer out of the server, makes or reuses the pop-up, and DrawPopup and ScalePopup fill its
 * surface. HandlePopupEvent goes the other way and turns mouse input on a pop-up into server
 * events for the owner. Window origins are the one state here shared between threads, so
 * fOriginLock guards them.
 */
#include <server/sdl/SdlDisplay.h>

#include <graphics/InputDefs.h>
#include <server/DisplayServer.h>
#include <server/DisplayServerScaler.h>

#include <cmath>

// A menu that reaches past its window's edges is shown whole as a pop-up
// window of its own, placed over the layer's place at the window's zoom
// (on the whole screen: where the window's picture lies, at its zoom).
// The layer stays in the server (and in the window's own picture); the
// pop-up only shows it and hands its pointer input back to the window, in
// the window's coordinates, so menu tracking never knows the difference.

void SdlDisplay::LayerChanged(int32 id, int32 layerId)
{
	// Only the ids are captured, and ShowPopup looks both up again, so a window or layer that went
	// away in the meantime does no harm.
	Queue([this, id, layerId] { ShowPopup(id, layerId); });
}

void SdlDisplay::LayerRemoved(int32 id, int32 layerId)
{
	Queue([this, id, layerId] { HidePopup(id, layerId); });
}

BRect SdlDisplay::ScreenInWindow(int32 id, BRect frame) const
{
	std::lock_guard<std::mutex> lock(fOriginLock);
	auto found = fOrigins.find(id);
	if (found == fOrigins.end())
		return DisplayServerBackend::ScreenInWindow(id, frame);
	const Origin& o = found->second;
	// BRect edges are inclusive, hence the + 1 before the division and the - 1 after it. With a
	// screen of 0 to 1919, a window at x 100 and zoom 2, left is -50 and right is 1820 / 2 - 1 =
	// 909.
	return BRect(std::floor((fScreen.left - o.x) / o.zoom),
		std::floor((fScreen.top - o.y) / o.zoom),
		std::floor((fScreen.right + 1 - o.x) / o.zoom) - 1,
		std::floor((fScreen.bottom + 1 - o.y) / o.zoom) - 1);
}

void SdlDisplay::RememberOrigin(int32 id)
{
	auto found = fWindows.find(id);
	if (found == fWindows.end() || found->second.window == nullptr)
		return;
	const Window& w = found->second;
	Origin origin;
	SDL_GetWindowPosition(w.window, &origin.x, &origin.y);
	// The placement's offset is added because the picture need not start at the window's corner.
	origin.x += w.placement.left;
	origin.y += w.placement.top;
	origin.zoom = w.placement.zoom;
	std::lock_guard<std::mutex> lock(fOriginLock);
	fOrigins[id] = origin;
}

void SdlDisplay::ShowPopup(int32 id, int32 layerId)
{
	auto owner = fWindows.find(id);
	if (owner == fWindows.end() || owner->second.window == nullptr)
		return;
	BPoint origin;
	int32 width = 0, height = 0, drawnAt = 1;
	bool sticksOut = false;
	std::vector<uint32> pixels;
	// The pixels are copied inside the callback so that the drawing below needs no access to the
	// server's layer, and only when a pop-up will show them.
	DisplayServer::Get().WithWindow(id, [&](DisplayServerWindow& w) {
		for (const DisplayServerLayer& layer : w.layers) {
			if (layer.id != layerId)
				continue;
			drawnAt = layer.scale;
			sticksOut = DisplayServer::SticksOut(w, layer);
			origin = layer.frame.LeftTop();
			width = layer.width;
			height = layer.height;
			if (sticksOut)
				pixels = layer.pixels;
		}
	});
	// A layer that was not found also ends here, as sticksOut starts out false, and loses its
	// pop-up.
	if (!sticksOut) {
		// All of it is in the window's own picture.
		HidePopup(id, layerId);
		return;
	}
	const Window& w = owner->second;
	const DisplayServerPlacement placement
		= DisplayServerPlacement::Windowed(width, height, w.placement.zoom);
	const BRect at = w.placement.OutputRect(BRect(origin, origin));
	int x = 0, y = 0;
	SDL_GetWindowPosition(w.window, &x, &y);
	x += int(at.left);
	y += int(at.top);
	// This inserts an empty entry when there is none, so a failed SDL_CreateWindow has to erase it
	// again: the other methods expect a window in every entry.
	Popup& popup = fPopups[{id, layerId}];
	// A pop-up whose output size changed is made anew; otherwise its window is kept and at most
	// moved.
	if (popup.window != nullptr
		&& (popup.placement.outputWidth != placement.outputWidth
			|| popup.placement.outputHeight != placement.outputHeight)) {
		SDL_DestroyWindow(popup.window);
		popup.window = nullptr;
	}
	if (popup.window == nullptr) {
		popup.window = SDL_CreateWindow("", x, y, placement.outputWidth, placement.outputHeight,
			SDL_WINDOW_POPUP_MENU | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR
				| SDL_WINDOW_HIDDEN);
		if (popup.window == nullptr) {
			fPopups.erase({id, layerId});
			return;
		}
	} else if (popup.origin != origin) {
		SDL_SetWindowPosition(popup.window, x, y);
	}
	// These are stored only now because the checks above compare the old placement and origin with
	// the new ones.
	popup.owner = id;
	popup.layer = layerId;
	popup.placement = placement;
	popup.drawnAt = drawnAt;
	popup.origin = origin;
	popup.width = width;
	popup.height = height;
	SDL_ShowWindow(popup.window);
	DrawPopup(popup, pixels);
}

void SdlDisplay::DrawPopup(Popup& popup, const std::vector<uint32>& pixels)
{
	SDL_Surface* target = SDL_GetWindowSurface(popup.window);
	const int32 width = popup.width * popup.drawnAt;
	const int32 height = popup.height * popup.drawnAt;
	// The layer holds drawnAt squared device pixels per layer pixel: 100 by 50 at 2 needs 200 *
	// 100 = 20000 entries. With fewer, the blit would read past the end.
	if (target == nullptr || pixels.size() < size_t(width) * height)
		return;
	// The surface borrows the vector's memory without copying it, so pixels must outlive it;
	// freeing the surface leaves them alone.
	SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
		const_cast<uint32*>(pixels.data()), width, height, 32, width * 4,
		SDL_PIXELFORMAT_RGB888);
	if (source == nullptr)
		return;
	ScalePopup(popup, source, target);
	SDL_FreeSurface(source);
	SDL_UpdateWindowSurface(popup.window);
}

// Each layer pixel a square of device pixels at a whole zoom; filtered as
// the window's picture is between whole zooms.
void SdlDisplay::ScalePopup(const Popup& popup, SDL_Surface* source, SDL_Surface* target)
{
	const DisplayServerPlacement& placement = popup.placement;
	SDL_Rect whole{0, 0, placement.pictureWidth, placement.pictureHeight};
	if (!placement.IsFiltered()) {
		SDL_BlitScaled(source, nullptr, target, &whole);
		return;
	}
	std::vector<uint32> picture(size_t(whole.w) * size_t(whole.h));
	// The rectangle's last column and row are inclusive, so it covers the whole picture.
	DisplayServerScaler::Scale(static_cast<const uint32*>(source->pixels), source->w,
		source->h, picture.data(), whole.w * 4, placement,
		DisplayServerRect{0, 0, whole.w - 1, whole.h - 1});
	SDL_Surface* filtered = SDL_CreateRGBSurfaceWithFormatFrom(picture.data(), whole.w,
		whole.h, 32, whole.w * 4, SDL_PIXELFORMAT_RGB888);
	if (filtered == nullptr)
		return;
	// The blit converts to the target's own pixel format, which the scaler's output need not
	// match.
	SDL_BlitSurface(filtered, nullptr, target, &whole);
	SDL_FreeSurface(filtered);
}

void SdlDisplay::HidePopup(int32 id, int32 layerId)
{
	auto found = fPopups.find({id, layerId});
	if (found == fPopups.end())
		return;
	SDL_DestroyWindow(found->second.window);
	fPopups.erase(found);
}

void SdlDisplay::HidePopupsOf(int32 id)
{
	// erase returns the next entry, which keeps the loop valid while it removes.
	for (auto popup = fPopups.begin(); popup != fPopups.end();) {
		if (popup->first.first == id) {
			SDL_DestroyWindow(popup->second.window);
			popup = fPopups.erase(popup);
		} else {
			++popup;
		}
	}
	std::lock_guard<std::mutex> lock(fOriginLock);
	// Without an origin, ScreenInWindow falls back to the base class's answer.
	fOrigins.erase(id);
}

bool SdlDisplay::HandlePopupEvent(const SDL_Event& event)
{
	uint32 sdlId = 0;
	switch (event.type) {
		case SDL_MOUSEMOTION:
			sdlId = event.motion.windowID;
			break;
		case SDL_MOUSEBUTTONDOWN:
		case SDL_MOUSEBUTTONUP:
			sdlId = event.button.windowID;
			break;
		case SDL_MOUSEWHEEL:
			sdlId = event.wheel.windowID;
			break;
		case SDL_WINDOWEVENT:
			sdlId = event.window.windowID;
			break;
		default:
			return false;
	}
	Popup* popup = nullptr;
	for (auto& [key, p] : fPopups) {
		if (SDL_GetWindowID(p.window) == sdlId)
			popup = &p;
	}
	if (popup == nullptr) {
		// A window that moved takes its pop-ups' places along.
		if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MOVED) {
			if (int32 id = IdFor(sdlId))
				RememberOrigin(id);
		}
		// False even after the origin was stored, so the caller still handles the move itself.
		return false;
	}
	DisplayServer& server = DisplayServer::Get();
	const DisplayServerPlacement& placement = popup->placement;
	switch (event.type) {
		case SDL_MOUSEMOTION:
			server.LayerMouseEvent(popup->owner, popup->layer, DisplayServerEvent::MOUSE_MOVED,
				placement.WindowPoint(float(event.motion.x), float(event.motion.y)),
				ButtonsFrom(event.motion.state));
			break;
		case SDL_MOUSEBUTTONDOWN:
		case SDL_MOUSEBUTTONUP:
			// A button event names only the button that changed, so the full set of held buttons
			// is asked from SDL.
			server.LayerMouseEvent(popup->owner, popup->layer,
				event.type == SDL_MOUSEBUTTONDOWN ? DisplayServerEvent::MOUSE_DOWN
												  : DisplayServerEvent::MOUSE_UP,
				placement.WindowPoint(float(event.button.x), float(event.button.y)),
				ButtonsFrom(SDL_GetMouseState(nullptr, nullptr)), event.button.clicks);
			break;
		case SDL_MOUSEWHEEL: {
			// SDL counts scrolling away from the user as positive, the server gets the opposite
			// sign: y of 1 becomes -1 line, or 1 when the direction is flipped.
			float lines = float(-event.wheel.y);
			if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
				lines = -lines;
			if (lines != 0)
				server.WheelEvent(popup->owner, lines);
			break;
		}
		case SDL_WINDOWEVENT:
			if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
				// The surface still holds the last drawing, so it is shown again without asking
				// the server.
				SDL_UpdateWindowSurface(popup->window);
			} else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
				// Without a window manager X gives a shown window the focus;
				// the keys belong to the menu's window.
				auto owner = fWindows.find(popup->owner);
				if (owner != fWindows.end() && owner->second.window != nullptr)
					SDL_SetWindowInputFocus(owner->second.window);
			}
			break;
		default:
			break;
	}
	return true;
}
