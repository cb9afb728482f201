#ifndef TOOLS_MKCONTENT_MUSIC_INSTRUMENTPLAN_H
#define TOOLS_MKCONTENT_MUSIC_INSTRUMENTPLAN_H

#include "music/Module.h"

#include <string>

// Drum samples are made at twice the module's base rate and played one
// octave up, so cymbals keep their top end even in a MOD.
const int16_t kDrumKey = 12;

// A song's instrument as its source describes it. Pitched ones are one
// additively built cycle whose loudness curve is baked into the sample
// (attack, decay to a sustained loop); drums are synthesised one-shots.
struct InstrumentPlan {
	std::string name;
	bool drum = false;
	// pitched
	std::string wave = "square";  // sine triangle saw square pulse organ
	double duty = 0.25;			  // pulse
	int harmonics = 24;			  // the brightest partial kept
	int rootOctave = 4;			  // the C at which the sample plays at its rate
	double attack = 0.005;		  // seconds
	double decay = 0.3;
	double sustain = 0.5;  // 0: a plucked one-shot with no loop
	double release = 0.1;  // fade after a key-off (XM); elsewhere a cut
	int volume = 48;
	int vibratoSpeed = 0;  // 1 to 15; 0 = none
	int vibratoDepth = 3;  // 1 to 15
	int vibratoDelay = 4;  // rows a note is held before it wavers
	// drums
	std::string kind;	  // kick snare hat openhat tom clap
	char symbol = 0;	  // its letter in drum tracks
	double tune = 1.0;	  // pitch factor
	double length = 1.0;  // decay factor
};

// Semitone key that plays the given note (60 = middle C) on this instrument.
int16_t InstrumentKey(const InstrumentPlan& plan, int note);

// Makes the sample for a module whose reference C plays at baseRate.
ModuleSample SynthesiseSample(const InstrumentPlan& plan, uint32_t baseRate, int tempo);

// Empty when the plan can be made, else what is wrong with it.
std::string CheckInstrument(const InstrumentPlan& plan);

#endif
