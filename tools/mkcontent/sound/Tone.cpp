/*
 * Synthesizes one tone sample by sample and adds it to a shared mix. For each sample the glide and
 * vibrato give a frequency, the oscillator turns it into a wave value, two one-pole filters shape
 * that, and amp and envelope set its level. Oscillator phase and filter state carry over between
 * samples, so these must be computed in order, starting from the first.
 */
#include "sound/Tone.h"

#include "sound/Noise.h"
#include "sound/ScriptReader.h"

#include <algorithm>
#include <cmath>

namespace {

const double kTwoPi = 6.283185307179586;

// Smooths the step of a saw or square edge (polynomial band-limited step),
// so high notes at 22050 Hz do not alias into whistles.
double
EdgeCorrection(double phase, double step)
{
	// Just after the wrap the correction starts at -1, just before it nears +1, so both sides of a
	// saw's jump meet at 0. With step 0 neither branch is taken, so nothing divides by zero.
	if (phase < step) {
		double t = phase / step;
		return t + t - t * t - 1.0;
	}
	if (phase > 1.0 - step) {
		double t = (phase - 1.0) / step;
		return t * t + t + t + 1.0;
	}
	return 0.0;
}

// Keeps a reference to the shape, which must outlive it.
class Oscillator {
public:
	Oscillator(const ToneShape& shape, uint32_t seed)
		: fShape(shape),
		  fNoise(seed)
	{}

	double Next(double frequency, double rate)
	{
		// Capped at half a cycle per sample, so the single subtraction below is enough to bring
		// the phase back under 1.
		double step = std::min(frequency / rate, 0.5);
		double value = 0.0;
		switch (fShape.wave) {
			case Wave::Sine:
				value = std::sin(kTwoPi * fPhase);
				break;
			case Wave::Triangle:
				value = fPhase < 0.5 ? 4.0 * fPhase - 1.0 : 3.0 - 4.0 * fPhase;
				break;
			case Wave::Saw:
				value = 2.0 * fPhase - 1.0 - EdgeCorrection(fPhase, step);
				break;
			case Wave::Square: {
				// Phase counted from the falling edge: with duty 0.5, phase 0.6 gives 0.1.
				double fall = std::fmod(fPhase + 1.0 - fShape.duty, 1.0);
				value = (fPhase < fShape.duty ? 1.0 : -1.0)
					+ EdgeCorrection(fPhase, step) - EdgeCorrection(fall, step);
				break;
			}
			case Wave::Noise:
				// Draws a new value on every sample at frequency 0, otherwise once a cycle: at 100
				// Hz and rate 22050, about every 220 samples.
				if (frequency <= 0.0 || fPhase + step >= 1.0)
					fHeld = fNoise.Next();
				value = fHeld;
				break;
		}
		fPhase += step;
		if (fPhase >= 1.0)
			fPhase -= 1.0;
		return value;
	}

private:
	const ToneShape& fShape;
	Noise fNoise;
	double fPhase = 0.0;
	double fHeld = 0.0;
};

double
GateLevel(const ToneShape& shape, double t)
{
	if (t < shape.attack)
		return t / shape.attack;
	if (shape.decay <= 0.0)
		return shape.sustain;
	double d = std::min((t - shape.attack) / shape.decay, 1.0);
	// Falls along a square curve, fast at first: with sustain 0.4, halfway through the decay the
	// level is 0.55.
	return shape.sustain + (1.0 - shape.sustain) * (1.0 - d) * (1.0 - d);
}

double
EnvelopeLevel(const Tone& tone, double t)
{
	if (t < tone.duration)
		return GateLevel(tone.shape, t);
	double release = tone.shape.release;
	if (release <= 0.0)
		return 0.0;
	double r = 1.0 - std::min((t - tone.duration) / release, 1.0);
	// Fades from the level reached at the end of the duration, so a tone that ends during its
	// attack or decay does not jump.
	return GateLevel(tone.shape, tone.duration) * r * r;
}

double
Frequency(const Tone& tone, double t)
{
	// Held at 1 after the duration, so the release keeps the final pitch. The duration must be
	// above zero.
	double f = std::min(t / tone.duration, 1.0);
	// The ratio form needs both pitches above zero. Halfway from 440 to 880 Hz it gives about 622
	// Hz, the linear form 660.
	double base = tone.shape.linearGlide || tone.from <= 0.0 || tone.to <= 0.0
		? tone.from + (tone.to - tone.from) * f
		: tone.from * std::pow(tone.to / tone.from, f);
	if (tone.shape.vibratoDepth == 0.0)
		return base;
	double wobble = std::sin(kTwoPi * tone.shape.vibratoRate * t);
	return base * std::pow(2.0, tone.shape.vibratoDepth * wobble / 12.0);
}

double
FilterCoefficient(double cutoff, double rate)
{
	// The share of the remaining distance a filter covers per sample: about 0.248 for 1000 Hz at
	// rate 22050.
	return 1.0 - std::exp(-kTwoPi * cutoff / rate);
}

bool ReadWave(const std::string& name, Wave& wave)
{
	static const struct {
		const char* name;
		Wave wave;
	} kWaves[] = {
		{"sine", Wave::Sine},
		{"triangle", Wave::Triangle},
		{"square", Wave::Square},
		{"saw", Wave::Saw},
		{"noise", Wave::Noise},
	};
	for (const auto& entry : kWaves) {
		if (name == entry.name) {
			wave = entry.wave;
			return true;
		}
	}
	return false;
}

}  // namespace

