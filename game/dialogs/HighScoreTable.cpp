/*
 * Keeps a fixed-size score table sorted from best to worst and tracks which entry sits in which
 * row. Insert() changes the table through InsertHighScore(), then shifts fRows the same way. The
 * two stay in step only while insertions go through it.
 */
#include "dialogs/HighScoreTable.h"

#include <cstring>

int16 InsertHighScore(HighScoreEntry* table, int32 score, int16 levels, int16 playMode,
	int32 when)
{
	int16 row = 0;
	// Against rows of 90, 70, 70 and 50, a new 70 gets row 3.
	while (row < kHighScoreCount && table[row].score >= score)
		row++;
	if (row == kHighScoreCount)
		return -1;

	// Runs from the bottom up so that each row is copied down before it is overwritten.
	for (int32 j = kHighScoreCount - 1; j > row; j--) {
		table[j].score = table[j - 1].score;
		table[j].when = table[j - 1].when;
		table[j].levels = table[j - 1].levels;
		table[j].playMode = table[j - 1].playMode;
		memcpy(table[j].name, table[j - 1].name, sizeof(table[j].name));
	}
	table[row].score = score;
	table[row].when = when;
	table[row].levels = levels;
	table[row].playMode = playMode;
	return row;
}

void SetHighScoreName(HighScoreEntry* row, const char* name)
{
	strncpy(row->name, name, sizeof(row->name) - 1);
	row->name[sizeof(row->name) - 1] = '\0';
}

int16 HighScoreIdentities::Insert(HighScoreEntry* table, int32 score, int16 levels,
	int16 playMode, int32 when, uint32* identity)
{
	*identity = 0;
	const int16 row = InsertHighScore(table, score, levels, playMode, when);
	if (row < 0)
		return row;
	for (int32 j = kHighScoreCount - 1; j > row; j--)
		fRows[j] = fRows[j - 1];
	// Numbers are never reused, so a stale one finds nothing.
	*identity = fRows[row] = ++fLast;
	return row;
}

int16 HighScoreIdentities::RowOf(uint32 identity) const
{
	// 0 marks rows that have no number, so it must never match.
	for (int16 row = 0; identity != 0 && row < kHighScoreCount; row++) {
		if (fRows[row] == identity)
			return row;
	}
	return -1;
}

HighScoreIdentities& HallOfFameIdentities()
{
	static HighScoreIdentities identities;
	return identities;
}
