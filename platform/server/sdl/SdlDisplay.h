#ifndef PLATFORM_SERVER_SDL_SDLDISPLAY_H
#define PLATFORM_SERVER_SDL_SDLDISPLAY_H

#include <server/DisplayServerBackend.h>
#include <server/DisplayServerDensity.h>
#include <server/DisplayServerIdentity.h>
#include <server/DisplayServerPlacement.h>
#include <server/DisplayServerRegion.h>
#include <server/sdl/SdlEventWait.h>
#include <server/sdl/SdlGameControllers.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

// Real windows on the desktop. One thread owns SDL: it creates the windows,
// pumps the events into the server and presents what the server holds.
// Other threads only queue work for it.
class SdlDisplay : public DisplayServerBackend {
public:
	static std::unique_ptr<SdlDisplay> Open(std::string* error);
	~SdlDisplay() override;

	const char* Name() const override { return "sdl"; }
	BRect ScreenFrame() const override;
	color_space ScreenColorSpace() const override;
	double ZoomFor(int32 width, int32 height) const override;

	void WindowAdded(int32 id) override;
	void WindowRemoved(int32 id) override;
	void WindowChanged(int32 id) override;
	void WindowPresented(int32 id) override;
	void LayerChanged(int32 id, int32 layerId) override;
	void LayerRemoved(int32 id, int32 layerId) override;
	void TextCaretMoved(int32 id) override;
	BRect ScreenInWindow(int32 id, BRect frame) const override;
	void Beep() override;
	void SetCursorVisible(bool visible) override;
	void SetCursorShape(DisplayCursor shape) override;
	bool SetClipboardText(const std::string& text) override;
	bool GetClipboardText(std::string* text) override;

private:
	struct Window {
		SDL_Window* window = nullptr;
		// The window's own surface (no GPU needed); SDL replaces it when the
		// window is resized, so it is asked for again then.
		SDL_Surface* surface = nullptr;
		// A 32-bit copy composed first when the surface has another format.
		SDL_Surface* staging = nullptr;
		int32 width = 0;
		int32 height = 0;
		int32 scale = 1;  // the whole scale it draws at
		double zoom = 1;  // of its own desktop window
		bool shown = false;
		bool active = false;
		bool placed = false;  // moved to `position` since it was made
		BPoint position;
		bool changed = false;			   // the server holds changes to show
		bool whole = false;				   // show everything (shown, exposed, resized)
		DisplayServerPlacement placement;  // where the picture lies on the window
		int restoreX = 0;				   // the window's place before it filled the screen
		int restoreY = 0;
		// The window composed at the scale it draws at, filtered from when
		// the picture lies between whole scales.
		std::vector<uint32> picture;
	};
	// A layer that sticks out of its window, shown as a borderless window
	// of its own above it (an override-redirect pop-up on X).
	struct Popup {
		SDL_Window* window = nullptr;
		int32 owner = 0;
		int32 layer = 0;
		int32 drawnAt = 1;	// device pixels per layer pixel, as it was drawn
		BPoint origin;		// the layer's place in its window
		int32 width = 0;	// the layer's size
		int32 height = 0;
		// Where the layer's pixels lie on the pop-up: at its window's zoom.
		DisplayServerPlacement placement;
	};
	// Where a window's content is on the screen, in screen pixels.
	struct Origin {
		int x = 0;
		int y = 0;
		double zoom = 1;  // output pixels per window pixel
	};

