/*
 * Builds the sample for each instrument and maps notes to the keys that play it. A pitched sample
 * adds up harmonics into one cycle, repeats it under the attack and decay curve, and loops the
 * last cycle if the sound is sustained. A drum mixes a falling tone with filtered noise into a
 * one-shot. Both are scaled to the same peak before the volume applies. The synthesis divides by
 * plan values and looks up the drum kind without checks, so a plan must pass CheckInstrument
 * first.
 */
#include "music/InstrumentPlan.h"

#include "sound/Noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double kPi = 3.141592653589793;

// Harmonic n's amplitude in the wave's Fourier series (sine phases).
double
Partial(const InstrumentPlan& plan, int n)
{
	if (plan.wave == "sine")
		return n == 1 ? 1.0 : 0.0;
	// Only odd harmonics sound, with alternating signs: 1, -1/9, 1/25 for n = 1, 3, 5.
	if (plan.wave == "triangle")
		return n % 2 == 0 ? 0.0 : ((n / 2) % 2 == 0 ? 1.0 : -1.0) / (n * n);
	if (plan.wave == "saw")
		return 1.0 / n;
	if (plan.wave == "square")
		return n % 2 == 0 ? 0.0 : 1.0 / n;
	if (plan.wave == "pulse")
		return std::sin(kPi * n * plan.duty) / n;
	// organ: a few drawbars
	static const double kDrawbars[9] = {0, 1.0, 0.55, 0.35, 0.22, 0, 0.14, 0, 0.1};
	return n < 9 ? kDrawbars[n] : 0.0;
}

std::vector<double>
OneCycle(const InstrumentPlan& plan, int length)
{
	std::vector<double> cycle(length, 0.0);
	// Harmonics stay below half the sample rate, where they would fold back as false tones: a
	// cycle of 32 frames keeps at most 15 of them, even when the plan asks for 24.
	const int top = std::min(plan.harmonics, length / 2 - 1);
	for (int n = 1; n <= top; n++) {
		double amplitude = Partial(plan, n);
		if (amplitude == 0.0)
			continue;
		for (int i = 0; i < length; i++)
			cycle[i] += amplitude * std::sin(2.0 * kPi * n * i / length);
	}
	return cycle;
}

double
Loudness(const InstrumentPlan& plan, double t)
{
	if (t < plan.attack)
		return t / plan.attack;
	// The fall is cubic, fast at first and then slow: with sustain 0.5, halfway through the decay
	// the level is already 0.5 + 0.5 * 0.125 = 0.5625.
	double d = std::min((t - plan.attack) / plan.decay, 1.0);
	double fall = (1.0 - d) * (1.0 - d) * (1.0 - d);
	return plan.sustain + (1.0 - plan.sustain) * fall;
}

// At 8363 Hz a cycle of 32 samples sounds C4: a higher root octave halves
// the cycle, a doubled base rate doubles it.
int CycleLength(const InstrumentPlan& plan, uint32_t baseRate)
{
	// Root 4 at 16726 Hz gives 2 * 32 * 16 / 16 = 64 frames, root 5 gives 32. Roots 1 to 5 divide
	// evenly and leave an even length, which the MOD writer needs for samples and loops.
	return static_cast<int>(baseRate / 8363) * 32 * (1 << 4) / (1 << plan.rootOctave);
}

std::vector<int16_t>
ToFrames(const std::vector<double>& wave, double peak)
{
	double loudest = 0.0;
	for (double value : wave)
		loudest = std::max(loudest, std::fabs(value));
	// A silent wave gets scale 0 instead of a division by zero.
	const double scale = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;
	std::vector<int16_t> frames(wave.size());
	for (size_t i = 0; i < wave.size(); i++)
		frames[i] = static_cast<int16_t>(std::lround(wave[i] * scale));
	return frames;
}

