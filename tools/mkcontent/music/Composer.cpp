/*
 * Turns a song script into a tracker module: samples first, then one pattern for each part, then
 * the play order. Within a pattern, each used channel's tokens are read into a list of note
 * events, the list is moved by the track's delay, and its notes, vibrato and key-offs are then
 * written into the cells in that order. A failure prints its message where it is found and passes
 * false up to the caller, which is left with a partly filled module.
 */
#include "music/Composer.h"

#include "sound/Pitch.h"
#include "sound/ScriptReader.h"

#include <algorithm>
#include <cstdio>

namespace {

struct NoteEvent {
	int row = 0;
	int length = 0;	 // rows; 0 lets the sample ring out
	int16_t key = kNoKey;
	int instrument = 0;
};

class TrackPlayer {
public:
	TrackPlayer(const SongScript& song, const SongPart& part, const SongTrack& track)
		: fSong(song),
		  fPart(part),
		  fTrack(track)
	{}

	bool Play(std::vector<NoteEvent>& events)
	{
		switch (fTrack.kind) {
			case SongTrack::Notes:
				return PlayNotes(events);
			case SongTrack::Follow:
				return PlayDegrees(events);
			case SongTrack::Drums:
				return PlayDrums(events);
		}
		return false;
	}

private:
	bool Fail(const std::string& message) const
	{
		std::fprintf(stderr, "%s:%d: %s\n", fSong.path.c_str(), fTrack.line, message.c_str());
		return false;
	}

	// "name:rows" or "name", which keeps the length of the token before.
	bool Split(const std::string& token, std::string& name, int& length) const
	{
		size_t colon = token.find(':');
		name = token.substr(0, colon);
		if (colon == std::string::npos)
			return !name.empty();
		std::optional<double> rows = ParseNumber(token.substr(colon + 1));
		// Fractions and lengths under one row are refused: "c4:2.5" fails, since a note can only
		// start and end on a row.
		if (!rows || *rows < 1 || *rows != static_cast<int>(*rows))
			return false;
		length = static_cast<int>(*rows);
		return !name.empty();
	}

	const InstrumentPlan& Instrument() const { return fSong.instruments[fTrack.instrument]; }

	bool PlayNotes(std::vector<NoteEvent>& events)
	{
		int row = 0;
		// The length carries over from token to token, rests and holds included: "c4:8 d4" gives
		// both notes 8 rows, and a first token without a length gets 4.
		int length = 4;
		for (const std::string& token : fTrack.tokens) {
			if (token == "|") {
				if (row % fSong.bar != 0)
					return Fail("a bar line at row " + std::to_string(row) + ", inside a bar");
				continue;
			}
			std::string name;
			if (!Split(token, name, length))
				return Fail("bad token '" + token + "' (NOTE:rows, r:rows or -:rows)");
			if (name == "-") {
				// A hold lengthens the last event, so that event must end exactly at the current
				// row. After a rest it ends earlier and the hold is refused.
				if (events.empty() || events.back().row + events.back().length != row)
					return Fail("'-' must hold on a note");
				events.back().length += length;
			} else if (name != "r") {
				std::optional<int> note = ParseNoteName(name);
				if (!note)
					return Fail("bad note '" + name + "'");
				events.push_back({row, length, InstrumentKey(Instrument(), *note), fTrack.instrument});
			}
			row += length;
			// Only running over is an error; a track that stops early leaves the rest of the part
			// empty.
			if (row > fPart.rows)
				return Fail("the track runs past the part's " + std::to_string(fPart.rows) + " rows");
		}
		return true;
	}

