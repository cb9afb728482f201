#ifndef PLATFORM_INTERFACE_WINDOW_H
#define PLATFORM_INTERFACE_WINDOW_H

#include <app/Looper.h>
#include <interface/InterfaceDefs.h>
#include <interface/Rect.h>
#include <server/DisplayServerEvent.h>
#include <server/DisplayServerRegion.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// The drawing library stays out of the programs' headers.
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class BButton;
class BMenu;
class BMenuBar;
class BMessage;
class BView;

enum window_type {
	B_UNTYPED_WINDOW = 0,
	B_TITLED_WINDOW = 1,
	B_MODAL_WINDOW = 3,
	B_DOCUMENT_WINDOW = 11,
	B_BORDERED_WINDOW = 20,
	B_FLOATING_WINDOW = 21
};

// Window flags.
enum : uint32 {
	B_NOT_MOVABLE = 0x00000001,
	B_NOT_RESIZABLE = 0x00000002,
	B_NOT_H_RESIZABLE = 0x00000004,
	B_NOT_V_RESIZABLE = 0x00000008,
	B_WILL_ACCEPT_FIRST_CLICK = 0x00000010,
	B_NOT_CLOSABLE = 0x00000020,
	B_NOT_ZOOMABLE = 0x00000040,
	B_AVOID_FRONT = 0x00000080,
	B_NO_WORKSPACE_ACTIVATION = 0x00000100,
	B_OUTLINE_RESIZE = 0x00001000,
	B_AVOID_FOCUS = 0x00002000,
	B_NOT_MINIMIZABLE = 0x00004000,
	B_ASYNCHRONOUS_CONTROLS = 0x00080000,
	B_QUIT_ON_WINDOW_CLOSE = 0x00100000
};

constexpr uint32 B_CURRENT_WORKSPACE = 0;
constexpr uint32 B_ALL_WORKSPACES = 0xffffffff;

// A window on the desktop: a looper with its own thread, a tree of views
// and a back buffer they draw into. Its frame is the content area in screen
// coordinates; the decorations belong to the desktop. It starts hidden and
// its thread starts with the first Show().
class BWindow : public BLooper, public DisplayServerEventSink {
public:
	BWindow(BRect frame, const char* title, window_type type, uint32 flags,
		uint32 workspace = B_CURRENT_WORKSPACE);
	~BWindow() override;

	void Quit() override;
	bool QuitRequested() override;
	void DispatchMessage(BMessage* message, BHandler* handler) override;
	void MessageReceived(BMessage* message) override;

	virtual void Show();
	virtual void Hide();
	bool IsHidden() const;
	virtual void Activate(bool active = true);
	bool IsActive() const;
	bool IsFront() const;
	virtual void WindowActivated(bool active);
	virtual void FrameMoved(BPoint newPosition);
	virtual void FrameResized(float newWidth, float newHeight);
	virtual void ScreenChanged(BRect screenFrame, color_space space);

	BRect Frame() const;
	BRect Bounds() const;
	void MoveTo(BPoint where);
	void MoveTo(float x, float y);
	void MoveBy(float dx, float dy);
	void ResizeTo(float width, float height);
	void ResizeBy(float dx, float dy);
	void SetSizeLimits(float minWidth, float maxWidth, float minHeight, float maxHeight);
	void SetZoomLimits(float maxWidth, float maxHeight);
	void SetTitle(const char* title);
	const char* Title() const;
	// The whole screen shows the window, scaled by the largest whole number
	// that fits and centred on black; leaving restores its place and scale.
	// Frame and coordinates stay the same either way.
	void SetFullScreen(bool fullScreen);
	bool IsFullScreen() const;
	window_type Type() const;
	uint32 Flags() const;
	void SetFlags(uint32 flags);

	void AddChild(BView* view, BView* before = nullptr);
	bool RemoveChild(BView* view);
	int32 CountChildren() const;
	BView* ChildAt(int32 index) const;
	BView* FindView(const char* name) const;
	BView* FindView(BPoint point) const;
	BView* CurrentFocus() const;

