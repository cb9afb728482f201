#ifndef GAME_DIALOGS_NOMSCOREWINDOW_H
#define GAME_DIALOGS_NOMSCOREWINDOW_H

#include "base/NomPrefs.h"

#include <app/Messenger.h>
#include <interface/Window.h>

class BTextControl;

enum {
	// To the game window once an entry has its name: "row" (int16), the row
	// it is in by then.
	MSG_HIGH_SCORE_NAMED = 'hsNm'
};

// "Enter Your Name": asks for the name of an entry just inserted in the
// hall of fame and stores it in that entry when it closes, in whatever row
// later entries have moved it to (HallOfFameIdentities).
class NomScoreWindow : public BWindow {
public:
	NomScoreWindow(BPoint topLeft, uint32 entry, BMessenger owner);

	bool QuitRequested() override;

private:
	uint32 fEntry;
	BMessenger fOwner;
	BTextControl* fNameField;
};

// Offers a final score to the hall of fame. A score that ranks is inserted
// at once, with the game's completed levels, the current play mode and the
// time, and the name window opens for it; *latestRow becomes its row.
// Returns false when the score does not rank.
bool OfferHighScore(int32 score, int16 levelsCompleted, BPoint topLeft, BMessenger owner,
	int16* latestRow);

#endif
