#ifndef TOOLS_MKCONTENT_MUSIC_SONGSCRIPT_H
#define TOOLS_MKCONTENT_MUSIC_SONGSCRIPT_H

#include "music/InstrumentPlan.h"

#include <string>
#include <vector>

// A song as its text source gives it. A part is one pattern; its tracks are
// written in notes, in chord degrees that follow the part's chords, or in
// drum letters. The source reads:
//   title NAME...  format mod|s3m|xm  tempo BPM  speed TICKS  bar ROWS
//   channel NAME [pan=-1..1]                      one line a channel, in order
//   instrument NAME wave= root= attack= decay= sustain= release= volume=
//              [vibrato= vibdepth= vibdelay=] ...
//   drum NAME kind= char= [volume= tune= length=]
//   part NAME ROWS [from=PART]                    from= starts as a copy of PART
//   chords CHORD:rows ...                         e.g. G:16 Em7:8 Dsus4:8
//   notes CHANNEL INSTRUMENT [vol=] [delay=] NOTE:rows ... r:rows rests, - holds on
//   follow CHANNEL INSTRUMENT OCTAVE [vol=] [delay=] DEGREE:rows ...
//   drums CHANNEL LETTERS...                      '.' is silence; repeats to fill,
//                                                 so the count divides the rows
//   mute CHANNEL
//   order PART PART ...
// A length once given carries on to the next tokens; '|' marks a bar line,
// which in a notes track must fall on a whole bar (16 rows unless set).
struct SongTrack {
	enum Kind {
		Notes,
		Follow,
		Drums
	};
	Kind kind = Notes;
	int instrument = -1;  // index into the song's instruments
	int octave = 4;
	int volume = -1;
	int delay = 0;	// rows the whole track comes late, as an echo
	std::vector<std::string> tokens;
	int line = 0;
};

struct SongChord {
	int root = 0;			 // pitch class, C = 0
	std::vector<int> tones;	 // semitones above the root, the root first
	int rows = 16;
};

struct SongPart {
	std::string name;
	int rows = 64;
	std::vector<SongChord> chords;
	std::vector<SongTrack> tracks;	// one a channel; kind Drums with no tokens = silent
	std::vector<bool> used;			// channels with a track
};

struct SongScript {
	std::string path;
	std::string title;
	std::string format;
	int tempo = 125;
	int speed = 6;
	int bar = 16;  // rows a bar
	std::vector<ModuleChannel> channels;
	std::vector<InstrumentPlan> instruments;
	std::vector<SongPart> parts;
	std::vector<int> order;	 // part indices
};

bool ReadSongScript(const std::string& path, SongScript& song);

#endif
