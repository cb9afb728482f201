#ifndef GAME_DIALOGS_NOMSCOREWINDOW_H
#define GAME_DIALOGS_NOMSCOREWINDOW_H

#include "app/NomPrefs.h"

#include <app/Messenger.h>
#include <interface/Window.h>

class BTextControl;

enum {
	// To the game window once a row has its name: "row" (int16).
	MSG_HIGH_SCORE_NAMED = 'hsNm'
};

// "Enter Your Name": asks for the name of a row just inserted in the hall
// of fame and stores it there when it closes.
class NomScoreWindow : public BWindow {
public:
	NomScoreWindow(BPoint topLeft, HighScoreEntry* row, int16 rowIndex, BMessenger owner);

	bool QuitRequested() override;

private:
	HighScoreEntry* fRow;
	int16 fRowIndex;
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
