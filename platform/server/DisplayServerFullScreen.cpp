// The display server's full-screen windows and the mapping of output
// positions back to window coordinates, the same for every backend.
#include <server/DisplayServer.h>

#include <algorithm>

void DisplayServer::SetFullScreen(int32 id, bool fullScreen)
{
	{
		std::lock_guard<std::mutex> lock(fLock);
		DisplayServerWindow* w = fWindows.Find(id);
		if (w == nullptr || w->fullScreen == fullScreen)
			return;
		w->fullScreen = fullScreen;
	}
	fBackend->WindowChanged(id);
}

bool DisplayServer::IsFullScreen(int32 id) const
{
	std::lock_guard<std::mutex> lock(fLock);
	const DisplayServerWindow* w = fWindows.Find(id);
	return w != nullptr && w->fullScreen;
}

namespace {

// At the window's zoom, lowered as far as a window resized since it was
// made needs to fit the screen.
DisplayServerPlacement OwnPlacement(const DisplayServerWindow& w, BRect screen)
{
	const double zoom = std::min(w.zoom, LargestZoomThatFits(w.width, w.height, screen));
	return DisplayServerPlacement::Windowed(w.width, w.height, zoom);
}

}  // namespace

DisplayServerPlacement DisplayServer::PlacementOf(int32 id) const
{
	const BRect screen = ScreenFrame();
	std::lock_guard<std::mutex> lock(fLock);
	const DisplayServerWindow* w = fWindows.Find(id);
	if (w == nullptr)
		return DisplayServerPlacement();
	if (w->fullScreen)
		return DisplayServerPlacement::FullScreen(w->width, w->height, screen);
	return OwnPlacement(*w, screen);
}

DisplayServerPlacement DisplayServer::OwnPlacementOf(int32 id) const
{
	const BRect screen = ScreenFrame();
	std::lock_guard<std::mutex> lock(fLock);
	const DisplayServerWindow* w = fWindows.Find(id);
	return w != nullptr ? OwnPlacement(*w, screen) : DisplayServerPlacement();
}

void DisplayServer::OutputMouseEvent(int32 id, DisplayServerEvent::Kind kind, float x,
	float y, uint32 buttons, int32 clicks)
{
	// PlacementOf takes and releases fLock before MouseEvent runs. For a window that is gone it
	// returns the default placement, whose scale of 1 keeps the division in WindowPoint valid.
	MouseEvent(id, kind, PlacementOf(id).WindowPoint(x, y), buttons, clicks);
}