	SdlDisplay() = default;
	// Runs the SDL thread; false at once when SDL cannot start.
	bool Run(std::string* error);
	void IntroduceProgram();
	void Queue(std::function<void()> work);
	// Runs work on the SDL thread and waits for it, a bounded time: false
	// when the thread did not get to it (it is shutting down).
	bool RunOnSdlThread(std::function<void()> work);
	void RunQueue();
	// How long the SDL thread may sleep: until the next thing it must do by
	// itself, -1 for as long as nothing happens.
	int SleepLimit();
	void LookAgainAfterTheDesktop();
	void HandleEvent(const SDL_Event& event);
	void HandleWindowEvent(const SDL_WindowEvent& event);
	void FocusGained(int32 id);
	void CheckFocusLeft();
	bool IsOurs(SDL_Window* window) const;
	void HandleKey(const SDL_KeyboardEvent& key);
	void HandleText(const SDL_TextInputEvent& text);
	void FlushPendingKey(const char* text);
	// Tells the input method where the window's caret is on the screen.
	void PlaceTextInput(int32 id);
	void PlaceWindow(Window& w, BRect frame);
	void SetModalParent(int32 id, Window& w);
	// Window manager hints (SdlDisplayWindowManager.cpp).
	void TellWindowManager(int32 id, Window& w);
	SDL_Window* OwnerWindow(int32 id, int32 over) const;
	void CreateWindow(int32 id);
	void UpdateWindow(int32 id);
	void TakePresentsDue();
	void PresentWindows();
	void ResizeToOwnPlacement(int32 id, Window& w);
	void ApplyPlacement(int32 id, Window& w, const DisplayServerPlacement& placement);
	void PresentWindow(int32 id, Window& w);
	bool ComposeSharp(int32 id, Window& w, SDL_Surface* target, bool whole);
	bool ComposeFiltered(int32 id, Window& w, SDL_Surface* target, bool whole);
	bool GetSurface(Window& w);
	void DropSurface(Window& w);
	void DestroyWindow(Window& w);
	// Pop-ups (SdlDisplayPopups.cpp).
	void ShowPopup(int32 id, int32 layerId);
	void HidePopup(int32 id, int32 layerId);
	void HidePopupsOf(int32 id);
	void DrawPopup(Popup& popup, const std::vector<uint32>& pixels);
	// Fills the pop-up's surface from the layer's pixels at their own scale.
	static void ScalePopup(const Popup& popup, SDL_Surface* source, SDL_Surface* target);
	void RememberOrigin(int32 id);
	// Input over a pop-up goes to its window; true when the event was one.
	bool HandlePopupEvent(const SDL_Event& event);
	void PlayBeep();
	void EndBeep();
	void StartControllersOnceShown();
	int32 IdFor(uint32 sdlId) const;
	static uint32 ButtonsFrom(uint32 sdlState);

	std::thread fThread;
	std::mutex fQueueLock;
	std::vector<std::function<void()>> fQueue;
	std::vector<int32> fPresentsDue;  // windows with changes to show
	SdlEventWait fEvents;
	bool fQuit = false;
	BRect fScreen;
	color_space fSpace = B_RGB32;
	DisplayServerDensity fDensity;	// written before the SDL thread says it is up
	// Written on the SDL thread, read by the server's callers.
	mutable std::mutex fOriginLock;
	std::map<int32, Origin> fOrigins;
	// SDL thread only:
	std::map<int32, Window> fWindows;
	std::map<std::pair<int32, int32>, Popup> fPopups;  // by window and layer
	std::vector<int32> fDue;						   // fPresentsDue taken, storage kept
	DisplayServerRegion fComposed;
	std::vector<SDL_Rect> fUpdateRects;
	int32 fPendingKey = 0;
	int32 fPendingWindow = 0;
	bool fPendingRepeat = false;
	// The last key press held Alt or Ctrl: the text it makes is no typing.
	bool fCommandKeyDown = false;
	uint32 fFocusLostAt = 0;  // SDL ticks, 0 while one of ours has the focus
	uint32 fLookAgainAt = 0;  // SDL ticks of a pump the desktop's events need, 0 for none
	SDL_Cursor* fCursor = nullptr;
	SDL_AudioDeviceID fBeepDevice = 0;
	uint32 fBeepEnd = 0;  // SDL ticks when the beep device may close, 0 for none
	DisplayServerIdentity fIdentity;
	SDL_Surface* fIcon = nullptr;  // over fIdentity.icon
	SdlGameControllers fControllers;
	bool fControllersStarted = false;
};

#endif
