#include <server/sdl/SdlDisplay.h>

#include <server/DisplayServer.h>

#ifdef PLATFORM_HAS_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

// The window manager draws the frame around our windows: it is told, before
// a window first shows, which boxes and actions the window offers and
// whether it is a dialog of another window. SDL says nothing of either.

namespace {

#ifdef PLATFORM_HAS_X11

// The layout of _MOTIF_WM_HINTS, which window managers read for the boxes
// and actions of a frame.
struct MotifHints {
	unsigned long flags;
	unsigned long functions;
	unsigned long decorations;
	long inputMode;
	unsigned long status;
};

enum : unsigned long {
	kMotifFunctions = 1 << 0,
	kMotifDecorations = 1 << 1,

	kFunctionResize = 1 << 1,
	kFunctionMove = 1 << 2,
	kFunctionMinimize = 1 << 3,
	kFunctionMaximize = 1 << 4,
	kFunctionClose = 1 << 5,

	kDecorationBorder = 1 << 1,
	kDecorationResizeHandle = 1 << 2,
	kDecorationTitle = 1 << 3,
	kDecorationMenu = 1 << 4,
	kDecorationMinimize = 1 << 5,
	kDecorationMaximize = 1 << 6
};

MotifHints HintsFor(const DisplayServerDecoration& decoration)
{
	MotifHints hints = {kMotifFunctions | kMotifDecorations, kFunctionMove,
		kDecorationBorder | kDecorationTitle | kDecorationMenu, 0, 0};
	if (decoration.resizable) {
		hints.functions |= kFunctionResize;
		hints.decorations |= kDecorationResizeHandle;
	}
	if (decoration.minimizable) {
		hints.functions |= kFunctionMinimize;
		hints.decorations |= kDecorationMinimize;
	}
	if (decoration.zoomable) {
		hints.functions |= kFunctionMaximize;
		hints.decorations |= kDecorationMaximize;
	}
	if (decoration.closable)
		hints.functions |= kFunctionClose;
	return hints;
}

void TellX(Display* display, ::Window window, const DisplayServerDecoration& decoration,
	::Window owner)
{
	MotifHints hints = HintsFor(decoration);
	Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
	XChangeProperty(display, window, motif, motif, 32, PropModeReplace,
		reinterpret_cast<unsigned char*>(&hints), sizeof(hints) / sizeof(long));

	Atom type = XInternAtom(display, decoration.dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL", False);
	XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False),
		XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&type), 1);
	if (owner != 0)
		XSetTransientForHint(display, window, owner);
	else
		XDeleteProperty(display, window, XA_WM_TRANSIENT_FOR);
	XFlush(display);
}

#endif

void TellWindowManagerOf(SDL_Window* window, const DisplayServerDecoration& decoration,
	SDL_Window* owner)
{
#ifdef PLATFORM_HAS_X11
	SDL_SysWMinfo info;
	SDL_VERSION(&info.version);
	if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
		return;
	::Window ownerWindow = 0;
	SDL_SysWMinfo ownerInfo;
	SDL_VERSION(&ownerInfo.version);
	if (owner != nullptr && SDL_GetWindowWMInfo(owner, &ownerInfo)
		&& ownerInfo.subsystem == SDL_SYSWM_X11)
		ownerWindow = ownerInfo.info.x11.window;
	TellX(info.info.x11.display, info.info.x11.window, decoration, ownerWindow);
#else
	(void)window;
	(void)decoration;
	(void)owner;
#endif
}

}  // namespace

void SdlDisplay::TellWindowManager(int32 id, Window& w)
{
	DisplayServerDecoration decoration;
	int32 over = 0;
	if (!DisplayServer::Get().WithWindow(id, [&](DisplayServerWindow& record) {
			decoration = record.decoration;
			over = record.shownOver;
		}))
		return;
	TellWindowManagerOf(w.window, decoration,
		decoration.dialog ? OwnerWindow(id, over) : nullptr);
}

// The window a dialog showed over, else the program's first window shown
// that is no dialog itself; nothing when neither is on the screen.
SDL_Window* SdlDisplay::OwnerWindow(int32 id, int32 over) const
{
	auto shown = [this](int32 candidate) -> SDL_Window* {
		auto found = fWindows.find(candidate);
		return found != fWindows.end() && found->second.shown ? found->second.window : nullptr;
	};
	if (SDL_Window* window = shown(over))
		return window;
	int32 first = 0;
	DisplayServer::Get().ForEachWindow([&](DisplayServerWindow& record) {
		if (record.id != id && record.visible && !record.decoration.dialog
			&& (first == 0 || record.id < first))
			first = record.id;
	});
	return shown(first);
}
