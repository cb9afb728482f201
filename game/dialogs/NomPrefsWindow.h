#ifndef GAME_DIALOGS_NOMPREFSWINDOW_H
#define GAME_DIALOGS_NOMPREFSWINDOW_H

#include "base/NomPrefs.h"
#include "dialogs/MusicChoices.h"

#include <app/Messenger.h>
#include <interface/Window.h>

class BMenuField;
class BPopUpMenu;
class BRadioButton;

enum {
	MSG_PREFS_CANCEL = 'cnPr',
	MSG_MUSIC_MODE_NONE = 'mmNo',
	MSG_MUSIC_MODE_RANDOM = 'mmRa',
	MSG_MUSIC_MODE_SELECTED = 'mmSe',
	MSG_MENUS_MUSIC = 'mMSe',
	MSG_GAME_MUSIC = 'gMSe',
	MSG_SCORES_MUSIC = 'hMSe'
};

// The keys, the game speed and the music choices, edited on a copy of the
// settings that "Okay" or the close box writes back and "Cancel" forgets.
// Tells owner 'rmPr' when it closes.
class NomPrefsWindow : public BWindow {
public:
	NomPrefsWindow(BPoint topLeft, const MusicChoices& music, BMessenger owner);

	void MessageReceived(BMessage* message) override;
	bool QuitRequested() override;

	const NomPrefs& Working() const { return fWorking; }

private:
	void BuildKeys(BView* parent, BRect frame);
	void BuildSpeed(BView* parent, BRect frame);
	void BuildMusic(BView* parent, BRect frame);
	BMenuField* AddMusicField(BView* parent, BRect frame, const char* label, uint32 what,
		const char* current, BPopUpMenu** menu);
	void SetMusicMode(int16 mode);
	void ChooseMusic(BMessage* message, char* name);
	void ApplyToSettings();

	NomPrefs fWorking;
	MusicChoices fMusic;
	BMessenger fOwner;
	bool fApply;
	BMenuField* fMusicFields[3];
};

#endif