void ReadToneShape(ScriptOptions& options, ToneShape& shape)
{
	if (options.Has("wave")) {
		std::string name = options.Text("wave", "");
		if (!ReadWave(name, shape.wave))
			options.Fail("unknown wave '" + name + "'");
	}
	// Each field is its own fallback, so a missing option keeps what the caller or voice had set.
	shape.duty = options.Number("duty", shape.duty);
	shape.amp = options.Number("amp", shape.amp);
	// At least 0.5 ms, about 11 samples at 22050 Hz, so that the level ramps up from zero.
	shape.attack = std::max(options.Number("attack", shape.attack), 0.0005);
	shape.decay = options.Number("decay", shape.decay);
	shape.sustain = options.Number("sustain", shape.sustain);
	shape.release = options.Number("release", shape.release);
	shape.vibratoRate = options.Number("vibrato", shape.vibratoRate);
	shape.vibratoDepth = options.Number("vibdepth", shape.vibratoDepth);
	shape.lowpass = options.Number("lowpass", shape.lowpass);
	shape.highpass = options.Number("highpass", shape.highpass);
	if (options.Has("glide"))
		shape.linearGlide = options.Text("glide", "exp") == "linear";
}

void RenderTone(const Tone& tone, double rate, std::vector<double>& mix)
{
	const size_t first = static_cast<size_t>(std::lround(tone.at * rate));
	const size_t count = static_cast<size_t>(
		std::lround((tone.duration + tone.shape.release) * rate));
	if (mix.size() < first + count)
		mix.resize(first + count, 0.0);

	Oscillator oscillator(tone.shape, tone.seed);
	// A coefficient of 1 lets the value straight through; the highpass's 0 keeps floor at 0, so
	// nothing is subtracted.
	const double lowpass = tone.shape.lowpass > 0.0
		? FilterCoefficient(tone.shape.lowpass, rate)
		: 1.0;
	const double highpass = tone.shape.highpass > 0.0
		? FilterCoefficient(tone.shape.highpass, rate)
		: 0.0;
	double low = 0.0;
	double floor = 0.0;
	for (size_t i = 0; i < count; i++) {
		double t = i / rate;
		double value = oscillator.Next(Frequency(tone, t), rate);
		low += lowpass * (value - low);
		// floor follows the slow part of the signal, and subtracting it leaves the high
		// frequencies.
		floor += highpass * (low - floor);
		mix[first + i] += (low - floor) * tone.shape.amp * EnvelopeLevel(tone, t);
	}
}
