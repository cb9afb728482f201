#ifndef GAME_BASE_NOMPREFS_H
#define GAME_BASE_NOMPREFS_H

#include <support/SupportDefs.h>

#include <bit>
#include <cstddef>

class BLocker;

// The settings record is written to "Nomly Data" byte for byte as it lies in
// memory: little-endian, 1632 bytes, no header. The layout below is that file.
static_assert(std::endian::native == std::endian::little,
	"the settings file is the in-memory record of a little-endian machine");

enum {
	NOM_KEY_LEFT = 0,
	NOM_KEY_RIGHT,
	NOM_KEY_DOWN,
	NOM_KEY_UP,
	NOM_KEY_PAUSE,
	NOM_KEY_COUNT
};

enum {
	MUSIC_MODE_NONE = 0,
	MUSIC_MODE_RANDOM = 1,
	MUSIC_MODE_SELECTED = 2
};

enum {
	PLAY_MODE_LINEAR = 1,
	PLAY_MODE_RANDOM = 2
};

enum {
	MUSIC_CYCLE_IN_MENUS = 1 << 0,
	MUSIC_CYCLE_IN_GAME = 1 << 1
};

enum {
	// The screen advice is no longer shown.
	PREFS_FLAG_NO_SCREEN_ADVICE = 1 << 0
};

const int32 kHighScoreCount = 10;
const int32 kPrefsNameLength = 256;

// The settings are stored with 4-byte alignment, so the 64-bit frame period
// sits at offset 36.
#pragma pack(push, 4)

struct HighScoreEntry {
	char name[32];
	int32 score;
	int16 levels;
	int16 playMode;
	int32 when;
};

struct NomPrefs {
	int16 keyChars[NOM_KEY_COUNT];	// B_KEY_DOWN "byte" values
	int16 reserved0;
	int32 keyCodes[NOM_KEY_COUNT];	// raw key numbers for get_key_info
	float spare;
	int64 framePeriod;	// microseconds between frames
	int16 musicMode;
	int16 playMode;
	uint8 wakaWaka;
	uint8 soundsInGame;
	uint8 musicInGame;
	uint8 reserved1;
	int16 musicCycle;
	int16 startLevel;  // linear play, 0-based within the file
	char startFile[kPrefsNameLength];
	char menuMusic[kPrefsNameLength];
	char gameMusic[kPrefsNameLength];
	char scoresMusic[kPrefsNameLength];
	HighScoreEntry highScores[kHighScoreCount];
	uint8 reserved2[68];
	uint32 flags;
	uint8 reserved3[40];
};

#pragma pack(pop)

static_assert(sizeof(HighScoreEntry) == 44);
static_assert(sizeof(NomPrefs) == 1632);
static_assert(offsetof(NomPrefs, framePeriod) == 36);
static_assert(offsetof(NomPrefs, startFile) == 56);
static_assert(offsetof(NomPrefs, highScores) == 1080);
static_assert(offsetof(NomPrefs, flags) == 1588);

// The one process-wide record, set by the application's thread at start-up
// and kept until the process ends. Any thread may read or write its fields
// while it holds PrefsLock().
extern NomPrefs* gPrefs;
BLocker& PrefsLock();

// A new record holding every default, the hall of fame included.
NomPrefs* DefaultPrefs();
void DefaultHighScores(HighScoreEntry* table);

// The record read from a settings file, or null when the file is missing
// or shorter than a record. A longer file gives its first 1632 bytes. What
// stands in the file's place and is refused (a folder, a fifo, a file over
// 64 KB) sets *refusal; it is B_OK otherwise.
NomPrefs* ReadPrefsFile(const char* path, status_t* refusal = nullptr);
// Written whole: a failure keeps the file that was there.
status_t WritePrefsFile(const char* path, const NomPrefs& prefs);

// The file is outside input: terminates every text field inside its bytes,
// brings the frame period into 1 to 100 frames a second, and gives a key,
// play mode, music mode, cycling or starting level the program cannot use
// its default. The rest is kept as it was.
void MakePrefsSafe(NomPrefs* prefs);

// The frame period, read under the settings lock.
bigtime_t PrefsFramePeriod();

#endif
