/*
 * Turns an effect's source text into tones and the tones into 16-bit samples. The parser takes the
 * lines in order, strips the options from each, and hands the rest to the method for its command,
 * which changes the settings, stores a voice or adds tones. Rendering starts from the finished
 * script, so rate and peak hold for the whole effect wherever they stand in the text.
 */
#include "sound/EffectScript.h"

#include "sound/Pitch.h"
#include "sound/ScriptReader.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const double kLongestEffect = 10.0;	 // seconds

std::optional<double>
ParsePitch(const std::string& word)
{
	// Tries the note name first; what is not one must be a plain number, taken as Hz.
	if (std::optional<int> note = ParseNoteName(word))
		return NoteFrequency(*note);
	return ParseNumber(word);
}

class EffectParser {
public:
	EffectParser(const ScriptReader& reader, EffectScript& script)
		: fReader(reader),
		  fScript(script)
	{}

	bool Line(const ScriptLine& line)
	{
		// Works on a copy because ScriptOptions removes the key=value words from the vector it is
		// given.
		std::vector<std::string> words = line.words;
		ScriptOptions options(fReader, line, words);
		const std::string command = words[0];
		words.erase(words.begin());
		bool ok = false;
		if (command == "rate" || command == "peak")
			ok = Setting(line, command, words);
		else if (command == "voice")
			ok = Voice(line, options, words);
		else if (command == "tone")
			ok = ToneLine(line, options, words);
		else if (command == "notes")
			ok = Notes(line, options, words);
		else
			return fReader.Fail(line, "unknown command '" + command + "'");
		// Finish() stands first so that it runs, and reports unused options, even when the command
		// has failed.
		return options.Finish() && ok;
	}

private:
	bool Setting(const ScriptLine& line, const std::string& command,
		const std::vector<std::string>& words)
	{
		std::optional<double> value = words.size() == 1 ? ParseNumber(words[0]) : std::nullopt;
		if (!value)
			return fReader.Fail(line, command + " needs one number");
		if (command == "rate") {
			if (*value != 22050 && *value != 11025)
				return fReader.Fail(line, "rate must be 22050 or 11025");
			fScript.rate = static_cast<uint32_t>(*value);
		} else {
			if (*value <= 0.0 || *value > 1.0)
				return fReader.Fail(line, "peak must lie in (0, 1]");
			fScript.peak = *value;
		}
		return true;
	}

	bool Voice(const ScriptLine& line, ScriptOptions& options,
		const std::vector<std::string>& words)
	{
		if (words.size() != 1)
			return fReader.Fail(line, "voice needs one name");
		ToneShape shape;
		ReadToneShape(options, shape);
		// Stores a copy, so a later voice of the same name replaces this one without changing
		// tones already made from it.
		fVoices[words[0]] = shape;
		return true;
	}

	// An empty name keeps the default shape. Voices are looked up as lines are read, so a voice
	// must stand above the lines that use it.
	bool BaseShape(const ScriptLine& line, const std::string& name, ToneShape& shape)
	{
		if (name.empty())
			return true;
		auto found = fVoices.find(name);
		if (found == fVoices.end())
			return fReader.Fail(line, "no voice named '" + name + "'");
		shape = found->second;
		return true;
	}

	bool ToneLine(const ScriptLine& line, ScriptOptions& options,
		const std::vector<std::string>& words)
	{
		if (!words.empty())
			return fReader.Fail(line, "tone takes options only");
		Tone tone;
		if (!BaseShape(line, options.Text("voice", ""), tone.shape))
			return false;
		// Read after the voice is copied in, so options on this line override the voice's values.
		ReadToneShape(options, tone.shape);
		tone.at = options.Number("at", 0.0);
		tone.duration = options.Number("dur", tone.duration);
		std::optional<double> from = ParsePitch(options.Text("from", "0"));
		// Without to= the pitch stays at from, giving a steady tone.
		std::optional<double> to = ParsePitch(options.Text("to", options.Text("from", "0")));
		if (!from || !to)
			return fReader.Fail(line, "from= and to= take a note name or Hz");
		tone.from = *from;
		tone.to = *to;
		return Add(line, tone);
	}

