#ifndef PLATFORM_SERVER_DISPLAYSERVERWINDOWSTACK_H
#define PLATFORM_SERVER_DISPLAYSERVERWINDOWSTACK_H

#include <server/DisplayServerWindow.h>

#include <functional>
#include <map>
#include <vector>

// The display server's windows: their records, their order front to back,
// the active one, and the modal windows that keep input from others. Under
// the server's lock policy (DisplayServer.h): called only with that lock
// held. Activation goes to the windows' sinks as it happens; the windows
// whose look changed are added to changed, for the backend to hear of once
// the lock is released.
class DisplayServerWindowStack {
public:
	DisplayServerWindow* Find(int32 id);
	const DisplayServerWindow* Find(int32 id) const;
	// A new hidden window, frontmost, white.
	DisplayServerWindow& Add(DisplayServerEventSink* sink, BRect frame, const char* title,
		bool modal);
	// False when there was no such window.
	bool Remove(int32 id, std::vector<int32>* changed);
	// False when the window is gone or was so already. A window shown comes
	// to the front, unless a modal window blocks it: then that one does.
	bool SetVisible(int32 id, bool visible, std::vector<int32>* changed);
	// The shown window id, or the modal window blocking it, to the front and active.
	void Activate(int32 id, std::vector<int32>* changed);
	// Window id to the front and active, told to the backend even if it was.
	void Raise(int32 id, std::vector<int32>* changed);
	// The program lost the desktop's focus: the active window hears it.
	void DesktopFocusLeft();
	int32 Active() const { return fActive; }
	bool Focused() const { return fFocused; }
	// The shown modal window that keeps input from window id, or 0.
	int32 ModalBlocking(int32 id) const;

	void ForEachFrontToBack(const std::function<void(DisplayServerWindow&)>& f);
	void ForEachById(const std::function<void(DisplayServerWindow&)>& f);
	static void Send(DisplayServerWindow& window, const DisplayServerEvent& event);

private:
	void MakeActive(int32 id, std::vector<int32>* changed);
	void ActivateNext(std::vector<int32>* changed);
	void ToFront(int32 id);
	static bool Blocks(const DisplayServerWindow& modal, const DisplayServerWindow& w);

	std::map<int32, DisplayServerWindow> fWindows;
	std::vector<int32> fOrder;	// front to back
	int32 fNextId = 1;
	int32 fActive = 0;
	bool fFocused = true;  // the program has the desktop's focus
	uint64 fModalShows = 0;
};

#endif
