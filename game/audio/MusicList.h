#ifndef GAME_AUDIO_MUSICLIST_H
#define GAME_AUDIO_MUSICLIST_H

#include "audio/MusicEntry.h"

#include <support/SupportDefs.h>

#include <cstddef>
#include <vector>

class NomMusicPlayer;

// The recognised files of "Nom Musics" in the folder's order, which is the
// order of their names; an entry's place is its index, as the "Musics" menu
// and the settings count them. Built once by the sound set, then only read.
class MusicList {
public:
	// Lists the files of folder the player recognises, giving each the
	// game's music type. The names of the others go to standard error and,
	// when there are any, to the file unrecognizedPath. False, after a fatal
	// report, when the folder cannot be read.
	bool Scan(const char* folder, const char* unrecognizedPath, NomMusicPlayer& player);

	int16 Count() const { return int16(fEntries.size()); }
	// Null outside the list.
	const MusicEntry* At(int16 index) const;
	// The index of the music of that exact file name, or -1.
	int16 Find(const char* name) const;

	// "%s, %ldK %s": the file name, its size in whole KiB, its format code.
	static void Describe(const MusicEntry& entry, char* text, size_t capacity);

private:
	std::vector<MusicEntry> fEntries;
};

#endif
