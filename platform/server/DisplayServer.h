#ifndef PLATFORM_SERVER_DISPLAYSERVER_H
#define PLATFORM_SERVER_DISPLAYSERVER_H

#include <server/DisplayServerBackend.h>
#include <server/DisplayServerCompositor.h>
#include <server/DisplayServerInputRouter.h>
#include <server/DisplayServerPlacement.h>
#include <server/DisplayServerWindowStack.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The one display server of the process: keeps every window's presented
// pixels, the keyboard and pointer state and the active window, and hands
// input to the windows. Its backend (sdl or headless) shows the pixels.
//
// Its lock policy, the one its parts follow: the server is the one way in
// and owns the one lock. Every call that reads or changes what it keeps
// takes the lock and works through its parts (DisplayServerWindowStack,
// DisplayServerInputRouter, DisplayServerCompositor), which are not
// thread-safe and are only ever called with the lock held. Events reach the
// windows' sinks as they happen, with the lock held (a sink only queues,
// see DisplayServerEventSink). The backend is called with the lock released,
// after the change it hears of (for the windows whose look changed, in the
// order they changed), but for the screen queries (ScreenFrame, ZoomFor),
// which take no other lock.
class DisplayServer {
public:
	// The server, started on first use. With neither a display nor
	// PLATFORM_BACKEND set, the program ends here with a message.
	static DisplayServer& Get();
	// Whether the server was started at all (without starting it).
	static bool IsRunning();

	bool IsHeadless() const;
	const char* BackendName() const;
	BRect ScreenFrame() const;
	color_space ScreenColorSpace() const;

	// Windows. A modal window, once shown, keeps input from others (see Blocks).
	int32 AddWindow(DisplayServerEventSink* sink, BRect frame, const char* title,
		bool modal);
	void RemoveWindow(int32 id);
	void SetTitle(int32 id, const char* title);
	void SetDecoration(int32 id, const DisplayServerDecoration& decoration);
	void SetFrame(int32 id, BRect frame);
	void SetVisible(int32 id, bool visible);
	void Activate(int32 id);
	int32 ActiveWindow() const;
	int32 ScaleOf(int32 id) const;
	// Full screen: the window's picture as large as fits the screen, its
	// aspect kept, centred on black (see DisplayServerPlacement); leaving it
	// restores the window's own place and scale. Its frame and coordinates
	// stay what they were.
	void SetFullScreen(int32 id, bool fullScreen);
	bool IsFullScreen(int32 id) const;
	DisplayServerPlacement PlacementOf(int32 id) const;
	// Where it lies on a desktop window of its own, full screen or not.
	DisplayServerPlacement OwnPlacementOf(int32 id) const;

	// Copies the changed rectangles (window coordinates) of a window's back
	// buffer (0x??RRGGBB pixels at the window's scale, bytesPerRow apart) to
	// what the window shows.
	void Present(int32 id, const uint32* pixels, int32 bytesPerRow,
		const DisplayServerRegion& dirty);
	// A layer's pixels are drawn at scale: 1, or the window's scale (as its
	// back buffer is, for sharp text); any other is taken as 1.
	void SetLayer(int32 id, int32 layerId, BRect frame, const uint32* pixels,
		int32 bytesPerRow, int32 scale = 1);
	void RemoveLayer(int32 id, int32 layerId);
	// The screen in the window's coordinates: where its layers may go.
	BRect ScreenInWindow(int32 id) const;
	// Whether any of the layer lies outside its window.
	static bool SticksOut(const DisplayServerWindow& window, const DisplayServerLayer& layer);

