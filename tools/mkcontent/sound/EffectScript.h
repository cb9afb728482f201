#ifndef TOOLS_MKCONTENT_SOUND_EFFECTSCRIPT_H
#define TOOLS_MKCONTENT_SOUND_EFFECTSCRIPT_H

#include "sound/Tone.h"

#include <cstdint>
#include <string>
#include <vector>

// One sound effect as its source text describes it:
//   rate 22050                     output rate (22050 or 11025)
//   peak 0.6                       loudest sample as a fraction of full scale
//   voice NAME shape...            a named tone shape (wave=, amp=, attack=, ...)
//   tone [voice=NAME] at= dur= from= [to=] shape...
//   notes NAME at= beat= [gate=] [shape...] NOTE:beats ... (r:beats rests)
// Pitches are note names ("C5", "F#4") or Hz.
struct EffectScript {
	uint32_t rate = 22050;
	double peak = 0.6;
	std::vector<Tone> tones;
};

bool ReadEffectScript(const std::string& path, EffectScript& script);

// Mixes the tones and scales the result to the script's peak.
std::vector<int16_t> RenderEffect(const EffectScript& script);

#endif
