#include "app/NomlyApp.h"

#include "app/NomPrefs.h"
#include "data/GameGraphics.h"
#include "data/NomBitmap.h"
#include "engine/GameState.h"
#include "view/NomView.h"
#include "window/NomWindow.h"

#include <app/Messenger.h>

#include <memory>
#include <new>

namespace {

// What the game thread is started with. The messenger is made by the window's
// own thread, while the window surely exists: the window may quit while the
// game thread sleeps, and the messenger knows when it is gone.
struct GameThreadStart {
	BMessenger target;
	NomWindow* window;
};

}	// namespace

// The game thread: one frame each frame period while the game runs. The
// sleep is not shortened by the time a frame takes.
static int32
GameThreadMain(void* data)
{
	std::unique_ptr<GameThreadStart> start(static_cast<GameThreadStart*>(data));
	NomlyApp* app = static_cast<NomlyApp*>(be_app);
	const thread_id self = find_thread(nullptr);

	while (gGameState.gameRunning && app->GameThread() == self) {
		snooze(PrefsFramePeriod());
		if (!gGameState.gameRunning || app->GameThread() != self)
			break;
		if (!start->target.LockTarget())
			break;
		NomView* view = start->window->View();
		if (gGameState.gameRunning && app->GameThread() == self) {
			if (view->IsGetReady()) {
				if (gBackgroundWorld != nullptr && gBackgroundWorld->IsValid())
					view->GetReadyStep(2);
			} else if (!gGameState.paused)
				view->RunFrame();
		}
		start->window->Unlock();
	}
	return 0;
}


bool
NomlyApp::StartGameThread()
{
	auto* start = new(std::nothrow) GameThreadStart{BMessenger(fGameWindow), fGameWindow};
	if (start == nullptr)
		return false;
	const thread_id thread = spawn_thread(GameThreadMain, "Nomly_GameThread", 20, start);
	if (thread <= 0) {
		delete start;
		return false;
	}
	fGameThread = thread;
	return resume_thread(thread) == B_OK;
}