	bool Notes(const ScriptLine& line, ScriptOptions& options,
		const std::vector<std::string>& words)
	{
		if (words.empty())
			return fReader.Fail(line, "notes needs a voice name");
		Tone tone;
		if (!BaseShape(line, words[0], tone.shape))
			return false;
		ReadToneShape(options, tone.shape);
		double at = options.Number("at", 0.0);
		const double beat = options.Number("beat", 0.125);
		const double gate = options.Number("gate", 0.9);
		// Word 0 was the voice name, so the notes start at 1.
		for (size_t i = 1; i < words.size(); i++) {
			const std::string& word = words[i];
			size_t colon = word.find(':');
			// A note without a colon lasts one beat.
			std::optional<double> beats = colon == std::string::npos
				? 1.0
				: ParseNumber(word.substr(colon + 1));
			std::string name = word.substr(0, colon);
			std::optional<double> pitch = name == "r" ? 0.0 : ParsePitch(name);
			if (!beats || !pitch || *beats <= 0.0)
				return fReader.Fail(line, "bad note '" + word + "' (NOTE:beats or r:beats)");
			if (name != "r") {
				tone.at = at;
				// gate shortens the sound but not the step to the next note: with beat 0.125 and
				// gate 0.9, "C5:2" sounds for 0.225 s while at moves on by 0.25 s.
				tone.duration = *beats * beat * gate;
				tone.from = tone.to = *pitch;
				if (!Add(line, tone))
					return false;
			}
			at += *beats * beat;
		}
		return true;
	}

	bool Add(const ScriptLine& line, Tone tone)
	{
		// The limit covers at plus duration; the release fade comes on top of it.
		if (tone.at < 0.0 || tone.duration <= 0.0 || tone.at + tone.duration > kLongestEffect)
			return fReader.Fail(line, "a tone needs at >= 0, dur > 0, and to end within 10 s");
		// Seeding from the tone's index gives noise tones of one effect different noise, yet the
		// same script renders the same samples each time.
		tone.seed = 0x1234567u + 7919u * static_cast<uint32_t>(fScript.tones.size());
		fScript.tones.push_back(tone);
		return true;
	}

	const ScriptReader& fReader;
	EffectScript& fScript;
	std::map<std::string, ToneShape> fVoices;
};

}  // namespace

bool ReadEffectScript(const std::string& path, EffectScript& script)
{
	ScriptReader reader;
	if (!reader.Open(path))
		return false;
	script = EffectScript();
	EffectParser parser(reader, script);
	bool ok = true;
	// Line() is called before ok is tested, so one run reports the errors of every line and not
	// just the first.
	for (const ScriptLine& line : reader.Lines())
		ok = parser.Line(line) && ok;
	if (ok && script.tones.empty())
		return reader.Fail("no tone in this effect");
	return ok;
}

std::vector<int16_t>
RenderEffect(const EffectScript& script)
{
	std::vector<double> mix;
	for (const Tone& tone : script.tones)
		RenderTone(tone, script.rate, mix);
	double loudest = 0.0;
	for (double value : mix)
		loudest = std::max(loudest, std::fabs(value));
	// Scales the loudest sample to peak: at 0.6 it becomes 19660. Only the ratios between the
	// tones' amps therefore matter. A silent mix gets scale 0, which avoids dividing by zero.
	const double scale = loudest > 0.0 ? script.peak * 32767.0 / loudest : 0.0;
	std::vector<int16_t> samples(mix.size());
	for (size_t i = 0; i < mix.size(); i++)
		samples[i] = static_cast<int16_t>(std::lround(mix[i] * scale));
	return samples;
}
