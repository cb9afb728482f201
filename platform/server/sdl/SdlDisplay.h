#ifndef PLATFORM_SERVER_SDL_SDLDISPLAY_H
#define PLATFORM_SERVER_SDL_SDLDISPLAY_H

#include <server/DisplayServerBackend.h>
#include <server/DisplayServerIdentity.h>
#include <server/DisplayServerPlacement.h>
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
	int32 ScaleFor(int32 width, int32 height) const override;

	void WindowAdded(int32 id) override;
	void WindowRemoved(int32 id) override;
	void WindowChanged(int32 id) override;
	void WindowPresented(int32 id, BRect dirty) override;
	void Beep() override;
	void SetCursorVisible(bool visible) override;
	bool SetClipboardText(const std::string& text) override;
	bool GetClipboardText(std::string* text) override;

private:
	struct Window {
		SDL_Window* window = nullptr;
		SDL_Renderer* renderer = nullptr;
		SDL_Texture* texture = nullptr;
		int32 width = 0;
		int32 height = 0;
		int32 scale = 1;
		bool shown = false;
		bool active = false;
		BRect dirty;
		DisplayServerPlacement placement;	// where the picture lies on the window
		int restoreX = 0;		// the window's place before it filled the screen
		int restoreY = 0;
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
	void HandleEvent(const SDL_Event& event);
	void HandleKey(const SDL_KeyboardEvent& key);
	void FlushPendingKey(const char* text);
	void CreateWindow(int32 id);
	void UpdateWindow(int32 id);
	void ApplyPlacement(Window& w, const DisplayServerPlacement& placement);
	void PresentWindow(int32 id, Window& w);
	void PlayBeep();
	int32 IdFor(uint32 sdlId) const;

	std::thread fThread;
	std::mutex fQueueLock;
	std::vector<std::function<void()>> fQueue;
	uint32 fWakeEvent = 0;
	bool fQuit = false;
	BRect fScreen;
	color_space fSpace = B_RGB32;
	// SDL thread only:
	std::map<int32, Window> fWindows;
	int32 fPendingKey = 0;
	bool fPendingRepeat = false;
	SDL_AudioDeviceID fBeepDevice = 0;
	DisplayServerIdentity fIdentity;
	SDL_Surface* fIcon = nullptr;	// over fIdentity.icon
	SdlGameControllers fControllers;
};

#endif