	// Input, from a backend or a test, each event for the window it was
	// meant for (keys: the window with the desktop's keyboard focus; a test
	// names the active one). A window that a shown modal window blocks gets
	// none of it: a press brings the modal window to the front instead (a
	// close request does so too, and still reaches the window). The key
	// state follows every key, wherever it goes.
	void KeyEvent(int32 id, int32 key, bool down, bool repeat, const char* bytes = nullptr);
	void MouseEvent(int32 id, DisplayServerEvent::Kind kind, BPoint where,
		uint32 buttons, int32 clicks = 1);
	// A pointer event at a position of the window's output (device pixels),
	// mapped back to the window's coordinates through its placement.
	void OutputMouseEvent(int32 id, DisplayServerEvent::Kind kind, float x, float y,
		uint32 buttons, int32 clicks = 1);
	void WheelEvent(int32 id, float lines);
	// Text that no key typed (the input method's, committed): each
	// character a key-down of key 0, however long the text.
	void TextEvent(int32 id, const char* text);
	// The input method's text being composed for window id (empty: it was
	// committed or dropped), as keys go: to the window unless it is blocked.
	void ComposingText(int32 id, const char* text);
	// The focused text view of window id drew its caret there (window
	// coordinates).
	void SetTextCaret(int32 id, BRect caret);
	// The pointer over a layer shown on its own (where: layer coordinates)
	// is the pointer in the layer's window.
	void LayerMouseEvent(int32 id, int32 layerId, DisplayServerEvent::Kind kind, BPoint where,
		uint32 buttons, int32 clicks = 1);
	void RequestClose(int32 id);
	void ReleaseAllKeys();
	// The program lost the desktop's focus to another one: its active window
	// is told so. Activate() gives the focus back.
	void DesktopFocusLeft();
	// The shown modal window that keeps input from window id, or 0.
	int32 ModalBlocking(int32 id) const;

	// The pointer's look, as the application sets it.
	void SetCursor(bool visible, DisplayCursor shape);
	DisplayCursor CursorShape() const;

	// Game controllers, by the backend's number for each: the controller_button
	// bits it holds now. A button that goes down on any of them goes to the
	// active window; unplugging one only lets go of what it held.
	void ControllerState(int32 controller, uint32 buttons);
	void ControllerRemoved(int32 controller);
	void GetControllerInfo(uint32* buttons, int32* count) const;

	void GetKeyInfo(uint32* modifiers, uint8 states[16]) const;
	uint32 Modifiers() const;
	void GetMouse(int32 id, BPoint* where, uint32* buttons) const;

	void Beep();
	int32 BeepCount() const;

	// The desktop clipboard's text; false when the backend has none.
	bool SetClipboardText(const std::string& text);
	bool GetClipboardText(std::string* text);

	// Whether a test drives this run (then alerts wait for it).
	void SetDriven(bool driven);
	bool IsDriven() const;

	// Headless only: the virtual screen's size and colour space, and the
	// zoom of the windows made from now on.
	void SetScreen(int32 width, int32 height, color_space space);
	void SetWindowZoom(double zoom);

	// Runs f with the lock held on the record of window id (or on nothing
	// when it is gone); f must not call the server.
	bool WithWindow(int32 id, const std::function<void(DisplayServerWindow&)>& f);
	void ForEachWindow(const std::function<void(DisplayServerWindow&)>& f);
	// The window's pixels with its layers on top, 0x00RRGGBB, each window
	// pixel as scale x scale of them: at 1 each is the mean of its device
	// pixels, at the window's own scale they are its device pixels. False
	// for a scale that neither divides the window's nor is divided by it.
	// Width and height count window pixels.
	bool Composite(int32 id, BRect area, std::vector<uint32>* pixels, int32* width,
		int32* height, int32 scale = 1) const;
	// For backends: composes into canvas the window's pixels with its layers
	// on top, where they changed since the last call (everywhere when whole),
	// and puts the window rectangles composed in composed. Only the changed
	// rectangles are touched. False when the window is gone.
	bool ComposeChanges(int32 id, const DisplayServerCanvas& canvas, bool whole,
		DisplayServerRegion* composed);

private:
	DisplayServer();
	~DisplayServer();

	static std::unique_ptr<DisplayServerBackend> MakeBackend();
	void NotifyChanged(const std::vector<int32>& changed);

	std::unique_ptr<DisplayServerBackend> fBackend;
	mutable std::mutex fLock;
	DisplayServerWindowStack fWindows;
	DisplayServerInputRouter fInput{fWindows};
	DisplayServerCompositor fCompositor{fWindows};
	DisplayCursor fCursor = DisplayCursor::kArrow;
	int32 fBeeps = 0;
	bool fDriven = false;
};

#endif
