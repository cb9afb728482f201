#ifndef GAME_REPLAY_HALLOFFAMEREPLAYS_H
#define GAME_REPLAY_HALLOFFAMEREPLAYS_H

#include <support/SupportDefs.h>

#include <string>

struct GameRecording;
struct HighScoreEntry;

// The replays of the hall of fame's rows, one file a row in the data home's
// "Replays" folder: "Row 1.nomreplay" for the best score to "Row 10.nomreplay".
// When a game enters at a row the files of the rows below move down one with
// their rows and the last one is removed, as its row falls out. A file plays
// for a row only when it ended at the row's score, levels, mode and time, so
// a settings record reset or restored from elsewhere never shows another
// game's replay, and one left behind by its files still finds them. Used by
// one thread at a time (the game's end, the window).
class HallOfFameReplays {
public:
	// The folder, made when missing; "" when it cannot be.
	static std::string Folder(bool make);
	static std::string PathOf(int16 row);

	// Moves the rows' files down from `row` and keeps the recording for it;
	// B_OK or the failing step's status.
	static status_t Keep(const GameRecording& recording, int16 row);
	// What Load gives for a row that has no replay of its own.
	static const char* const kNoReplay;

	// nullptr and the recording, kNoReplay, or why the row's file cannot be played.
	static const char* Load(int16 row, const HighScoreEntry& entry, GameRecording* recording);
};

#endif
