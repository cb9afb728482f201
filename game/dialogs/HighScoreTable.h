#ifndef GAME_DIALOGS_HIGHSCORETABLE_H
#define GAME_DIALOGS_HIGHSCORETABLE_H

#include "base/NomPrefs.h"

// The rules of the hall of fame's ten rows, best first.

// Inserts a final score: the first row whose score is strictly smaller takes
// it, the rows from there move down one and the last falls out. The new row
// keeps the name that was there (the name window replaces it). Returns the
// row, or -1 when the score does not rank (an equal score ranks below).
int16 InsertHighScore(HighScoreEntry* table, int32 score, int16 levels, int16 playMode,
	int32 when);

// Stores a player's name in a row: at most 31 characters and the terminator.
void SetHighScoreName(HighScoreEntry* row, const char* name);

// Which entry each row of a table holds during this run. An entry inserted
// through it gets a number of its own that moves down with its row, so the
// name typed for it later reaches that entry wherever newer ones pushed it,
// and no other; once it has fallen out of the table there is none to name.
class HighScoreIdentities {
public:
	// InsertHighScore, and the new entry's number in *identity (0 when the
	// score does not rank).
	int16 Insert(HighScoreEntry* table, int32 score, int16 levels, int16 playMode,
		int32 when, uint32* identity);
	// The row holding the entry, or -1.
	int16 RowOf(uint32 identity) const;

private:
	uint32 fRows[kHighScoreCount] = {};	 // 0: an entry from before this run
	uint32 fLast = 0;
};

// The identities of the settings record's hall of fame; used under
// PrefsLock(), like the table itself.
HighScoreIdentities& HallOfFameIdentities();

#endif
