#ifndef TOOLS_MKCONTENT_MUSIC_COMPOSER_H
#define TOOLS_MKCONTENT_MUSIC_COMPOSER_H

#include "music/Module.h"
#include "music/SongScript.h"

// Plays the song's parts into patterns: notes as written, chord degrees on
// the part's chords, drum letters; every note ends with a key-off unless the
// next one takes over. Prints "file:line: problem" and returns false when a
// track does not fit its part.
bool ComposeModule(const SongScript& song, Module& module);

#endif
