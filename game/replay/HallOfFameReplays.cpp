/*
 * Keeps one replay file for each row of the high score table. Keep makes room by renaming files
 * and then saves the new one; Load reads files until one holds the game that the row describes.
 * Rows count from 0 in the code and from 1 in the file names.
 */
#include "replay/HallOfFameReplays.h"

#include <storage/Directory.h>
#include <storage/Entry.h>

#include <cstdio>

#include "base/NomPrefs.h"
#include "base/PlayerFolder.h"
#include "replay/GameRecording.h"
#include "replay/ReplayFile.h"

const char* const HallOfFameReplays::kNoReplay = "No replay is kept for this row.";

std::string HallOfFameReplays::Folder(bool make)
{
	std::string folder = PlayerDataFolder() + "Replays";
	if (make && create_directory(folder.c_str(), 0700) != B_OK)
		return "";
	return folder;
}

std::string HallOfFameReplays::PathOf(int16 row)
{
	char name[32];
	snprintf(name, sizeof(name), "/Row %d.nomreplay", int(row) + 1);
	return Folder(false) + name;
}

status_t HallOfFameReplays::Keep(const GameRecording& recording, int16 row)
{
	if (row < 0 || row >= kHighScoreCount)
		return B_BAD_VALUE;
	if (Folder(true).empty())
		return B_ERROR;
	// Removed first, even when the row above has no file to take its place; otherwise the old file
	// would stay on in the last row.
	BEntry last(PathOf(kHighScoreCount - 1).c_str());
	if (last.Exists() && last.Remove() != B_OK)
		return B_ERROR;
	// From the bottom up, so that each name is free before a file moves to it. With ten rows and a
	// game entering at row 7, 8 moves to 9, then 7 to 8, and 7 is saved anew.
	for (int16 j = kHighScoreCount - 1; j > row; j--) {
		BEntry above(PathOf(int16(j - 1)).c_str());
		// A row without a replay stays without one as it moves down.
		if (!above.Exists())
			continue;
		status_t status = above.Rename(PathOf(j).c_str(), true);
		if (status != B_OK)
			return status;
	}
	return ReplayFile::Save(PathOf(row).c_str(), recording);
}

namespace {

bool Matches(const GameRecording& recording, const HighScoreEntry& entry)
{
	return recording.finalScore == entry.score && recording.levelsCompleted == entry.levels
		&& recording.playMode == entry.playMode && recording.entryTime == entry.when;
}

}  // namespace

const char* HallOfFameReplays::Load(int16 row, const HighScoreEntry& entry,
	GameRecording* recording)
{
	if (row < 0 || row >= kHighScoreCount)
		return kNoReplay;
	// The row's own file first; then the others, for a table that was not
	// saved after its files had moved (the game ended without writing it).
	const char* ownError = nullptr;
	// Wraps round the table: from row 8 of ten it tries 8, 9, 0, 1 and so on to 7.
	for (int16 step = 0; step < kHighScoreCount; step++) {
		int16 candidate = int16((row + step) % kHighScoreCount);
		std::string path = PathOf(candidate);
		if (!BEntry(path.c_str()).Exists())
			continue;
		GameRecording read;
		const char* error = ReplayFile::Load(path.c_str(), &read);
		if (error != nullptr) {
			// Only the row's own file can explain a failure, and only when no other file matches.
			if (candidate == row)
				ownError = error;
			continue;
		}
		if (Matches(read, entry)) {
			*recording = std::move(read);
			return nullptr;
		}
	}
	return ownError != nullptr ? ownError : kNoReplay;
}