ModuleSample
PitchedSample(const InstrumentPlan& plan, uint32_t baseRate, int tempo)
{
	const int length = CycleLength(plan, baseRate);
	const std::vector<double> cycle = OneCycle(plan, length);
	const double envelopeFrames = (plan.attack + plan.decay) * baseRate;
	// Whole cycles cover the envelope, so the loop starts on a cycle boundary after it. The
	// default plan at 8363 Hz needs 0.305 * 8363 = 2550.7 frames, or 80 cycles of 32; the extra
	// one loops from frame 2560.
	int cycles = std::max(1, static_cast<int>(std::ceil(envelopeFrames / length)));
	if (plan.sustain > 0.0)
		cycles++;  // the loop, at the sustained level
	std::vector<double> wave(cycles * length);
	for (size_t i = 0; i < wave.size(); i++) {
		// Time stops at the envelope's end, so the looped cycle has one steady level and repeats
		// without a step in loudness.
		double t = std::min(static_cast<double>(i), envelopeFrames) / baseRate;
		wave[i] = cycle[i % length] * Loudness(plan, t);
	}
	ModuleSample sample;
	sample.name = plan.name;
	sample.frames = ToFrames(wave, 0.95);
	if (plan.sustain > 0.0) {
		sample.loopStart = (cycles - 1) * length;
		sample.loopLength = length;
	}
	sample.volume = plan.volume;
	sample.rate = baseRate;
	// A tracker runs tempo * 0.4 ticks a second: 0.1 s at tempo 125 is 5 ticks.
	sample.releaseTicks = static_cast<uint16_t>(std::lround(plan.release * tempo * 0.4));
	return sample;
}

// One-pole filters for shaping noise.
class NoiseShaper {
public:
	NoiseShaper(uint32_t seed, double highpass, double rate)
		: fNoise(seed),
		  fCoefficient(1.0 - std::exp(-2.0 * kPi * highpass / rate))
	{
	}

	double Next()
	{
		double white = fNoise.Next();
		// fLow follows the slow part of the noise, and taking it away leaves the highs. It carries
		// over between calls, so frames must be asked for in order.
		fLow += fCoefficient * (white - fLow);
		return white - fLow;
	}

private:
	Noise fNoise;
	double fCoefficient;
	double fLow = 0.0;
};

// What each drum is made of: a tone that falls from low + sweep to low, and
// filtered noise; times are seconds, stretched by the drum's length.
struct DrumRecipe {
	const char* kind;
	double seconds;
	double low;	   // Hz the tone settles on
	double sweep;  // Hz above it at the stroke
	double sweepTime;
	double toneDecay;
	double toneLevel;
	double highpass;  // Hz, for the noise
	double noiseDecay;
	double noiseLevel;
	bool clapped;  // the noise comes in three quick bursts first
};

// Rows without a tone or a sweep still give 1.0 for its times, because DrumWave divides by them.
const DrumRecipe kDrumRecipes[] = {
	{"kick", 0.4, 48, 130, 0.035, 0.16, 1.0, 1200, 0.001, 0.3, false},
	{"tom", 0.4, 95, 70, 0.06, 0.2, 1.0, 1200, 0.01, 0.0, false},
	{"snare", 0.4, 190, 0, 1.0, 0.04, 0.55, 1200, 0.09, 1.0, false},
	{"clap", 0.4, 0, 0, 1.0, 1.0, 0.0, 1200, 0.08, 1.0, true},
	{"hat", 0.09, 0, 0, 1.0, 1.0, 0.0, 5000, 0.018, 1.0, false},
	{"openhat", 0.45, 0, 0, 1.0, 1.0, 0.0, 5000, 0.12, 1.0, false},
};

const DrumRecipe*
FindRecipe(const std::string& kind)
{
	for (const DrumRecipe& recipe : kDrumRecipes) {
		if (kind == recipe.kind)
			return &recipe;
	}
	return nullptr;
}

double
NoiseGate(const DrumRecipe& recipe, double t, double stretch)
{
	const double kBurst = 0.011;
	// Each burst starts at full level and dies away within 11 ms; the tail starts again at full
	// level after 33 ms. Stretch lengthens the tail only.
	if (recipe.clapped && t < 3 * kBurst)
		return std::exp(-std::fmod(t, kBurst) / 0.004);
	const double start = recipe.clapped ? 3 * kBurst : 0.0;
	return std::exp(-(t - start) / (recipe.noiseDecay * stretch));
}

