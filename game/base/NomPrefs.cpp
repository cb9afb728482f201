#include "base/NomPrefs.h"

#include <interface/InterfaceDefs.h>
#include <storage/File.h>
#include <storage/ReadFile.h>
#include <storage/ReplaceFile.h>
#include <support/Autolock.h>
#include <support/Locker.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

NomPrefs* gPrefs = nullptr;

// 30 frames a second; the speed bar sets 1 to 100.
// A longer file is read for its first record; one far longer is no
// settings file.
static const size_t kMaxPrefsFileSize = 64 * 1024;

static const bigtime_t kDefaultFramePeriod = 33333;
static const bigtime_t kShortestFramePeriod = 1000000 / 100;
static const bigtime_t kLongestFramePeriod = 1000000 / 1;

// The arrow keys and the space bar.
static const int16 kDefaultKeyChars[NOM_KEY_COUNT] = {28, 29, 31, 30, 32};
static const int32 kDefaultKeyCodes[NOM_KEY_COUNT] = {
	raw_key::KEY_LEFT, raw_key::KEY_RIGHT, raw_key::KEY_DOWN, raw_key::KEY_UP, raw_key::KEY_SPACE};

BLocker&
PrefsLock()
{
	static BLocker lock("Nomly_Prefs");
	return lock;
}


void DefaultHighScores(HighScoreEntry* table)
{
	const int32 now = int32(time(nullptr));
	for (int32 i = kHighScoreCount - 1; i >= 0; i--) {
		HighScoreEntry& row = table[i];
		memset(&row, 0, sizeof(row));
		strcpy(row.name, "Zentrova\xE2\x80\xA6");
		row.score = (kHighScoreCount - i) * 1000;
		row.levels = 1;
		row.playMode = PLAY_MODE_LINEAR;
		row.when = now;
	}
}


NomPrefs*
DefaultPrefs()
{
	NomPrefs* prefs = new (std::nothrow) NomPrefs;
	if (prefs == nullptr)
		return nullptr;
	memset(prefs, 0, sizeof(*prefs));

	for (int32 i = 0; i < NOM_KEY_COUNT; i++) {
		prefs->keyChars[i] = kDefaultKeyChars[i];
		prefs->keyCodes[i] = kDefaultKeyCodes[i];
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
ReadPrefsFile(const char* path, status_t* refusal)
{
	std::string bytes;
	status_t status = read_file(path, kMaxPrefsFileSize, &bytes);
	if (refusal != nullptr)
		*refusal = status == B_ENTRY_NOT_FOUND ? B_OK : status;
	if (status != B_OK || bytes.size() < sizeof(NomPrefs))
		return nullptr;

	NomPrefs* prefs = new (std::nothrow) NomPrefs;
	if (prefs == nullptr)
		return nullptr;
	memcpy(prefs, bytes.data(), sizeof(*prefs));
	MakePrefsSafe(prefs);
	return prefs;
}


status_t
WritePrefsFile(const char* path, const NomPrefs& prefs)
{
	// Written whole beside the old file: a crash or a full disk meanwhile
	// keeps the hall of fame that was there.
	return replace_file(path, &prefs, sizeof(prefs));
}


static void
TerminateText(char* text, size_t size)
{
	text[size - 1] = '\0';
}


// A key binding is a B_KEY_DOWN byte and one of the 128 raw keys that
// get_key_info reports.
static bool
IsUsableKey(int16 character, int32 code)
{
	return character >= 1 && character <= 255 && code >= 1 && code < 128;
}


void MakePrefsSafe(NomPrefs* prefs)
{
	TerminateText(prefs->startFile, sizeof(prefs->startFile));
	TerminateText(prefs->menuMusic, sizeof(prefs->menuMusic));
	TerminateText(prefs->gameMusic, sizeof(prefs->gameMusic));
	TerminateText(prefs->scoresMusic, sizeof(prefs->scoresMusic));
	for (HighScoreEntry& row : prefs->highScores)
		TerminateText(row.name, sizeof(row.name));

	// What the program cannot use takes its default; the rest stays. The
	// period stays within what the speed bar sets, 1 to 100 frames a second:
	// longer freezes play, shorter runs it unplayably fast.
	for (int32 i = 0; i < NOM_KEY_COUNT; i++) {
		if (!IsUsableKey(prefs->keyChars[i], prefs->keyCodes[i])) {
			prefs->keyChars[i] = kDefaultKeyChars[i];
			prefs->keyCodes[i] = kDefaultKeyCodes[i];
		}
	}
	bigtime_t period = prefs->framePeriod;
	if (period <= 0)
		period = kDefaultFramePeriod;
	prefs->framePeriod = std::clamp(period, kShortestFramePeriod, kLongestFramePeriod);
	if (prefs->musicMode < MUSIC_MODE_NONE || prefs->musicMode > MUSIC_MODE_SELECTED)
		prefs->musicMode = MUSIC_MODE_SELECTED;
	if (prefs->playMode != PLAY_MODE_LINEAR && prefs->playMode != PLAY_MODE_RANDOM)
		prefs->playMode = PLAY_MODE_LINEAR;
	prefs->musicCycle &= MUSIC_CYCLE_IN_MENUS | MUSIC_CYCLE_IN_GAME;
	// A level beyond its file's count is mended once the levels are read.
	if (prefs->startLevel < 0)
		prefs->startLevel = 0;
}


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
