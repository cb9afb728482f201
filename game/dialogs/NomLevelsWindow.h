#ifndef GAME_DIALOGS_NOMLEVELSWINDOW_H
#define GAME_DIALOGS_NOMLEVELSWINDOW_H

#include "base/NomPrefs.h"

#include <app/Messenger.h>
#include <interface/Window.h>

class BPopUpMenu;
class LevelList;

enum {
	MSG_LEVELS_CANCEL = 'cnLW',
	MSG_LEVEL_FILE_CHOSEN = 'lpSe',
	MSG_LEVEL_NUMBER_CHOSEN = 'lnSe'
};

// Where linear play starts: a level file of the list and a level in it.
// "Okay" or the close box store the choice and linear play in the settings;
// "Cancel" changes nothing. Tells owner 'rmLW' when it closes, with "apply"
// (bool) and the chosen "file" and "level" (int16) for the owner to make
// the game's starting level and to mark linear play in its menu.
class NomLevelsWindow : public BWindow {
public:
	NomLevelsWindow(BPoint topLeft, const LevelList* levels, BMessenger owner);

	void MessageReceived(BMessage* message) override;
	bool QuitRequested() override;

	int16 ChosenLevel() const { return fChosenLevel; }
	const char* ChosenFile() const { return fChosenFile; }

private:
	void FillNumbers(int16 file);
	void ChooseFile(int32 index);
	void StoreInSettings();

	const LevelList* fLevels;
	BMessenger fOwner;
	bool fApply;
	int16 fChosenLevel;
	char fChosenFile[kPrefsNameLength];
	BPopUpMenu* fFilesMenu;
	BPopUpMenu* fNumbersMenu;
};

#endif
