#ifndef GAME_AUDIO_MUSICENTRY_H
#define GAME_AUDIO_MUSICENTRY_H

#include <storage/EntryRef.h>
#include <support/SupportDefs.h>

// One recognised file of "Nom Musics"; its file name is the music's name.
struct MusicEntry {
	entry_ref ref;
	uint32 format;	// kMusicFormatMOD, ...S3M, ...XM or ...MADH
	int64 size;		// bytes
};

#endif
