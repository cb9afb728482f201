#ifndef GAME_DIALOGS_HIGHSCORETABLE_H
#define GAME_DIALOGS_HIGHSCORETABLE_H

#include "app/NomPrefs.h"

// The rules of the hall of fame's ten rows, best first.

// Inserts a final score: the first row whose score is strictly smaller takes
// it, the rows from there move down one and the last falls out. The new row
// keeps the name that was there (the name window replaces it). Returns the
// row, or -1 when the score does not rank (an equal score ranks below).
int16 InsertHighScore(HighScoreEntry* table, int32 score, int16 levels, int16 playMode,
	int32 when);

// Stores a player's name in a row: at most 31 characters and the terminator.
void SetHighScoreName(HighScoreEntry* row, const char* name);

#endif
