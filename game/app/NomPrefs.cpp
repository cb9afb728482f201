/*
 * Creates, loads, repairs and saves the preferences record, which is stored on disk as the plain
 * memory image of NomPrefs. ReadPrefsFile and DefaultPrefs hand a new record to the caller, who
 * owns it until it is installed as gPrefs. From then on PrefsLock guards the shared record, as
 * PrefsFramePeriod shows.
 */
#include "app/NomPrefs.h"

#include <storage/File.h>
#include <support/Autolock.h>
#include <support/Locker.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

NomPrefs* gPrefs = nullptr;

// 30 frames a second.
static const bigtime_t kDefaultFramePeriod = 33333;

// The lock is created on the first call, so it doesn't depend on the order in which global objects
// are constructed.
BLocker&
PrefsLock()
{
	static BLocker lock("Nomly_Prefs");
	return lock;
}


void
DefaultHighScores(HighScoreEntry* table)
{
	const int32 now = int32(time(nullptr));
	for (int32 i = kHighScoreCount - 1; i >= 0; i--) {
		HighScoreEntry& row = table[i];
		memset(&row, 0, sizeof(row));
		strcpy(row.name, "Zentrova\xE2\x80\xA6");
		// The last row gets 1000 points and each row above it 1000 more, so row 0 holds the
		// highest score, which StartUp takes as the top score.
		row.score = (kHighScoreCount - i) * 1000;
		row.levels = 1;
		row.playMode = PLAY_MODE_LINEAR;
		row.when = now;
	}
}


NomPrefs*
DefaultPrefs()
{
	NomPrefs* prefs = new(std::nothrow) NomPrefs;
	if (prefs == nullptr)
		return nullptr;
	// Clears padding and unset fields as well, since WritePrefsFile writes every byte of the
	// record.
	memset(prefs, 0, sizeof(*prefs));

	const int16 chars[NOM_KEY_COUNT] = { 28, 29, 31, 30, 32 };
	const int32 codes[NOM_KEY_COUNT] = { 97, 99, 98, 87, 94 };
	for (int32 i = 0; i < NOM_KEY_COUNT; i++) {
		prefs->keyChars[i] = chars[i];
		prefs->keyCodes[i] = codes[i];
	}
	prefs->spare = 1.0f;
	prefs->framePeriod = kDefaultFramePeriod;
	prefs->musicMode = MUSIC_MODE_SELECTED;
	prefs->playMode = PLAY_MODE_LINEAR;
	prefs->wakaWaka = 1;
	prefs->soundsInGame = 1;
	prefs->musicInGame = 0;
	prefs->musicCycle = MUSIC_CYCLE_IN_MENUS;
	prefs->startLevel = 0;
	strcpy(prefs->startFile, "Nom Levels");
	strcpy(prefs->menuMusic, "Maze Parade.xm");
	strcpy(prefs->gameMusic, "Corridor Chase.s3m");
	strcpy(prefs->scoresMusic, "Hall Of Fame.mod");
	DefaultHighScores(prefs->highScores);
	return prefs;
}


NomPrefs*
ReadPrefsFile(const char* path)
{
	BFile file(path, B_READ_ONLY);
	if (file.InitCheck() != B_OK)
		return nullptr;

	NomPrefs* prefs = new(std::nothrow) NomPrefs;
	if (prefs == nullptr)
		return nullptr;
	// A file shorter than the record is refused, and the caller falls back to the defaults. Extra
	// bytes at the end are ignored.
	if (file.Read(prefs, sizeof(*prefs)) != ssize_t(sizeof(*prefs))) {
		delete prefs;
		return nullptr;
	}
	MakePrefsSafe(prefs);
	return prefs;
}


status_t
WritePrefsFile(const char* path, const NomPrefs& prefs)
{
	BFile file(path, B_WRITE_ONLY | B_CREATE_FILE | B_ERASE_FILE);
	status_t status = file.InitCheck();
	if (status != B_OK)
		return status;
	if (file.Write(&prefs, sizeof(prefs)) != ssize_t(sizeof(prefs)))
		return B_IO_ERROR;
	return B_OK;
}


static void
TerminateText(char* text, size_t size)
{
	text[size - 1] = '\0';
}


// Works in place on data that may hold arbitrary bytes. Each text loses at most its last byte, and
// running it again changes nothing.
void
MakePrefsSafe(NomPrefs* prefs)
{
	TerminateText(prefs->startFile, sizeof(prefs->startFile));
	TerminateText(prefs->menuMusic, sizeof(prefs->menuMusic));
	TerminateText(prefs->gameMusic, sizeof(prefs->gameMusic));
	TerminateText(prefs->scoresMusic, sizeof(prefs->scoresMusic));
	for (HighScoreEntry& row : prefs->highScores)
		TerminateText(row.name, sizeof(row.name));

	// A period of zero would make the game thread spin without sleeping.
	if (prefs->framePeriod <= 0)
		prefs->framePeriod = kDefaultFramePeriod;
}


// Returns microseconds. Before a record is installed this is the default of 33333, so callers
// needn't check gPrefs themselves.
bigtime_t
PrefsFramePeriod()
{
	BAutolock lock(PrefsLock());
	if (gPrefs == nullptr)
		return kDefaultFramePeriod;
	// The packed record keeps the period 4-byte aligned: read it by value.
	bigtime_t period = gPrefs->framePeriod;
	return period;
}
