#ifndef TOOLS_MKCONTENT_SOUND_PITCH_H
#define TOOLS_MKCONTENT_SOUND_PITCH_H

#include <optional>
#include <string>

// Notes are numbered in semitones with middle C ("C4") as 60 and A4 = 440 Hz.
// Names are a letter A-G, an optional '#' or 'b', and an octave digit.
std::optional<int> ParseNoteName(const std::string& name);
double NoteFrequency(double note);

#endif
