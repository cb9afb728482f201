// Automation of what the desktop shows of a window: its placement on the
// output (scaled, or full screen) and pointer positions on that output.
#include "testing/Automation.h"

#include "interface/Window.h"
#include "server/DisplayServer.h"

namespace automation {

// A null window yields a default-constructed placement. ReadOutput calls this before testing its
// own window pointer, so null has to be handled here.
DisplayServerPlacement OutputPlacement(BWindow* window)
{
	Drive();
	return window != nullptr ? DisplayServer::Get().PlacementOf(window->_ServerId())
		: DisplayServerPlacement();
}

bool ReadOutput(BWindow* window, std::vector<uint32>* pixels, int32* width, int32* height)
{
	std::vector<uint32> picture;
	int32 pictureWidth = 0, pictureHeight = 0;
	const DisplayServerPlacement placement = OutputPlacement(window);
	// The huge rectangle asks for the entire picture; its real size comes back in pictureWidth and
	// pictureHeight. On failure the caller's three results are left untouched.
	if (window == nullptr || !DisplayServer::Get().Composite(window->_ServerId(),
			BRect(0, 0, 1e6, 1e6), &picture, &pictureWidth, &pictureHeight))
		return false;
	*width = placement.outputWidth;
	*height = placement.outputHeight;
	pixels->assign(size_t(*width) * size_t(*height), 0);
	// The loop runs over output pixels and looks each one up in the picture, not the reverse. When
	// the output is larger than the window, several output pixels can share one picture pixel and
	// no gaps appear.
	for (int32 y = 0; y < *height; y++) {
		for (int32 x = 0; x < *width; x++) {
			const BPoint at = placement.WindowPoint(float(x), float(y));
			const int32 px = int32(at.x), py = int32(at.y);
			if (px >= 0 && py >= 0 && px < pictureWidth && py < pictureHeight)
				(*pixels)[size_t(y) * size_t(*width) + x] = picture[size_t(py) * pictureWidth + px];
		}
	}
	return true;
}

void ClickOutput(BWindow* window, float x, float y)
{
	Drive();
	if (window == nullptr)
		return;
	DisplayServer& server = DisplayServer::Get();
	const int32 id = window->_ServerId();
	// The move goes first so that the press happens with the pointer already there, and the
	// release carries 0 because no button remains held.
	server.OutputMouseEvent(id, DisplayServerEvent::MOUSE_MOVED, x, y, 0);
	server.OutputMouseEvent(id, DisplayServerEvent::MOUSE_DOWN, x, y, B_PRIMARY_MOUSE_BUTTON);
	server.OutputMouseEvent(id, DisplayServerEvent::MOUSE_UP, x, y, 0);
}

}	// namespace automation
