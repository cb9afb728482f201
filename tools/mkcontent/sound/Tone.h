#ifndef TOOLS_MKCONTENT_SOUND_TONE_H
#define TOOLS_MKCONTENT_SOUND_TONE_H

#include <cstdint>
#include <string>
#include <vector>

class ScriptOptions;

enum class Wave {
	Sine,
	Triangle,
	Square,
	Saw,
	Noise
};

// How a tone sounds: waveform, loudness envelope, wobble and filtering.
// Times are seconds, levels fractions of full scale.
struct ToneShape {
	Wave wave = Wave::Sine;
	double duty = 0.5;	// square waves: the high part of a cycle
	double amp = 0.5;
	double attack = 0.004;
	double decay = 0.0;	 // time to fall from the peak to sustain
	double sustain = 1.0;
	double release = 0.02;		// fade after the tone's duration
	double vibratoRate = 0.0;	// Hz
	double vibratoDepth = 0.0;	// semitones
	double lowpass = 0.0;		// Hz, 0 = off
	double highpass = 0.0;		// Hz, 0 = off
	bool linearGlide = false;	// pitch moves evenly in Hz, not in semitones
};

// One sounding event: starts at `at`, holds for `duration`, then releases.
// Its pitch glides from `from` to `to` Hz over the duration. Noise tones are
// white at frequency 0, otherwise held noise clocked at the pitch.
struct Tone {
	ToneShape shape;
	double at = 0.0;
	double duration = 0.1;
	double from = 440.0;
	double to = 440.0;
	uint32_t seed = 1;
};

// Reads the shape options (wave, duty, amp, attack, ...) of a line into shape.
void ReadToneShape(ScriptOptions& options, ToneShape& shape);

// Adds the tone into mix, growing it as needed.
void RenderTone(const Tone& tone, double rate, std::vector<double>& mix);

#endif
