#ifndef GAME_WINDOW_GAMETHREAD_H
#define GAME_WINDOW_GAMETHREAD_H

#include <app/Messenger.h>
#include <kernel/OS.h>

#include <atomic>

class NomWindow;

// The game thread "Nomly_GameThread": one frame of the game window each frame
// period while the game runs, with the window locked. The window's thread
// starts one for each game; only the latest one started keeps running, so a
// thread of an earlier game ends at its next check.
class GameThread {
public:
	// Spawns and resumes a game thread for window; false when it cannot be
	// started. Called by the window's own thread, while the window surely
	// exists.
	static bool Start(NomWindow* window);

private:
	explicit GameThread(NomWindow* window);

	static int32 Main(void* data);
	void Run();
	bool IsLatest() const;

	// The window may quit while the thread sleeps; the messenger knows when
	// it is gone.
	BMessenger fTarget;
	NomWindow* fWindow;
	thread_id fSelf;

	// The latest thread started: written by the window's thread, read by
	// every game thread.
	static std::atomic<thread_id> sLatest;
};

#endif