std::vector<double>
DrumWave(const InstrumentPlan& plan, double rate)
{
	const DrumRecipe& recipe = *FindRecipe(plan.kind);
	const double stretch = plan.length;
	std::vector<double> wave(static_cast<size_t>(recipe.seconds * stretch * rate));
	NoiseShaper noise(0xC0FFEEu + plan.symbol, recipe.highpass, rate);
	double phase = 0.0;
	for (size_t i = 0; i < wave.size(); i++) {
		const double t = i / rate;
		const double pitch = recipe.low + recipe.sweep * std::exp(-t / recipe.sweepTime);
		// The phase is summed frame by frame because the pitch moves; multiplying the current
		// pitch by the time would bend the tone wrongly.
		phase += pitch * plan.tune / rate;
		wave[i] = recipe.toneLevel * std::sin(2.0 * kPi * phase)
				* std::exp(-t / (recipe.toneDecay * stretch))
			+ recipe.noiseLevel * noise.Next() * NoiseGate(recipe, t, stretch);
	}
	// A short fade so a one-shot never ends on a step.
	const size_t fade = std::min<size_t>(wave.size(), static_cast<size_t>(rate * 0.004));
	// The last frame is multiplied by 0 and earlier ones by rising factors; at 16726 Hz the fade
	// spans 66 frames.
	for (size_t i = 0; i < fade; i++)
		wave[wave.size() - 1 - i] *= static_cast<double>(i) / fade;
	return wave;
}

ModuleSample
DrumSample(const InstrumentPlan& plan, uint32_t baseRate)
{
	ModuleSample sample;
	sample.name = plan.name;
	// The wave is made at twice the rate the sample states, so it sounds at its true pitch only
	// when played an octave up, at kDrumKey.
	sample.frames = ToFrames(DrumWave(plan, 2.0 * baseRate), 0.95);
	// The MOD writer refuses odd lengths; the frame dropped here is one the fade has silenced.
	if (sample.frames.size() % 2 != 0)
		sample.frames.pop_back();
	sample.volume = plan.volume;
	sample.rate = baseRate;
	return sample;
}

}  // namespace

int16_t
InstrumentKey(const InstrumentPlan& plan, int note)
{
	// With root 4, note 60 is key 0 and note 72 is key 12; with root 5, note 60 is key -12.
	return static_cast<int16_t>(note - 12 * (plan.rootOctave + 1));
}

ModuleSample
SynthesiseSample(const InstrumentPlan& plan, uint32_t baseRate, int tempo)
{
	return plan.drum ? DrumSample(plan, baseRate) : PitchedSample(plan, baseRate, tempo);
}

std::string
CheckInstrument(const InstrumentPlan& plan)
{
	static const char* const kWaves[] = {"sine", "triangle", "saw", "square", "pulse", "organ"};
	if (plan.volume < 0 || plan.volume > 64)
		return "volume must lie in 0 to 64";
	if (plan.drum) {
		if (FindRecipe(plan.kind) == nullptr)
			return "unknown drum kind '" + plan.kind + "'";
		// In drum tracks '.' is a silent row and '|' is skipped, so a drum with either letter
		// could not be played.
		if (plan.symbol == 0 || plan.symbol == '.' || plan.symbol == '|')
			return "a drum needs its letter: char=X";
		if (plan.tune <= 0.0 || plan.length <= 0.0 || plan.length > 4.0)
			return "tune and length must be positive (length up to 4)";
		return "";
	}
	if (std::find(std::begin(kWaves), std::end(kWaves), plan.wave) == std::end(kWaves))
		return "unknown wave '" + plan.wave + "'";
	if (plan.rootOctave < 1 || plan.rootOctave > 5)
		return "root must be an octave from 1 to 5";
	// Loudness divides by both times, so neither may be zero.
	if (plan.attack <= 0.0 || plan.decay <= 0.0 || plan.attack + plan.decay > 3.0)
		return "attack and decay must be positive and together at most 3 s";
	if (plan.sustain < 0.0 || plan.sustain > 1.0 || plan.release < 0.0 || plan.release > 5.0)
		return "sustain must lie in 0 to 1, release in 0 to 5 s";
	// Speed and depth must each fit four bits, as Waver packs them into one byte. Speed 0 passes
	// as no vibrato, but depth and delay are checked even then.
	if (plan.vibratoSpeed < 0 || plan.vibratoSpeed > 15 || plan.vibratoDepth < 1
		|| plan.vibratoDepth > 15 || plan.vibratoDelay < 1)
		return "vibrato and vibdepth lie in 1 to 15, vibdelay is at least 1 row";
	if (plan.harmonics < 1 || plan.duty <= 0.0 || plan.duty >= 1.0)
		return "harmonics must be at least 1 and duty inside (0, 1)";
	return "";
}
