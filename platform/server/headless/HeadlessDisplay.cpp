/*
 * Answers questions about the screen from a few stored values, which the constructor may read from
 * the environment and the setters replace later. One mutex guards them together with the set of
 * windows already reported. WindowChanged is the one window notification it acts on.
 */
#include <server/headless/HeadlessDisplay.h>

#include <server/DisplayServer.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

HeadlessDisplay::HeadlessDisplay()
{
	const char* setting = std::getenv("PLATFORM_SCREEN");
	// ParseScreen writes its results only on success, so a bad setting leaves the defaults in
	// place.
	if (setting != nullptr && !ParseScreen(setting, &fWidth, &fHeight, &fSpace)) {
		std::fprintf(stderr,
			"PLATFORM_SCREEN '%s' is not <width>x<height>x<8|32>; "
			"using 1024x768x32.\n",
			setting);
	}
}

bool HeadlessDisplay::ParseScreen(const char* text, int32* width, int32* height,
	color_space* space)
{
	int w = 0, h = 0, depth = 0;
	char rest = 0;
	// The final %c catches trailing text: "800x600x32" converts 3 items, "800x600x32a" 4 and
	// "800x600" 2, so only the first passes.
	if (std::sscanf(text, "%dx%dx%d%c", &w, &h, &depth, &rest) != 3)
		return false;
	if (w < 1 || h < 1 || w > 16384 || h > 16384 || (depth != 8 && depth != 32))
		return false;
	*width = w;
	*height = h;
	*space = depth == 8 ? B_CMAP8 : B_RGB32;
	return true;
}

BRect HeadlessDisplay::ScreenFrame() const
{
	std::lock_guard<std::mutex> lock(fLock);
	return BRect(0, 0, fWidth - 1, fHeight - 1);
}

color_space HeadlessDisplay::ScreenColorSpace() const
{
	std::lock_guard<std::mutex> lock(fLock);
	return fSpace;
}

void HeadlessDisplay::SetScreen(int32 width, int32 height, color_space space)
{
	std::lock_guard<std::mutex> lock(fLock);
	fWidth = width;
	fHeight = height;
	fSpace = space;
}

double HeadlessDisplay::ZoomFor(int32, int32) const
{
	std::lock_guard<std::mutex> lock(fLock);
	return fZoom;
}

void HeadlessDisplay::SetWindowZoom(double zoom)
{
	std::lock_guard<std::mutex> lock(fLock);
	fZoom = std::max(1.0, zoom);
}

void HeadlessDisplay::WindowChanged(int32 id)
{
	DisplayServer& server = DisplayServer::Get();
	if (server.IsDriven())
		return;
	std::string title;
	BRect frame;
	bool visible = false;
	// Copies what the message needs, so fLock is taken only after WithWindow has returned.
	if (!server.WithWindow(id, [&](DisplayServerWindow& w) {
			title = w.title;
			frame = w.frame;
			visible = w.visible;
		})
		|| !visible)
		return;
	{
		std::lock_guard<std::mutex> lock(fLock);
		// Ids stay in the set, so a window hidden and shown again is not reported twice.
		if (!fShown.insert(id).second)
			return;
	}
	std::fprintf(stderr, "Window \"%s\" shown, %d x %d.\n", title.c_str(),
		int(frame.IntegerWidth() + 1), int(frame.IntegerHeight() + 1));
}
