/*
 * Turns the text source of a song into a SongScript. ReadSongScript clears the song and passes its
 * lines to one SongParser, which separates the options, picks a handler by the first word and
 * fills the song in place. Names become indices as lines are read, so channels, instruments and
 * parts must be declared before the lines that use them, and chord and track lines act on the part
 * declared last. Track tokens are stored as text, not interpreted here. A bad line does not stop
 * the reading, so one run can report several errors; checks on the whole song come last.
 */
#include "music/SongScript.h"

#include "sound/ScriptReader.h"

#include <algorithm>
#include <cctype>

namespace {

struct ChordQuality {
	const char* suffix;
	std::vector<int> tones;
};

// A suffix must match as a whole, so the order of entries does not matter. The empty suffix is the
// major chord. Tones may pass the octave, as the 14 of add9 does.
const ChordQuality kQualities[] = {
	{"", {0, 4, 7}},
	{"m", {0, 3, 7}},
	{"7", {0, 4, 7, 10}},
	{"m7", {0, 3, 7, 10}},
	{"maj7", {0, 4, 7, 11}},
	{"dim", {0, 3, 6}},
	{"sus4", {0, 5, 7}},
	{"sus2", {0, 2, 7}},
	{"6", {0, 4, 7, 9}},
	{"m6", {0, 3, 7, 9}},
	{"add9", {0, 4, 7, 14}},
};

// Reads ROOT[#|b][QUALITY]:ROWS. In "F#m7:8" the rows are 8, F is 5 and the sharp makes it 6, and
// "m7" gives the tones 0, 3, 7, 10. The chord may be partly filled when this returns false.
bool ParseChord(const std::string& word, SongChord& chord)
{
	// Indexed by letter from A, hence 9 (A) and 11 (B) come before 0 (C).
	static const int kLetterClasses[7] = {9, 11, 0, 2, 4, 5, 7};
	size_t colon = word.find(':');
	if (colon == std::string::npos || word.empty() || word[0] < 'A' || word[0] > 'G')
		return false;
	std::optional<double> rows = ParseNumber(word.substr(colon + 1));
	// Comparing with the truncated value refuses fractions: 7.5 differs from 7.
	if (!rows || *rows < 1 || *rows != static_cast<int>(*rows))
		return false;
	chord.rows = static_cast<int>(*rows);
	chord.root = kLetterClasses[word[0] - 'A'];
	size_t at = 1;
	if (at < colon && (word[at] == '#' || word[at] == 'b')) {
		// A flat adds 11 rather than subtracting 1, so the value stays in 0 to 11: Cb is 11, and
		// B# wraps from 12 to 0.
		chord.root = (chord.root + (word[at] == '#' ? 1 : 11)) % 12;
		at++;
	}
	const std::string suffix = word.substr(at, colon - at);
	for (const ChordQuality& quality : kQualities) {
		if (suffix == quality.suffix) {
			chord.tones = quality.tones;
			return true;
		}
	}
	return false;
}

// Keeps no state of its own between lines; what earlier lines declared is looked up in the song.
// It holds references, so the reader and the song must outlive it.
class SongParser {
public:
	SongParser(const ScriptReader& reader, SongScript& song)
		: fReader(reader),
		  fSong(song)
	{}

	bool Line(const ScriptLine& line)
	{
		// A copy, because the command word is erased before the handlers see the rest.
		std::vector<std::string> words = line.words;
		ScriptOptions options(fReader, line, words);
		const std::string command = words[0];
		words.erase(words.begin());
		bool ok = Command(line, command, options, words);
		// options.Finish() stands first so that it runs even when the command has failed.
		return options.Finish() && ok;
	}

