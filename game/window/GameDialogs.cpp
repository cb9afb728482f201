// The game window's three dialogs: each exists at most once; asking for one
// that is open brings it to the front.
#include "window/NomWindow.h"

#include "audio/MusicEntry.h"
#include "audio/NomSounds.h"
#include "data/LevelList.h"
#include "dialogs/DialogLook.h"
#include "dialogs/MusicChoices.h"
#include "dialogs/NomHOFWindow.h"
#include "dialogs/NomLevelsWindow.h"
#include "dialogs/NomPrefsWindow.h"
#include "engine/GameState.h"

#include <app/Message.h>
#include <app/Messenger.h>

namespace {

MusicChoices CurrentMusicChoices()
{
	MusicChoices choices;
	choices.soundReady = gSounds != nullptr && gSounds->IsReady();
	if (!choices.soundReady)
		return choices;
	for (int16 i = 0; i < gSounds->CountMusics(); i++) {
		const MusicEntry* entry = gSounds->MusicAt(i);
		choices.names.push_back(entry != nullptr && entry->ref.name != nullptr ? entry->ref.name : "");
	}
	return choices;
}

void BringToFront(BWindow* window)
{
	// The dialog may have just closed itself, its closing message still on
	// the way: it is reached through a messenger, which knows when it is gone.
	BMessenger dialog(window);
	if (dialog.LockTargetWithTimeout(100000) != B_OK)
		return;
	if (!window->IsActive())
		window->Activate();
	window->Unlock();
}

}	// namespace

BPoint NomWindow::DialogPosition() const
{
	BPoint origin = Frame().LeftTop();
	return BPoint(origin.x + kDialogOffset, origin.y + kDialogOffset);
}

void NomWindow::OpenPreferences()
{
	if (fPrefsWindow != nullptr) {
		BringToFront(fPrefsWindow);
		return;
	}
	fPrefsWindow = new NomPrefsWindow(DialogPosition(), CurrentMusicChoices(),
		BMessenger(this));
	fPrefsWindow->Show();
}

void NomWindow::OpenLevels()
{
	if (fLevelsWindow != nullptr) {
		BringToFront(fLevelsWindow);
		return;
	}
	fLevelsWindow = new NomLevelsWindow(DialogPosition(), &gLevelList, this);
	fLevelsWindow->Show();
}

void NomWindow::OpenHallOfFame()
{
	if (fHOFWindow != nullptr) {
		BringToFront(fHOFWindow);
		return;
	}
	fHOFWindow = new NomHOFWindow(DialogPosition(), fLastHallRow, BMessenger(this));
	fHOFWindow->Show();
	if (gSounds != nullptr)
		gSounds->HallOfFameOpened();
}

void NomWindow::HallOfFameClosed()
{
	if (fHOFWindow == nullptr)
		return;
	if (gSounds != nullptr)
		gSounds->HallOfFameClosed(gGameState.gameRunning);
	fHOFWindow = nullptr;
}

void NomWindow::HighScoreNamed(BMessage* message)
{
	int16 row;
	if (fHOFWindow == nullptr || message->FindInt16("row", &row) != B_OK)
		return;
	if (fHOFWindow->Lock()) {
		fHOFWindow->SetMarkedRow(row);
		fHOFWindow->Refresh();
		fHOFWindow->Unlock();
	}
}
