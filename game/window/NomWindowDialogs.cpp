// The game window's three dialogs: each exists at most once; asking for one
// that is open brings it to the front.
#include "window/NomWindow.h"

#include "audio/MusicList.h"
#include "audio/NomSounds.h"
#include "base/NomPrefs.h"
#include "data/LevelList.h"
#include "dialogs/DialogLook.h"
#include "dialogs/MusicChoices.h"
#include "dialogs/NomHOFWindow.h"
#include "dialogs/NomLevelsWindow.h"
#include "dialogs/NomPrefsWindow.h"
#include "view/NomView.h"

#include <app/Message.h>

namespace {

// Collects what the preferences dialog needs to know about music. Until the sound set is ready the
// list of names stays empty and soundReady is false.
MusicChoices CurrentMusicChoices()
{
	MusicChoices choices;
	choices.soundReady = gSounds != nullptr && gSounds->IsReady();
	if (!choices.soundReady)
		return choices;
	const MusicList& musics = gSounds->Musics();
	for (int16 i = 0; i < musics.Count(); i++) {
		const MusicEntry* entry = musics.At(i);
		// A music without a name still adds an entry, so place i in names remains music i.
		choices.names.push_back(entry != nullptr && entry->ref.name != nullptr ? entry->ref.name : "");
	}
	return choices;
}

}  // namespace

BPoint NomWindow::DialogPosition() const
{
	// The window's frame is in screen coordinates, as a new dialog's position must be.
	BPoint origin = Frame().LeftTop();
	return BPoint(origin.x + kDialogOffset, origin.y + kDialogOffset);
}

void NomWindow::OpenPreferences()
{
	if (fPrefsWindow.Activate())
		return;
	NomPrefsWindow* window = new NomPrefsWindow(DialogPosition(), CurrentMusicChoices(),
		BMessenger(this));
	// The slot is filled before Show starts the dialog's own thread, from which it may close
	// again.
	fPrefsWindow.Set(window);
	window->Show();
}

void NomWindow::OpenLevels()
{
	if (fLevelsWindow.Activate())
		return;
	NomLevelsWindow* window = new NomLevelsWindow(DialogPosition(), &gLevelList,
		BMessenger(this));
	fLevelsWindow.Set(window);
	window->Show();
}

void NomWindow::LevelsClosed(BMessage* message)
{
	// The slot is emptied however the dialog was closed; the choice below counts only with "apply"
	// true and both numbers present.
	fLevelsWindow.Clear();
	bool apply;
	int16 file;
	int16 level;
	if (message->FindBool("apply", &apply) != B_OK || !apply
		|| message->FindInt16("file", &file) != B_OK
		|| message->FindInt16("level", &level) != B_OK)
		return;
	gLevelList.SetStartingLevel(file, level);
	MarkPlayMode(PLAY_MODE_LINEAR);
}

void NomWindow::OpenHallOfFame()
{
	if (fHOFWindow.Activate())
		return;
	NomHOFWindow* window = new NomHOFWindow(DialogPosition(), fLastHallRow, BMessenger(this));
	fHOFWindow.Set(window);
	window->Show();
	if (gSounds != nullptr)
		gSounds->HallOfFameOpened();
}

void NomWindow::HallOfFameClosed()
{
	// A second closing message finds the slot empty, so the sound set is told only once.
	if (fHOFWindow.IsEmpty())
		return;
	if (gSounds != nullptr)
		gSounds->HallOfFameClosed(fView->IsGameShown());
	fHOFWindow.Clear();
}

void NomWindow::HighScoreNamed(BMessage* message)
{
	int16 row;
	if (message->FindInt16("row", &row) != B_OK)
		return;
	// The dialog runs in its own thread, so the row and the refresh go through WithLocked
	// together.
	fHOFWindow.WithLocked([row](NomHOFWindow* window) {
		window->SetMarkedRow(row);
		window->Refresh();
	});
}