	// These checks wait for the end because the lines concerned may be absent. The format has no
	// default, so a song without a format line fails here.
	bool Finish()
	{
		if (fSong.format != "mod" && fSong.format != "s3m" && fSong.format != "xm")
			return fReader.Fail("format must be mod, s3m or xm");
		if (fSong.channels.empty() || fSong.parts.empty() || fSong.order.empty())
			return fReader.Fail("a song needs channels, parts and an order");
		return true;
	}

private:
	// The word count is part of most matches, so a known command with too many or too few words
	// falls through to the error at the end. Title and order take any number of words.
	bool Command(const ScriptLine& line, const std::string& command, ScriptOptions& options,
		std::vector<std::string>& words)
	{
		if (command == "title")
			return Title(words);
		if (command == "format" && words.size() == 1) {
			fSong.format = words[0];
			return true;
		}
		if ((command == "tempo" || command == "speed") && words.size() == 1)
			return Timing(line, command, words[0]);
		if (command == "bar" && words.size() == 1)
			return Bar(line, words[0]);
		if (command == "channel" && words.size() == 1)
			return Channel(line, options, words[0]);
		if ((command == "instrument" || command == "drum") && words.size() == 1)
			return Instrument(line, options, words[0], command == "drum");
		if (command == "part" && words.size() == 2)
			return Part(line, options, words);
		if (command == "order")
			return Order(line, words);
		if (command == "chords" || command == "notes" || command == "follow"
			|| command == "drums" || command == "mute") {
			// Chords and Track use parts.back(), which needs at least one part.
			if (fSong.parts.empty())
				return fReader.Fail(line, command + " must follow a part line");
			if (command == "chords")
				return Chords(line, words);
			return Track(line, command, options, words);
		}
		return fReader.Fail(line, "unknown command or wrong number of words: '" + command + "'");
	}

	// Joins the words with single spaces. A later title line replaces the earlier one.
	bool Title(const std::vector<std::string>& words)
	{
		fSong.title.clear();
		for (const std::string& word : words)
			fSong.title += (fSong.title.empty() ? "" : " ") + word;
		return true;
	}

	// The range is checked before the cast, which drops a fraction: a tempo of 125.5 is stored as
	// 125.
	bool Timing(const ScriptLine& line, const std::string& command, const std::string& word)
	{
		std::optional<double> value = ParseNumber(word);
		const bool tempo = command == "tempo";
		if (!value || *value < (tempo ? 32 : 1) || *value > (tempo ? 255 : 31))
			return fReader.Fail(line, tempo ? "tempo lies in 32 to 255" : "speed lies in 1 to 31");
		(tempo ? fSong.tempo : fSong.speed) = static_cast<int>(*value);
		return true;
	}

	bool Bar(const ScriptLine& line, const std::string& word)
	{
		std::optional<double> rows = ParseNumber(word);
		if (!rows || *rows < 1 || *rows > 256 || *rows != static_cast<int>(*rows))
			return fReader.Fail(line, "a bar has 1 to 256 rows");
		fSong.bar = static_cast<int>(*rows);
		return true;
	}

	bool Channel(const ScriptLine& line, ScriptOptions& options, const std::string& name)
	{
		if (ChannelIndex(name) >= 0)
			return fReader.Fail(line, "channel '" + name + "' declared twice");
		// Part sizes its track list by the channels known at that time, so a channel added later
		// would have no slot in the existing parts.
		if (!fSong.parts.empty())
			return fReader.Fail(line, "channels come before the parts");
		ModuleChannel channel{name, options.Number("pan", 0.0)};
		if (channel.pan < -1.0 || channel.pan > 1.0)
			return fReader.Fail(line, "pan lies in -1 to 1");
		fSong.channels.push_back(channel);
		return true;
	}

