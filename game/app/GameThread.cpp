#include "app/NomlyApp.h"

#include "app/NomPrefs.h"
#include "data/GameGraphics.h"
#include "data/NomBitmap.h"
#include "engine/GameState.h"
#include "view/NomView.h"
#include "window/NomWindow.h"

#include <app/Messenger.h>

// The game thread: one frame each frame period while the game runs. The
// sleep is not shortened by the time a frame takes.
static int32
GameThreadMain(void* data)
{
	NomWindow* window = static_cast<NomWindow*>(data);
	// The window may quit while this thread sleeps: it is reached through a
	// messenger, which knows when it is gone.
	const BMessenger target(window);
	NomView* view = window->View();
	NomlyApp* app = static_cast<NomlyApp*>(be_app);
	const thread_id self = find_thread(nullptr);

	while (gGameState.gameRunning && app->GameThread() == self) {
		snooze(PrefsFramePeriod());
		if (!gGameState.gameRunning || app->GameThread() != self)
			break;
		if (!target.LockTarget())
			break;
		if (gGameState.gameRunning && app->GameThread() == self) {
			if (view->IsGetReady()) {
				if (gBackgroundWorld != nullptr && gBackgroundWorld->IsValid())
					view->GetReadyStep(2);
			} else if (!gGameState.paused)
				view->RunFrame();
		}
		window->Unlock();
	}
	return 0;
}


bool
NomlyApp::StartGameThread()
{
	const thread_id thread = spawn_thread(GameThreadMain, "Nomly_GameThread", 20,
		fGameWindow);
	if (thread <= 0)
		return false;
	fGameThread = thread;
	return resume_thread(thread) == B_OK;
}
