#pragma once

#include <support/SupportDefs.h>

// The substitution that hides the card digits in an order: the digit d at
// position i of the shuffled card data becomes the character
//   base + multiplier * d + (i mod period).
// The order processor decodes with the same three values, so they are
// settings both sides share, read from the "Zelk Card Key" settings file
// ("Base: A", "Multiplier: 2", "Period: 7" lines). The defaults give the
// capitals 'A' to 'Y'.
struct CardScrambleKey {
	char base = 'A';
	int32 multiplier = 2;
	int32 period = 7;

	// Every digit at every position gives a capital letter: the barcodes
	// carry small letters as capitals, so only capitals read back unchanged,
	// and a multiplier of at least 1 keeps the digits apart.
	bool IsUsable() const;
};

// The file's name in the order tool's settings folder.
extern const char* const kCardKeyFileName;

// The key from a settings text; a value that is missing, or a key that
// would not be usable, leaves the defaults.
CardScrambleKey ParseCardScrambleKey(const char* text);

// The key from the settings file, or the defaults when there is none.
CardScrambleKey ReadCardScrambleKey();
