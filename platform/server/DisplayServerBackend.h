#ifndef PLATFORM_SERVER_DISPLAYSERVERBACKEND_H
#define PLATFORM_SERVER_DISPLAYSERVERBACKEND_H

#include <support/SupportDefs.h>
#include <graphics/GraphicsDefs.h>
#include <graphics/Rect.h>

#include <string>

class DisplayServer;

// The pointer shapes the programs ask for.
enum class DisplayCursor {
	kArrow,
	kHand
};

// Where the server's windows are shown: a real desktop or memory only.
// Every call is made with the server's lock released; a backend reads the
// window records back through the server.
class DisplayServerBackend {
public:
	virtual ~DisplayServerBackend() = default;

	virtual const char* Name() const = 0;
	virtual BRect ScreenFrame() const = 0;
	virtual color_space ScreenColorSpace() const = 0;
	// The zoom of a window of this size on its own desktop window (it draws
	// at the whole scale at or above it).
	virtual double ZoomFor(int32 width, int32 height) const = 0;

	virtual void WindowAdded(int32 id) = 0;
	virtual void WindowRemoved(int32 id) = 0;
	// Title, frame, visibility or activation changed.
	virtual void WindowChanged(int32 id) = 0;
	// New pixels or layers: the server holds the changed region until the
	// backend composes it (DisplayServer::ComposeChanges).
	virtual void WindowPresented(int32 id) = 0;
	// A layer of the window was set or removed.
	virtual void LayerChanged(int32 /*id*/, int32 /*layerId*/) {}
	virtual void LayerRemoved(int32 /*id*/, int32 /*layerId*/) {}
	// The window's text caret moved (DisplayServerWindow::textCaret).
	virtual void TextCaretMoved(int32 /*id*/) {}
	// The screen in the coordinates of a window with this frame (its
	// content area in screen coordinates, as the server knows it).
	virtual BRect ScreenInWindow(int32 /*id*/, BRect frame) const
	{
		return ScreenFrame().OffsetByCopy(-frame.left, -frame.top);
	}
	virtual void Beep() = 0;
	virtual void SetCursorVisible(bool) {}
	virtual void SetCursorShape(DisplayCursor) {}

	// The desktop's clipboard text. False when there is no desktop
	// clipboard (then the platform keeps clips in memory).
	virtual bool SetClipboardText(const std::string&) { return false; }
	virtual bool GetClipboardText(std::string*) { return false; }
};

#endif
