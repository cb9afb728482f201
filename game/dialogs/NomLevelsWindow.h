#ifndef GAME_DIALOGS_NOMLEVELSWINDOW_H
#define GAME_DIALOGS_NOMLEVELSWINDOW_H

#include "app/NomPrefs.h"

#include <interface/Window.h>

class BPopUpMenu;
class LevelList;

enum {
	MSG_LEVELS_CANCEL = 'cnLW',
	MSG_LEVEL_FILE_CHOSEN = 'lpSe',
	MSG_LEVEL_NUMBER_CHOSEN = 'lnSe'
};

// Where linear play starts: a level file of the list and a level in it.
// "Okay" or the close box store the choice in the settings, make it the
// game's starting level and switch the owner's play mode to linear;
// "Cancel" changes nothing. Tells owner 'rmLW' when it closes.
class NomLevelsWindow : public BWindow {
public:
	NomLevelsWindow(BPoint topLeft, LevelList* levels, BWindow* owner);

	void MessageReceived(BMessage* message) override;
	bool QuitRequested() override;

	int16 ChosenLevel() const { return fChosenLevel; }
	const char* ChosenFile() const { return fChosenFile; }

private:
	void FillNumbers(int16 file);
	void ChooseFile(int32 index);
	void Apply();

	LevelList* fLevels;
	BWindow* fOwner;
	bool fApply;
	int16 fChosenLevel;
	char fChosenFile[kPrefsNameLength];
	BPopUpMenu* fFilesMenu;
	BPopUpMenu* fNumbersMenu;
};

#endif
