/*
 * Runs the turns of a game in a thread of its own, which sleeps unlocked and plays each turn with
 * the window locked. Start publishes the new thread's id in sLatest, and Run leaves its loop once
 * the game stops, the window is gone or another id stands there.
 */
#include "window/GameThread.h"

#include "engine/GameState.h"
#include "window/NomWindow.h"

#include <memory>
#include <new>

std::atomic<thread_id> GameThread::sLatest(0);


GameThread::GameThread(NomWindow* window)
	: fTarget(window),
	  fWindow(window),
	  fSelf(-1)
{
}


bool GameThread::Start(NomWindow* window)
{
	auto* thread = new (std::nothrow) GameThread(window);
	if (thread == nullptr)
		return false;
	const thread_id id = spawn_thread(Main, "Nomly_GameThread", 20, thread);
	if (id <= 0) {
		delete thread;
		return false;
	}
	// A spawned thread waits until it is resumed, so its id is in place before its first IsLatest
	// check.
	sLatest = id;
	return resume_thread(id) == B_OK;
}


int32 GameThread::Main(void* data)
{
	// The thread owns its object from here and deletes it on return.
	std::unique_ptr<GameThread> thread(static_cast<GameThread*>(data));
	thread->fSelf = find_thread(nullptr);
	thread->Run();
	return 0;
}


bool GameThread::IsLatest() const
{
	return sLatest == fSelf;
}


// The sleep is not shortened by the time a frame takes. Each sleep's length
// is taken with the window locked, before the sleep.
void GameThread::Run()
{
	if (!fTarget.LockTarget())
		return;
	bigtime_t sleep = fWindow->TurnSleep();
	fWindow->Unlock();
	while (gGameState.gameRunning && IsLatest()) {
		snooze(sleep);
		if (!gGameState.gameRunning || !IsLatest())
			break;
		if (!fTarget.LockTarget())
			break;
		// The game may have ended or been replaced during the wait for the lock.
		if (gGameState.gameRunning && IsLatest()) {
			fWindow->RunTurn(sleep);
			sleep = fWindow->TurnSleep();
		}
		fWindow->Unlock();
	}
}