	// "1" root, "3" third, "5" fifth, "7" seventh (the octave on a triad),
	// "8" octave, "2" "4" "6" "9" the scale steps; each "'" raises an octave, "," lowers.
	bool Degree(const std::string& name, const SongChord& chord, int& semitones) const
	{
		if (name.empty() || name[0] < '1' || name[0] > '9')
			return false;
		const std::vector<int>& tones = chord.tones;
		// The third and fifth are read without a size check, so a chord must bring at least three
		// tones; only the seventh has a fallback.
		switch (name[0]) {
			case '1': semitones = 0; break;
			case '2': semitones = 2; break;
			case '3': semitones = tones[1]; break;
			case '4': semitones = 5; break;
			case '5': semitones = tones[2]; break;
			case '6': semitones = 9; break;
			case '7': semitones = tones.size() > 3 ? tones[3] : 12; break;
			case '8': semitones = 12; break;
			default: semitones = 14; break;
		}
		for (size_t i = 1; i < name.size(); i++) {
			if (name[i] == '\'')
				semitones += 12;
			else if (name[i] == ',')
				semitones -= 12;
			else
				return false;
		}
		return true;
	}

	bool PlayDegrees(std::vector<NoteEvent>& events)
	{
		if (fPart.chords.empty())
			return Fail("a follow track needs the part's chords");
		std::vector<std::string> tokens;
		for (const std::string& token : fTrack.tokens) {
			if (token != "|")
				tokens.push_back(token);
		}
		if (tokens.empty())
			return Fail("a follow track needs degrees to play");
		int start = 0;
		int length = 4;
		for (const SongChord& chord : fPart.chords) {
			const int end = start + chord.rows;
			// The degrees start again from the first token at each chord, and the last note is cut
			// at the chord's end. With "1:6 5:6" on a chord of 16 rows, notes start at rows 0, 6
			// and 12, and the third lasts min(6, 4) = 4 rows.
			for (size_t i = 0; start < end; i++) {
				std::string name;
				const std::string& token = tokens[i % tokens.size()];
				if (!Split(token, name, length))
					return Fail("bad token '" + token + "' (DEGREE:rows or r:rows)");
				int semitones = 0;
				if (name != "r") {
					if (!Degree(name, chord, semitones))
						return Fail("bad degree '" + name + "'");
					// Notes count 60 as middle C: octave 4 with root 0 gives 12 * 5 = 60, and
					// degree 8 on it gives 72.
					const int note = 12 * (fTrack.octave + 1) + chord.root + semitones;
					events.push_back({start, std::min(length, end - start),
						InstrumentKey(Instrument(), note), fTrack.instrument});
				}
				start += length;
			}
			start = end;
		}
		return true;
	}

	bool PlayDrums(std::vector<NoteEvent>& events)
	{
		std::string letters;
		for (const std::string& token : fTrack.tokens) {
			for (char letter : token) {
				if (letter != '|')
					letters += letter;
			}
		}
		// A pattern that does not divide the part would drift against its bars.
		if (letters.empty() || fPart.rows % letters.size() != 0)
			return Fail("the drum letters (" + std::to_string(letters.size())
				+ ") must divide the part's " + std::to_string(fPart.rows) + " rows");
		for (int row = 0; row < fPart.rows; row++) {
			// One letter fills one row and the pattern repeats: 16 letters in a part of 64 rows
			// play four times.
			const char letter = letters[row % letters.size()];
			if (letter == '.')
				continue;
			int drum = -1;
			// The search runs to the end, so of two drums with the same letter the later one
			// plays.
			for (size_t i = 0; i < fSong.instruments.size(); i++) {
				if (fSong.instruments[i].drum && fSong.instruments[i].symbol == letter)
					drum = i;
			}
			if (drum < 0)
				return Fail(std::string("no drum has the letter ") + letter);
			events.push_back({row, 0, kDrumKey, drum});
		}
		return true;
	}

