/*
 * Converts note names to semitone numbers and those to frequencies, doubling every 12 semitones.
 */
#include "sound/Pitch.h"

#include <cctype>
#include <cmath>

std::optional<int>
ParseNoteName(const std::string& name)
{
	static const int kLetterSteps[7] = {9, 11, 0, 2, 4, 5, 7};	// A B C D E F G
	if (name.size() < 2 || name.size() > 3)
		return std::nullopt;
	char letter = std::toupper(static_cast<unsigned char>(name[0]));
	if (letter < 'A' || letter > 'G')
		return std::nullopt;
	int note = kLetterSteps[letter - 'A'];
	size_t at = 1;
	if (name.size() == 3) {
		if (name[1] == '#')
			note++;
		else if (name[1] == 'b')
			note--;
		else
			return std::nullopt;
		at = 2;
	}
	if (!std::isdigit(static_cast<unsigned char>(name[at])))
		return std::nullopt;
	// The table counts semitones up from C, where each octave starts. "F#4" gives 5 + 1 + 12 * 5 =
	// 66, and "Bb3" gives 11 - 1 + 12 * 4 = 58.
	return note + 12 * (name[at] - '0' + 1);
}

double
NoteFrequency(double note)
{
	return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}