	bool Instrument(const ScriptLine& line, ScriptOptions& options, const std::string& name,
		bool drum)
	{
		if (InstrumentIndex(name) >= 0)
			return fReader.Fail(line, "instrument '" + name + "' declared twice");
		InstrumentPlan plan;
		plan.name = name;
		plan.drum = drum;
		// An option left out keeps the default from InstrumentPlan, except that a drum's volume
		// defaults to 56.
		plan.volume = static_cast<int>(options.Number("volume", drum ? 56 : plan.volume));
		if (drum) {
			plan.kind = options.Text("kind", "");
			std::string symbol = options.Text("char", "");
			// A symbol that is not exactly one character becomes 0.
			plan.symbol = symbol.size() == 1 ? symbol[0] : 0;
			plan.tune = options.Number("tune", plan.tune);
			plan.length = options.Number("length", plan.length);
		} else {
			plan.wave = options.Text("wave", plan.wave);
			plan.duty = options.Number("duty", plan.duty);
			plan.harmonics = static_cast<int>(options.Number("harmonics", plan.harmonics));
			plan.rootOctave = static_cast<int>(options.Number("root", plan.rootOctave));
			plan.attack = options.Number("attack", plan.attack);
			plan.decay = options.Number("decay", plan.decay);
			plan.sustain = options.Number("sustain", plan.sustain);
			plan.release = options.Number("release", plan.release);
			plan.vibratoSpeed = static_cast<int>(options.Number("vibrato", plan.vibratoSpeed));
			plan.vibratoDepth = static_cast<int>(options.Number("vibdepth", plan.vibratoDepth));
			plan.vibratoDelay = static_cast<int>(options.Number("vibdelay", plan.vibratoDelay));
		}
		std::string problem = CheckInstrument(plan);
		if (!problem.empty())
			return fReader.Fail(line, problem);
		// Drum tracks name their instruments by letter alone, so each letter may belong to only
		// one drum.
		for (const InstrumentPlan& other : fSong.instruments) {
			if (drum && other.drum && other.symbol == plan.symbol)
				return fReader.Fail(line, "two drums share the letter " + std::string(1, plan.symbol));
		}
		fSong.instruments.push_back(plan);
		return true;
	}

	bool Part(const ScriptLine& line, ScriptOptions& options, const std::vector<std::string>& words)
	{
		if (PartIndex(words[0]) >= 0)
			return fReader.Fail(line, "part '" + words[0] + "' declared twice");
		std::optional<double> rows = ParseNumber(words[1]);
		if (!rows || *rows < 1 || *rows > 256 || *rows != static_cast<int>(*rows))
			return fReader.Fail(line, "a part has 1 to 256 rows");
		SongPart part;
		// A copy takes over the chords, tracks and used flags of the earlier part; its name and
		// row count are then replaced by those on this line.
		if (options.Has("from")) {
			int from = PartIndex(options.Text("from", ""));
			if (from < 0)
				return fReader.Fail(line, "no part to copy: '" + options.Text("from", "") + "'");
			part = fSong.parts[from];
		} else {
			// Both lists are indexed by channel, so they need one entry per channel even where
			// nothing plays.
			part.tracks.resize(fSong.channels.size());
			part.used.assign(fSong.channels.size(), false);
		}
		part.name = words[0];
		part.rows = static_cast<int>(*rows);
		fSong.parts.push_back(part);
		return true;
	}

	// Replaces the chords of the latest part, including those it got from a copy. Each chord needs
	// its own length, and together they must fill the part: "G:16 Em7:8 Dsus4:8" fits 32 rows
	// only. Bar lines are skipped and not checked.
	bool Chords(const ScriptLine& line, const std::vector<std::string>& words)
	{
		SongPart& part = fSong.parts.back();
		part.chords.clear();
		int rows = 0;
		for (const std::string& word : words) {
			if (word == "|")
				continue;
			SongChord chord;
			if (!ParseChord(word, chord))
				return fReader.Fail(line, "bad chord '" + word + "' (like C:16, F#m7:8)");
			part.chords.push_back(chord);
			rows += chord.rows;
		}
		if (rows != part.rows)
			return fReader.Fail(line, "the chords fill " + std::to_string(rows) + " rows of a " + std::to_string(part.rows) + "-row part");
		return true;
	}