	void SetPulseRate(bigtime_t rate);
	bigtime_t PulseRate() const;
	void SetDefaultButton(BButton* button);
	BButton* DefaultButton() const;
	BMenuBar* KeyMenuBar() const;
	void SetKeyMenuBar(BMenuBar* bar);
	// Shortcuts are typed with Alt (the command key) or Control.
	void AddShortcut(uint32 key, uint32 modifiers, BMessage* message,
		BHandler* target = nullptr);
	void RemoveShortcut(uint32 key, uint32 modifiers);

	// Draws every view that needs it now, when called with the lock held.
	void UpdateIfNeeded();
	bool NeedsUpdate() const;
	// Hand the changed pixels to the display (Sync: and wait for it).
	void Flush() const;
	void Sync() const;

	BPoint ConvertToScreen(BPoint point) const;
	void ConvertToScreen(BPoint* point) const;
	BRect ConvertToScreen(BRect rect) const;
	BPoint ConvertFromScreen(BPoint point) const;
	void ConvertFromScreen(BPoint* point) const;
	BRect ConvertFromScreen(BRect rect) const;

	// Platform-internal.
	int32 _ServerId() const { return fServerId; }
	cairo_t* _Cairo() const { return fCairo; }
	// The back buffer: each window pixel a square of _Scale() x _Scale().
	uint32* _Pixels() const;
	int32 _BytesPerRow() const;
	int32 _Scale() const { return fScale; }
	void _Invalidate(BRect rectInWindow);
	void _Touch(BRect rectInWindow) const;
	void _SetFocus(BView* view);
	void _ViewRemoved(BView* view);
	// Keyboard navigation between B_NAVIGABLE views.
	void _Navigate(bool backward);
	// An open menu takes the mouse and keys until it closes.
	void _OpenMenu(BMenu* menu);
	void _CloseMenu(BMenu* menu);
	BMenu* _OpenedMenu() const;
	BView* _TopView() const { return fTop; }
	bool _IsClosing() const { return fClosing; }
	// A view may want pulses again (shown, attached, its flags set): a
	// pulse that rests because none took the last goes on. With the lock held.
	void _PulseMayBeWanted();

private:
	struct Shortcut {
		uint32 key;
		uint32 modifiers;
		BMessage* message;
		BHandler* target;
	};

	void DisplayEventArrived(const DisplayServerEvent& event) override;
	void _HandleKeyDown(BMessage* message);
	void _HandleMouse(BMessage* message);
	void _HandleWheel(BMessage* message);
	bool _HandleShortcut(uint32 key, uint32 modifiers);
	void _Update();
	void _Present() const;
	void _MakeBuffer(int32 width, int32 height);
	void _StartPulse();
	void _StopPulse();
	// True when a view of the tree took the pulse.
	bool _PulseTree(BView* view);
	bool _NeedsPulse(BView* view) const;

	int32 fServerId = 0;
	std::string fTitle;
	window_type fType;
	uint32 fFlags;
	BRect fFrame;
	BView* fTop = nullptr;
	BView* fFocus = nullptr;
	BView* fMouseView = nullptr;
	BView* fLastMouseView = nullptr;
	BButton* fDefaultButton = nullptr;
	BMenuBar* fKeyMenuBar = nullptr;
	std::vector<BMenu*> fMenus;
	std::vector<Shortcut> fShortcuts;
	// Read by other threads (tests, the program's own) without the lock.
	std::atomic<int32> fShowLevel{1};
	std::atomic<bool> fActive{false};
	bool fRunning = false;
	std::atomic<bool> fClosing{false};
	DisplayServerRegion fInvalid;  // to draw
	DisplayServerRegion fDrawing;  // being drawn now
	bool fUpdatePosted = false;
	mutable DisplayServerRegion fDirty;	 // drawn, not yet presented
	cairo_surface_t* fSurface = nullptr;
	cairo_t* fCairo = nullptr;
	int32 fScale = 1;  // device pixels per window pixel, the server's choice
	float fMinWidth = 0, fMaxWidth = 32768, fMinHeight = 0, fMaxHeight = 32768;

	bigtime_t fPulseRate = 500000;
	std::thread fPulseThread;
	std::mutex fPulseThreadLock;  // guards fPulseThread: Show and Quit may race
	std::mutex fPulseLock;
	std::condition_variable fPulseWake;
	bool fPulseStop = false;
	// No view took the last pulse: none is posted until one may want it.
	// Set and cleared with the window locked, read by the pulse thread.
	bool fPulseResting = false;	 // under fPulseLock
};

#endif