	const SongScript& fSong;
	const SongPart& fPart;
	const SongTrack& fTrack;
};

// Moves a track later; what falls past the part's end is left out.
void Delay(std::vector<NoteEvent>& events, int rows, int partRows)
{
	if (rows == 0)
		return;
	std::vector<NoteEvent> kept;
	for (NoteEvent event : events) {
		// In a part of 64 rows with a delay of 4, a note of 8 rows at row 58 moves to row 62 and
		// keeps 2 rows, while one at row 60 is dropped. Drum events keep their length of 0.
		event.row += rows;
		if (event.row >= partRows)
			continue;
		event.length = std::min(event.length, partRows - event.row);
		kept.push_back(event);
	}
	events = kept;
}

// A held note of an instrument with vibrato wavers after its first rows.
void Waver(const InstrumentPlan& plan, const NoteEvent& event, Module& module, int pattern,
	int channel)
{
	if (plan.vibratoSpeed == 0)
		return;
	const uint8_t vibrato = plan.vibratoSpeed << 4 | plan.vibratoDepth;
	// A note no longer than the delay gets no vibrato, and neither does a drum, whose length is 0.
	// The delay is at least one row, so the note's own row stays free for its volume.
	for (int row = event.row + plan.vibratoDelay; row < event.row + event.length; row++)
		module.Cell(pattern, row, channel).vibrato = vibrato;
}

bool ComposePattern(const SongScript& song, const SongPart& part, Module& module)
{
	// The index is taken before the push, so it names the new pattern. Cells start out with no
	// key, which the key-off steps below test for.
	const int pattern = module.patterns.size();
	module.patterns.push_back({part.rows,
		std::vector<ModuleCell>(part.rows * song.channels.size())});
	for (size_t channel = 0; channel < song.channels.size(); channel++) {
		std::vector<NoteEvent> events;
		const SongTrack& track = part.tracks[channel];
		// An unused channel keeps an empty event list but still goes through the steps below, so
		// it can get a key-off in row 0.
		if (part.used[channel] && !TrackPlayer(song, part, track).Play(events))
			return false;
		Delay(events, track.delay, part.rows);
		for (const NoteEvent& event : events) {
			ModuleCell& cell = module.Cell(pattern, event.row, channel);
			cell.key = event.key;
			cell.instrument = event.instrument + 1;
			cell.volume = track.volume;
		}
		for (const NoteEvent& event : events)
			Waver(song.instruments[event.instrument], event, module, pattern, channel);
		// Notes stop where they end, and nothing rings on from the part before.
		for (const NoteEvent& event : events) {
			// This pass must follow the one that writes the notes: a key already standing at the
			// end row takes over and must not be overwritten. A note at row 0 with 4 rows puts its
			// key-off at row 4 unless another note starts there. Length 0 gets none, so drums ring
			// out.
			const int end = event.row + event.length;
			if (event.length > 0 && end < part.rows
				&& module.Cell(pattern, end, channel).key == kNoKey)
				module.Cell(pattern, end, channel).key = kKeyOff;
		}
		ModuleCell& first = module.Cell(pattern, 0, channel);
		if (track.kind != SongTrack::Drums && first.key == kNoKey)
			first.key = kKeyOff;
	}
	return true;
}

}  // namespace

bool ComposeModule(const SongScript& song, Module& module)
{
	// A MOD sample must be at 8363 Hz, which WriteModFile checks; the other formats get twice the
	// rate and so twice the frames for a cycle.
	const uint32_t baseRate = song.format == "mod" ? 8363 : 16726;
	module = Module();
	module.title = song.title;
	module.speed = song.speed;
	module.tempo = song.tempo;
	module.channels = song.channels;
	// Samples keep the order of the instruments, because a cell finds its sample by instrument
	// index plus one.
	for (const InstrumentPlan& plan : song.instruments)
		module.samples.push_back(SynthesiseSample(plan, baseRate, song.tempo));
	for (const SongPart& part : song.parts) {
		if (!ComposePattern(song, part, module))
			return false;
	}
	// The order list holds part numbers in one byte each, so 255 is the highest index that
	// survives the copy below.
	if (song.parts.size() > 256) {
		std::fprintf(stderr, "%s: more than 256 parts\n", song.path.c_str());
		return false;
	}
	for (int part : song.order)
		module.order.push_back(part);
	return true;
}