	// Builds the track apart and stores it only once its checks have passed, so a faulty line
	// leaves the part's channel as it was. A second line for the same channel replaces the first.
	bool Track(const ScriptLine& line, const std::string& command, ScriptOptions& options,
		std::vector<std::string>& words)
	{
		if (words.empty())
			return fReader.Fail(line, command + " needs a channel");
		const int channel = ChannelIndex(words[0]);
		if (channel < 0)
			return fReader.Fail(line, "no channel named '" + words[0] + "'");
		SongPart& part = fSong.parts.back();
		// Mute serves to silence a channel in a part copied with from=.
		if (command == "mute") {
			part.tracks[channel] = SongTrack();
			part.used[channel] = false;
			return words.size() == 1 || fReader.Fail(line, "mute takes only a channel");
		}
		SongTrack track;
		track.line = line.number;
		// -1 stands for no volume given.
		track.volume = static_cast<int>(options.Number("vol", -1));
		track.delay = static_cast<int>(options.Number("delay", 0));
		if (track.volume > 64)
			return fReader.Fail(line, "vol lies in 0 to 64");
		if (track.delay < 0 || track.delay >= part.rows)
			return fReader.Fail(line, "delay lies inside the part");
		// Index of the first playable token: 1 after a drums line's channel, 2 after the
		// instrument of a notes line, 3 after the octave of a follow line.
		size_t first = 1;
		if (command == "drums")
			track.kind = SongTrack::Drums;
		else if (!Voice(line, command, words, track, first))
			return false;
		track.tokens.assign(words.begin() + first, words.end());
		if (track.tokens.empty())
			return fReader.Fail(line, "a track needs something to play");
		part.tracks[channel] = track;
		part.used[channel] = true;
		return true;
	}

	// The instrument of a notes or follow line, and a follow line's octave;
	// first becomes the index of the line's first token.
	bool Voice(const ScriptLine& line, const std::string& command,
		const std::vector<std::string>& words, SongTrack& track, size_t& first)
	{
		track.kind = command == "notes" ? SongTrack::Notes : SongTrack::Follow;
		// The size test must come first, as it guards words[1]. The index is stored in the track
		// within the condition, and -1 means an unknown name.
		if (words.size() < 2 || (track.instrument = InstrumentIndex(words[1])) < 0)
			return fReader.Fail(line, command + " needs a channel and an instrument");
		if (fSong.instruments[track.instrument].drum)
			return fReader.Fail(line, "drums are played with a drums line");
		first = 2;
		if (track.kind == SongTrack::Notes)
			return true;
		// A missing octave is treated like an unreadable one, so both end in the same message.
		std::optional<double> octave = words.size() > 2 ? ParseNumber(words[2]) : std::nullopt;
		if (!octave || *octave < 0 || *octave > 8)
			return fReader.Fail(line, "follow needs an octave after the instrument");
		track.octave = static_cast<int>(*octave);
		first = 3;
		return true;
	}

	// Appends, so several order lines add up to one sequence and a part may appear repeatedly.
	// Only parts declared above the line are found.
	bool Order(const ScriptLine& line, const std::vector<std::string>& words)
	{
		for (const std::string& word : words) {
			int part = PartIndex(word);
			if (part < 0)
				return fReader.Fail(line, "no part named '" + word + "'");
			fSong.order.push_back(part);
		}
		return true;
	}

	// Returns -1 for an unknown name, as do the two lookups below. Names are unique within each
	// list because the declaring handlers refuse a second use.
	int ChannelIndex(const std::string& name) const
	{
		for (size_t i = 0; i < fSong.channels.size(); i++) {
			if (fSong.channels[i].name == name)
				return i;
		}
		return -1;
	}

	int InstrumentIndex(const std::string& name) const
	{
		for (size_t i = 0; i < fSong.instruments.size(); i++) {
			if (fSong.instruments[i].name == name)
				return i;
		}
		return -1;
	}

	int PartIndex(const std::string& name) const
	{
		for (size_t i = 0; i < fSong.parts.size(); i++) {
			if (fSong.parts[i].name == name)
				return i;
		}
		return -1;
	}

	const ScriptReader& fReader;
	SongScript& fSong;
};

}  // namespace

bool ReadSongScript(const std::string& path, SongScript& song)
{
	ScriptReader reader;
	if (!reader.Open(path))
		return false;
	// Clears whatever the caller's song held before, since the handlers append to its lists.
	song = SongScript();
	song.path = path;
	SongParser parser(reader, song);
	bool ok = true;
	// Line is called before ok is tested; the other way round, the first error would hide those on
	// later lines.
	for (const ScriptLine& line : reader.Lines())
		ok = parser.Line(line) && ok;
	// The closing checks are skipped after a bad line, which could itself be the reason for a
	// missing part or order. On false the song may be partly filled.
	return ok && parser.Finish();
}
